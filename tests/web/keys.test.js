// SPDX-License-Identifier: GPL-3.0-or-later
// Real keys in Chromium do on the page what they do on the desktop: Ctrl+S starts the run, the
// entry takes typing and Enter, Up opens the review and its keys read the screen, the zoom keys
// size the screen, a braille chord types a letter. While the page speaks, the focus stays in the
// screen's text field under the talking windows.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

test('keys', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page, errors} = await openpage(browser, server.url);
  await enter(page);

  await t.test('Ctrl+S starts the run, and the game asks its first question', async () => {
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    assert.strictEqual(await page.getByRole('menuitem', {name: 'Program'}).count(), 1);
  });

  await t.test('the entry takes typing and Enter, kept from the screen reader as the page speaks it', async () => {
    await page.keyboard.press('n');
    const entry = page.locator('#entry');
    await entry.waitFor();
    assert.strictEqual(await entry.getAttribute('aria-hidden'), 'true');
    await page.keyboard.type('vez');
    await page.waitForFunction(() => document.getElementById('entry-input').value === 'vez');
    // The field shows the device's caret.
    assert.strictEqual(await page.locator('#entry-input').evaluate((e) => e.selectionStart), 3);
    await page.keyboard.press('Backspace');
    await page.keyboard.type('zmi dopis');
    await page.keyboard.press('Enter');
    // The game answers, and asks again.
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('nelze vzít tento dopis.'));
    await page.waitForFunction(() => !document.getElementById('entry').hidden &&
      !document.getElementById('entry').dataset.closing && document.getElementById('entry-input').value === '');
  });

  await t.test('Up opens the review; its keys move its caret; Escape gives the focus back', async () => {
    await page.keyboard.press('ArrowUp');
    const review = page.locator('#review');
    await review.waitFor();
    // The field holds the screen's copy; the caret moves to the second line's end.
    const copy = (await page.locator('#review-input').inputValue()).split('\n');
    assert.ok(copy.length >= 24, `the copy has ${copy.length} lines`);
    assert.strictEqual(await page.locator('#review-input').evaluate((e) => e.selectionStart), 0);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    await page.waitForFunction((end) => document.getElementById('review-input').selectionStart === end,
      copy[0].length + 1 + copy[1].length);
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Escape');
    await review.waitFor({state: 'hidden'});
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'keys');
  });

  await t.test('Ctrl+plus and Ctrl+minus size the screen by the device\'s steps, Ctrl+0 brings it back', async () => {
    // The keys go through the device's menu, so the page shows each step a moment later.
    const size = () => page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize));
    const sized = (test, than) => page.waitForFunction(([t, n]) => {
      const s = parseFloat(getComputedStyle(document.getElementById('screen')).fontSize);
      return t === 'larger' ? s > n : t === 'smaller' ? s < n : s === n;
    }, [test, than]);
    const normal = await size();
    // The device's steps: two up is half as large again.
    await page.keyboard.press('Control+=');
    await page.keyboard.press('Control+=');
    await page.waitForFunction(([n]) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) === n * 1.5,
      [normal]);
    const large = await size();
    await page.keyboard.press('Control+-');
    await sized('smaller', large);
    assert.ok(await size() > normal);
    await page.keyboard.press('Control+0');
    await sized('same', normal);
    assert.strictEqual(await size(), normal);
  });

  await t.test('Alt alone opens the menu; with the braille keyboard on (Ctrl+B), a chord types its letter', async () => {
    const fresh = await openpage(browser, server.url);
    const p = fresh.page;
    await enter(p);
    // Alt pressed alone opens the menu, and Escape leaves it.
    await p.keyboard.press('Alt');
    await p.waitForFunction(() => document.activeElement.textContent === 'Program');
    await p.keyboard.press('Escape');
    await p.waitForFunction(() => document.activeElement.id === 'keys');
    await p.keyboard.press('Control+b');
    await p.waitForFunction(() =>
      [...document.querySelectorAll('[role=menuitemcheckbox]')].some((i) => i.textContent.startsWith('Braill') && i.getAttribute('aria-checked') === 'true'));
    await p.keyboard.press('Control+s');
    await p.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    // The question takes n as a chord too: dots 1, 3, 4 and 5 (F, S, J, K); b is dots 1 and 2.
    const chord = async (keys) => {
      for (const k of keys) await p.keyboard.down(k);
      for (const k of [...keys].reverse()) await p.keyboard.up(k);
    };
    await chord('fsjk');
    await p.locator('#entry').waitFor();
    await chord('fd');
    await p.waitForFunction(() => document.getElementById('entry-input').value === 'b');
    assert.deepStrictEqual(fresh.errors, []);
  });

  assert.deepStrictEqual(errors, []);
});
