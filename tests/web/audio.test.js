// SPDX-License-Identifier: GPL-3.0-or-later
// Speech and sound really produce samples: an analyser on each audio context of the page hears
// eSpeak NG say what the game prints, and the review's opening signal on the sound output.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

// What the speech output's context heard, and what the other contexts heard together.
function heard(page) {
  return page.evaluate(() => {
    const speech = window.vandrel.speech.context();
    let other = 0;
    for (const [context, record] of window.__heard) if (context !== speech) other += record.loud;
    const own = speech && window.__heard.get(speech);
    return {speech: own ? own.loud : 0, speechpeak: own ? own.peak : 0, sound: other};
  });
}

test('speech and sound reach the audio output', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext();
  await context.addInitScript({path: path.join(__dirname, 'listen.js')});
  const {page, errors} = await openpage(browser, server.url, {context});
  await enter(page);

  await t.test("the game's first lines are spoken", async () => {
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    await page.waitForFunction(() => {
      const c = window.vandrel.speech.context();
      return c && window.__heard.get(c) && window.__heard.get(c).loud > 1000;
    }, null, {timeout: 20000});
    const h = await heard(page);
    assert.ok(h.speechpeak > 0.05, `speech peak ${h.speechpeak}`);
  });

  await t.test("the review's signal sounds", async () => {
    await page.keyboard.press('n');
    await page.locator('#entry').waitFor();
    const before = (await heard(page)).sound;
    await page.keyboard.press('ArrowUp');
    await page.locator('#review').waitFor();
    await page.waitForFunction((b) => {
      const speech = window.vandrel.speech.context();
      let other = 0;
      for (const [c, r] of window.__heard) if (c !== speech) other += r.loud;
      return other > b + 100;
    }, before, {timeout: 20000});
  });

  assert.deepStrictEqual(errors, []);
});

test('with an output that never plays, the game goes on and the page says once that it is silent', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext();
  // As a browser with no sound device: once an audio context has rested it never plays again.
  await context.addInitScript(() => { AudioContext.prototype.resume = () => Promise.resolve(); });
  const {page, errors} = await openpage(browser, server.url, {context});
  await enter(page);
  await page.keyboard.press('Control+s');
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
  await page.keyboard.press('n');
  // Each line is printed once the one before has been heard, at the pace of speech.
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('hodně zábavy'), null,
    {timeout: 60000});
  const notice = page.locator('#notice');
  assert.match(await notice.textContent(), /nepřehraje žádný zvuk/);
  assert.strictEqual(await page.getByRole('status').count(), 1);
  assert.deepStrictEqual(errors, []);
});
