// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the page as a player does: the first-visit choice taken with Enter, and the box that says
// the browser has no voice (a headless Chromium has none) answered.
'use strict';

async function openpage(browser, url, {context} = {}) {
  const ctx = context || await browser.newContext();
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.evaluate(() => window.vandrel.ready);
  return {page, context: ctx, errors};
}

async function enter(page) {
  // The first-visit screen shows a moment after the page is ready, unless the choice is stored.
  await page.locator('#firstvisit:not([hidden]), #page:not([hidden])').first().waitFor();
  if (await page.locator('#firstvisit').isVisible()) await page.keyboard.press('Enter');
  await page.locator('#page').waitFor();
  // The player has started once the menu has its names.
  await page.getByRole('menuitem', {name: 'Program'}).waitFor();
  const box = page.locator('#box');
  await page.waitForTimeout(200);
  if (await box.isVisible()) await page.keyboard.press('Enter');
}

// The screen's lines that hold something.
async function screen(page) {
  return (await page.locator('#screen').textContent()).split('\n').map((l) => l.trimEnd()).filter((l) => l);
}

module.exports = {openpage, enter, screen};
