// SPDX-License-Identifier: GPL-3.0-or-later
// A phone, by touch alone (Chromium's phone emulation, 360 CSS px wide): the page fits the width,
// the menu starts the run, the one-key question and a command are answered from the on-screen
// keyboard (text without key events) with a focused text field each time, and the touch row's
// Enter hands the command over; with the braille keyboard on, six touch zones type chords.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {launch, site} = require('./browser.js');

test('touch only, on a narrow phone', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext({viewport: {width: 360, height: 740}, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  const fits = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  // Where the typing goes: a text field with the focus, so that the on-screen keyboard shows.
  const typingfield = () => page.evaluate(() => {
    const e = document.activeElement;
    return e && e.tagName === 'INPUT' && e.type === 'text' && !e.readOnly ? e.id : null;
  });

  await page.locator('#firstvisit:not([hidden])').waitFor();
  assert.ok(await fits(), 'the first visit fits the width');
  await page.getByRole('button', {name: /Stránka mluví sama/}).tap();
  // A headless Chromium has no voice: the box says so and is answered by a tap.
  await page.locator('#box:not([hidden])').waitFor();
  await page.locator('#box-ok').tap();
  await page.getByRole('toolbar', {name: 'Klávesy'}).waitFor();
  assert.ok(await fits(), 'the page fits the width');

  await page.getByRole('menuitem', {name: 'Program'}).tap();
  await page.getByRole('menuitem', {name: /^Spustit/}).tap();
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
  assert.strictEqual(await typingfield(), 'keys');
  assert.ok(await fits(), 'the 80 columns fit the width');
  await page.keyboard.insertText('n');

  const entry = page.locator('#entry');
  await entry.waitFor();
  // While the page speaks, the typing stays in the screen's field under the entry.
  assert.strictEqual(await typingfield(), 'keys');
  const box = await entry.boundingBox();
  assert.ok(box.x >= 0 && box.x + box.width <= 360, `the entry lies within the screen: ${JSON.stringify(box)}`);
  await page.keyboard.insertText('vezmi dopis');
  await page.waitForFunction(() => document.getElementById('entry-input').value === 'vezmi dopis');
  await page.getByRole('button', {name: 'Enter'}).tap();
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('nelze vzít tento dopis.'));
  await entry.waitFor();
  assert.strictEqual(await typingfield(), 'keys');
  assert.deepStrictEqual(errors, []);
});

test('six-dot braille by touch: each chord of fingers types its letter', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const context = await browser.newContext({viewport: {width: 412, height: 900}, isMobile: true, hasTouch: true});
  const page = await context.newPage();
  await page.goto(server.url);
  await page.getByRole('button', {name: /Stránka mluví sama/}).tap();
  await page.locator('#box:not([hidden])').waitFor();
  await page.locator('#box-ok').tap();
  // The braille keyboard switched on from the menu, by touch: the six zones show.
  await page.getByRole('menuitem', {name: 'Nastavení'}).tap();
  await page.getByRole('menuitemcheckbox', {name: /^Braill/}).tap();
  const zones = page.getByRole('group', {name: 'Braillovo psaní'});
  await zones.waitFor();
  await page.getByRole('menuitem', {name: 'Program'}).tap();
  await page.getByRole('menuitem', {name: /^Spustit/}).tap();
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));

  // A chord: all its fingers down on their zones, then all up.
  const cdp = await context.newCDPSession(page);
  const chord = async (dots) => {
    const points = [];
    for (const [i, dot] of [...dots].entries()) {
      const box = await zones.getByRole('button', {name: `bod ${dot}`}).boundingBox();
      points.push({x: box.x + box.width / 2, y: box.y + box.height / 2, id: i + 1});
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  // n is dots 1, 3, 4 and 5; b is dots 1 and 2.
  await chord('1345');
  await page.locator('#entry').waitFor();
  await chord('12');
  await page.waitForFunction(() => document.getElementById('entry-input').value === 'b');
});
