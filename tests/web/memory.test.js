// SPDX-License-Identifier: GPL-3.0-or-later
// The memory image lives in the browser: one loaded from a file survives a reload; a file longer
// than the memory is refused with a message and changes nothing; what a run writes is kept when
// the page goes away during the run, and a file chosen during a run is refused; the menu saves the
// image to a file. With two tabs one plays, the other says so and waits, and no tab writes over
// what another kept after it started.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

async function loadfile(page, bytes) {
  await page.locator('#ramfile').setInputFiles({name: 'ram.dat', mimeType: 'application/octet-stream', buffer: Buffer.from(bytes)});
  await page.locator('#box').waitFor();
  const said = await page.locator('#box-text').textContent();
  await page.keyboard.press('Enter');
  await page.locator('#box').waitFor({state: 'hidden'});
  return said;
}

test('the memory image', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page, errors} = await openpage(browser, server.url);
  await enter(page);
  const image = Array.from({length: 300}, (_, i) => (i * 7 + 1) % 256);

  await t.test('a short file fills the start of the memory and survives a reload', async () => {
    assert.match(await loadfile(page, image), /Paměť načtena/);
    await page.reload();
    await page.evaluate(() => window.vandrel.ready);
    await enter(page);
    const ram = Array.from(await page.evaluate(() => window.vandrel.ram()));
    assert.strictEqual(ram.length, 65536);
    assert.deepStrictEqual(ram.slice(0, 300), image);
    assert.ok(ram.slice(300).every((b) => b === 0));
  });

  await t.test('a file longer than the memory is refused and changes nothing', async () => {
    assert.match(await loadfile(page, new Array(65537).fill(9)), /nejvýše 65 536 bajtů/);
    const ram = Array.from(await page.evaluate(() => window.vandrel.ram()));
    assert.deepStrictEqual(ram.slice(0, 300), image);
  });

  await t.test('what a run writes survives a reload during the run', async () => {
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    // The game's start pokes 6 into 50790 (its trace's first event).
    await page.waitForFunction(() => window.vandrel.ram()[50790] === 6);
    await page.reload();
    await page.evaluate(() => window.vandrel.ready);
    await enter(page);
    assert.strictEqual((await page.evaluate(() => window.vandrel.ram()))[50790], 6);
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    assert.match(await loadfile(page, image), /jen tehdy, když program neběží/);
    assert.strictEqual((await page.evaluate(() => window.vandrel.ram()))[50790], 6);
  });

  await t.test('Program > save the memory image writes the 65,536 bytes held', async () => {
    await page.getByRole('menuitem', {name: 'Program'}).click();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('menuitem', {name: /Uložit paměť/}).click(),
    ]);
    assert.strictEqual(download.suggestedFilename(), 'ram.dat');
    const saved = fs.readFileSync(await download.path());
    const held = Buffer.from(await page.evaluate(() => Array.from(window.vandrel.ram())));
    assert.ok(saved.equals(held));
  });

  assert.deepStrictEqual(errors, []);
});

test('two tabs of one browser', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext();
  const first = await openpage(browser, server.url, {context});
  await enter(first.page);
  const second = await openpage(browser, server.url, {context});

  await t.test('the second tab says that the first plays, and starts once it is closed', async () => {
    await second.page.locator('#notice').waitFor();
    assert.match(await second.page.locator('#notice').textContent(), /jiné kartě/);
    assert.ok(await second.page.locator('#page').isHidden());
    const image = Array.from({length: 100}, (_, i) => 255 - i);
    assert.match(await loadfile(first.page, image), /Paměť načtena/);
    await first.page.close({runBeforeUnload: true});
    await enter(second.page);
    assert.ok(await second.page.locator('#notice').isHidden());
    const ram = Array.from(await second.page.evaluate(() => window.vandrel.ram()));
    assert.deepStrictEqual(ram.slice(0, 100), image);
  });

  await t.test('a tab does not write over an image kept after it started', async () => {
    // Another writer (a tab of a browser without locks) keeps a newer image meanwhile.
    await second.page.evaluate(() => {
      localStorage.setItem('vandrel.ram', btoa(String.fromCharCode(...new Uint8Array(65536).fill(42))));
      localStorage.setItem('vandrel.ram.stamp', 'newer');
    });
    await second.page.close({runBeforeUnload: true});
    const third = await openpage(browser, server.url, {context});
    await enter(third.page);
    assert.strictEqual((await third.page.evaluate(() => window.vandrel.ram()))[0], 42);
    assert.deepStrictEqual([...first.errors, ...second.errors, ...third.errors], []);
  });
});
