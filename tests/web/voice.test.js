// SPDX-License-Identifier: GPL-3.0-or-later
// The SAPI 5 slot speaks with the browser's own voices (here a stand-in for speechSynthesis, as a
// headless Chromium has none): Ctrl+P switches to it, the game's lines are handed to it, and each
// utterance's end lets the game go on; key names come without their markup.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

const standin = () => {
  window.__said = [];
  const voice = {name: 'Stand-in', lang: 'cs-CZ', default: true, localService: true, voiceURI: 'stand-in'};
  window.SpeechSynthesisUtterance = class {
    constructor(text) { this.text = text; }
  };
  const synthesis = {
    getVoices: () => [voice],
    speak(u) {
      window.__said.push(u.text);
      setTimeout(() => {
        if (u.onstart) u.onstart();
        setTimeout(() => { if (u.onend) u.onend(); }, 5);
      }, 5);
    },
    cancel() {},
    addEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', {value: synthesis, configurable: true});
};

test("the browser's voice", async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext();
  await context.addInitScript(standin);
  const {page, errors} = await openpage(browser, server.url, {context});
  await enter(page);
  await page.keyboard.press('Control+p');
  await page.waitForFunction(() => [...document.querySelectorAll('[role=menuitemcheckbox]')]
    .some((i) => i.textContent.startsWith('Používat hlas prohlížeče') && i.getAttribute('aria-checked') === 'true'));
  await page.keyboard.press('Control+s');
  await page.waitForFunction(() => window.__said.some((s) => s.includes('chceš instrukce?')));
  await page.keyboard.press('n');
  await page.locator('#entry').waitFor();
  const before = await page.evaluate(() => window.__said.length);
  await page.keyboard.press('v');
  await page.waitForFunction((n) => window.__said.length > n, before);
  const echo = await page.evaluate((n) => window.__said[n], before);
  assert.ok(echo && !echo.includes('<'), `the echo ${echo}`);
  assert.deepStrictEqual(errors, []);
});
