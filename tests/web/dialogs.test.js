// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialogs of the web page: the language dialog puts its choice in force at once
// and keeps it with OK; the sounds dialog's switches are kept with OK; the voice dialog lists
// the voices and chooses one; and the page keeps the settings over a reload. A page that has been loaded once works offline.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {launch, site} = require('./browser.js');
const {openpage, enter} = require('./page.js');

test('settings', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => { await browser.close(); await server.close(); });
  const {page, context, errors} = await openpage(browser, server.url);
  // A browser with no voice (a headless Chromium) is told so at the start, in the page's language.
  await page.locator('#firstvisit').waitFor();
  await page.keyboard.press('Enter');
  await page.locator('#box').waitFor();
  assert.strictEqual(await page.locator('#box-text').textContent(), 'Prohlížeč nemá žádný hlas.');
  await enter(page);

  await t.test('Ctrl+E: the language dialog changes the texts at once, and OK keeps it', async () => {
    await page.keyboard.press('Control+e');
    const dialog = page.getByRole('dialog', {name: 'Nastavení prostředí'});
    await dialog.waitFor();
    await page.getByRole('radio', {name: 'English'}).check();
    await page.getByRole('dialog', {name: 'environment settings'}).waitFor();
    await page.getByRole('menuitem', {name: 'Settings'}).waitFor();
    await page.keyboard.press('Enter');
    // The changes apply after a restart, says the desktop's message; the box is answered.
    await page.locator('#box').waitFor();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
  });

  await t.test('Ctrl+D: the sounds dialog keeps its switches with OK, and Escape changes nothing', async () => {
    await page.keyboard.press('Control+d');
    await page.getByRole('dialog', {name: 'Sounds settings'}).waitFor();
    const sounds = page.getByRole('checkbox', {name: 'Vandrel sounds'});
    assert.strictEqual(await sounds.isChecked(), true);
    await sounds.uncheck();
    const dialog = page.getByRole('dialog', {name: 'Sounds settings'});
    await page.keyboard.press('Escape');
    await dialog.waitFor({state: 'hidden'});
    await page.keyboard.press('Control+d');
    await dialog.waitFor();
    assert.strictEqual(await sounds.isChecked(), true);
    await sounds.uncheck();
    await page.getByRole('button', {name: 'OK'}).click();
    await dialog.waitFor({state: 'hidden'});
    await page.keyboard.press('Control+d');
    await dialog.waitFor();
    assert.strictEqual(await sounds.isChecked(), false);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'keys');
  });

  await t.test("Ctrl+H: the voice dialog lists eSpeak NG's voices and chooses one", async () => {
    await page.keyboard.press('Control+h');
    const dialog = page.getByRole('dialog', {name: 'Voice settings'});
    await dialog.waitFor();
    const list = page.getByRole('listbox');
    const names = await list.locator('option').allTextContents();
    assert.ok(names.includes('Czech') && names.includes('Slovak female2'), names.join(', '));
    await list.selectOption('Slovak');
    await page.waitForFunction(() => !document.getElementById('voices-slider0').disabled);
    await page.getByRole('button', {name: 'Choose voice'}).click();
    await dialog.waitFor({state: 'hidden'});
    await page.keyboard.press('Control+h');
    await dialog.waitFor();
    assert.strictEqual(await list.inputValue(), 'Slovak');
    await page.getByRole('button', {name: 'Close'}).click();
    await dialog.waitFor({state: 'hidden'});
  });

  await t.test("the settings survive a reload, and the page's own texts follow the language", async () => {
    await page.reload();
    await enter(page);
    await page.getByRole('menuitem', {name: 'Settings'}).waitFor();
    // Asked again how to share the speaking, the page asks in the language chosen.
    await page.evaluate(() => localStorage.removeItem('vandrel.sharing'));
    await page.reload();
    await page.getByRole('dialog', {name: 'Vandrel – welcome'}).waitFor();
    await enter(page);
    // A settings file that an older page kept as one key a setting is read all the same.
    await page.evaluate(() => {
      let section = '';
      for (const line of localStorage.getItem('vandrel.settings').split('\n')) {
        const head = /^\[(.+)\]$/.exec(line);
        if (head) section = head[1];
        else if (line.includes('=')) localStorage.setItem(`vandrel.setting.${section}.${line.slice(0, line.indexOf('='))}`, line.slice(line.indexOf('=') + 1));
      }
      localStorage.removeItem('vandrel.settings');
    });
    await page.reload();
    await enter(page);
    await page.getByRole('menuitem', {name: 'Settings'}).waitFor();
  });

  await t.test('the zoom and the contrast are the settings file\'s; an older page\'s keys for them are carried over once', async () => {
    const look = () => page.evaluate(() => ({
      size: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      contrast: document.body.classList.contains('contrast'),
    }));
    const normal = (await look()).size;
    await page.keyboard.press('Control+=');
    await page.waitForFunction(([n]) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) > n, [normal]);
    await page.reload();
    await enter(page);
    await page.waitForFunction(() => /\[view\][^[]*zoom=125/.test(localStorage.getItem('vandrel.settings') || ''));
    await page.waitForFunction(([n]) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) === n * 1.25, [normal]);
    await page.keyboard.press('Control+0');
    await page.waitForFunction(([n]) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) === n, [normal]);
    // Two of the old page's 15 % steps and its contrast.
    await page.evaluate(() => { localStorage.setItem('vandrel.zoom', '2'); localStorage.setItem('vandrel.contrast', '1'); });
    await page.reload();
    await enter(page);
    await page.waitForFunction(([n]) => document.body.classList.contains('contrast') &&
      parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) === n * 1.25, [normal]);
    assert.deepStrictEqual(await page.evaluate(() => [localStorage.getItem('vandrel.zoom'), localStorage.getItem('vandrel.contrast')]),
      [null, null]);
    await page.keyboard.press('Control+0');
    await page.getByRole('menuitem', {name: 'Settings'}).click();
    await page.getByRole('menuitemcheckbox', {name: /contrast/i}).click();
    await page.waitForFunction(() => !document.body.classList.contains('contrast'));
    assert.strictEqual((await look()).size, normal);
  });

  await t.test('once loaded, the page works offline', async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 20000});
    await context.setOffline(true);
    await page.reload();
    await enter(page);
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    await context.setOffline(false);
  });

  assert.deepStrictEqual(errors, []);
});
