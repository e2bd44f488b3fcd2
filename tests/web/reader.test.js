// SPDX-License-Identifier: GPL-3.0-or-later
// When the screen reader reads everything (chosen on the first visit), the page's voice is
// silent, the printed lines go to a polite live region in order, the entry is an ordinary labelled
// text field whose Enter hands its text to the game (its function keys go to the game too), and
// the review a read-only one.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {launch, site} = require('./browser.js');
const {openpage} = require('./page.js');

test('the screen reader reads everything', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page, errors} = await openpage(browser, server.url);
  await page.locator('#firstvisit:not([hidden])').waitFor();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.getByRole('menuitem', {name: 'Program'}).waitFor();
  if (await page.locator('#box:not([hidden])').count()) await page.keyboard.press('Enter');

  await page.keyboard.press('Control+s');
  const live = page.locator('[aria-live=polite]');
  await page.waitForFunction(() => document.querySelector('[aria-live=polite]').textContent.includes('chceš instrukce?'));
  await page.keyboard.press('n');
  const field = page.getByRole('textbox', {name: 'Vlož data'});
  await field.waitFor();
  assert.ok(await field.evaluate((e) => e === document.activeElement));
  // F10 goes to the device as in the other mode, not to the browser's own menu.
  await page.evaluate(() => window.addEventListener('keydown', (e) => { if (e.key === 'F10') window.f10taken = e.defaultPrevented; }));
  await page.keyboard.press('F10');
  assert.strictEqual(await page.evaluate(() => window.f10taken), true);
  assert.ok(await field.evaluate((e) => e === document.activeElement));
  await page.keyboard.type('vezmi dopis');
  assert.strictEqual(await field.inputValue(), 'vezmi dopis');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('[aria-live=polite]').textContent.includes('nelze vzít tento dopis.'));
  assert.ok((await live.textContent()).length > 0);
  // The lines printed together reach the live region in their order, as one text.
  const burst = await live.evaluate((e) => e.lastElementChild.textContent.split('\n'));
  assert.ok(burst.at(-1).includes('nelze vzít tento dopis.'), JSON.stringify(burst));

  // The review is a read-only text field with the focus: the screen reader reads its line and
  // follows its caret; F2's line and column, which the field cannot show, go to an assertive region.
  await page.keyboard.press('ArrowUp');
  const review = page.getByRole('textbox', {name: 'Obrazovka'});
  await review.waitFor();
  assert.ok(await review.evaluate((e) => e === document.activeElement && e.readOnly));
  const second = (await review.inputValue()).indexOf('\n') + 1;
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction((at) => document.getElementById('review-input').selectionStart === at, second);
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction((at) => document.getElementById('review-input').selectionStart === at, second + 1);
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.querySelector('[aria-live=assertive]').textContent !== '');
  assert.strictEqual(await page.locator('[aria-live=assertive]').textContent(), 'řádek 2, sloupec 2');
  await page.keyboard.press('Escape');
  await page.locator('#review').waitFor({state: 'hidden'});
  // Nothing was said by the page itself.
  assert.strictEqual(await page.evaluate(() => window.vandrel.speech.context()), null);
  assert.deepStrictEqual(errors, []);
});

// The page speaks in both of the other ways; when the player says that the screen reader echoes
// the keys, the page leaves the echo of typed characters to it and says the answer alone.
test('the page leaves the echo of the keys to the screen reader', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  for (const [choice, tabs, echoed] of [['self', 0, true], ['echoes', 2, false]]) {
    const context = await browser.newContext();
    // What the page's own voice is handed.
    await context.addInitScript(() => {
      window.spoken = [];
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (message, ...rest) {
        if (message && typeof message.text === 'string') window.spoken.push(message.text);
        return post.call(this, message, ...rest);
      };
    });
    const {page, errors} = await openpage(browser, server.url, {context});
    await page.locator('#firstvisit:not([hidden])').waitFor();
    for (let i = 0; i < tabs; ++i) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.getByRole('menuitem', {name: 'Program'}).waitFor();
    if (await page.locator('#box:not([hidden])').count()) await page.keyboard.press('Enter');
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => window.spoken.some((s) => s.includes('chceš instrukce?')));
    await page.keyboard.press('n');
    await page.locator('#entry:not([hidden])').waitFor();
    await page.waitForFunction(() => window.spoken.some((s) => s.includes('můžeš jít na východ a na západ.')));
    const before = await page.evaluate(() => window.spoken.length);
    await page.keyboard.type('vezmi dopis', {delay: 50});
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.spoken.some((s) => s.includes('nelze vzít tento dopis.')));
    const said = await page.evaluate((n) => window.spoken.slice(n), before);
    const keys = said.slice(0, said.findIndex((s) => s.includes('nelze vzít tento dopis.')));
    assert.strictEqual(keys.length >= 11, echoed, `${choice}: ${JSON.stringify(said)}`);
    const checked = await page.evaluate(() => [...document.querySelectorAll('[role=menuitemradio]')]
      .filter((i) => i.getAttribute('aria-checked') === 'true').map((i) => i.textContent));
    assert.ok(checked.some((c) => c.startsWith(choice === 'self' ? 'Stránka mluví sama' : 'Stránka mluví, psané')), JSON.stringify(checked));
    assert.deepStrictEqual(errors, []);
    await context.close();
  }
});
