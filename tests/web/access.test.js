// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core finds no serious or critical violation on the first-visit screen, the page, the open
// menu, the entry dialog and the review; Chromium finds the page installable as an app.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {default: AxeBuilder} = require('@axe-core/playwright');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

async function check(page, what) {
  const result = await new AxeBuilder({page}).analyze();
  const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  assert.deepStrictEqual(bad.map((v) => `${what}: ${v.id} (${v.impact}) ${v.nodes.map((n) => n.target).join(' ')}`), []);
}

test('no serious or critical violation', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page} = await openpage(browser, server.url);
  await page.locator('#firstvisit').waitFor();
  await check(page, 'the first-visit screen');
  await enter(page);
  await check(page, 'the page');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.getByRole('menu', {name: 'Program'}).waitFor();
  await check(page, 'the open menu');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Control+s');
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
  await page.keyboard.press('n');
  await page.locator('#entry').waitFor();
  await check(page, 'the entry dialog');
  await page.keyboard.press('ArrowUp');
  await page.locator('#review').waitFor();
  await check(page, 'the review');
});

test('Chromium can install the page as an app: its manifest, icons and worker', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page} = await openpage(browser, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 20000});
  const cdp = await page.context().newCDPSession(page);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  // A test's browser context is a private one, where Chromium installs nothing: that says nothing
  // of the page.
  assert.deepStrictEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  const manifest = await (await page.request.get(`${server.url}vandrel.webmanifest`)).json();
  for (const icon of manifest.icons) {
    const png = await (await page.request.get(`${server.url}${icon.src}`)).body();
    assert.strictEqual(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
});
