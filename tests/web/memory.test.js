// SPDX-License-Identifier: GPL-3.0-or-later
// The memory image lives in the browser: one loaded from a file survives a reload; a file longer
// than the memory is refused with a message and changes nothing; what a run writes is kept when
// the page goes away during the run; the menu saves the image to a file.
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
