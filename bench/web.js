#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page measured in Debian's Chromium, one table of figures:
// - key to echo: from the keydown event in the page to the start time of the first speech buffer
//   it schedules, plus the audio context's output latency (what the listener waits for);
// - page load to ready: from navigation to the player's menu, the run ready to start;
// - CPU while idle in the entry, beside an empty page the same length of time (every process of
//   the browser, from /proc);
// - bytes transferred for a first visit.
// Usage: bench/web.js [SITE] (default build-web/site); ROUNDS (30) keys, IDLE (20) seconds.
// Needs the npm packages of tests/web (scripts/npmdeps.sh tests/web).
'use strict';
const path = require('path');
const fs = require('fs');
const {launch, site} = require('../tests/web/browser.js');
const {enter} = require('../tests/web/page.js');

const rounds = Number(process.env.ROUNDS || 30);
const idle = Number(process.env.IDLE || 20);
if (process.argv[2]) process.env.VANDREL_SITE = process.argv[2];

// Watches keydowns and the speech output's buffers from before the page's scripts run.
const watcher = `
  window.__keys = []; window.__starts = [];
  addEventListener('keydown', (e) => __keys.push(performance.now()), true);
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    const c = this.context;
    const latency = (c.outputLatency || c.baseLatency || 0) * 1000;
    const at = __starts.length;
    __starts.push(null);
    const heard = () => { __starts[at] = performance.now() + Math.max(0, when - c.currentTime) * 1000 + latency; };
    // A resting context sounds once it has woken.
    if (c.state === 'running') heard();
    else c.addEventListener('statechange', function woke() { if (c.state === 'running') { c.removeEventListener('statechange', woke); heard(); } });
    return start.call(this, when, ...rest);
  };`;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

// CPU seconds used so far by the descendants of the process pid (the browser's processes, when pid
// is this script's).
function cputime(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12])});
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  const walk = (p) => (children.get(p) || []).forEach((c) => { total += c.ticks; walk(c.pid); });
  walk(pid);
  return total / 100;
}

async function idlecost(browser, url, setup) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await setup(page, url);
  await page.waitForTimeout(2000);
  const before = cputime(process.pid);
  await page.waitForTimeout(idle * 1000);
  const used = cputime(process.pid) - before;
  await context.close();
  return (100 * used) / idle;
}

(async () => {
  const server = await site();
  const browser = await launch();
  const rows = [];
  try {
    // A first visit: bytes and time to ready.
    const context = await browser.newContext();
    await context.addInitScript({content: watcher});
    let bytes = 0;
    context.on('requestfinished', async (request) => {
      const sizes = await request.sizes().catch(() => null);
      if (sizes) bytes += sizes.responseBodySize + sizes.responseHeadersSize;
    });
    // Ready is when the menu has its names: Enter is pressed as soon as the first-visit screen
    // shows, and the box that a browser without voices shows comes after the figure.
    const page = await context.newPage();
    const t0 = Date.now();
    await page.goto(server.url);
    await page.locator('#firstvisit:not([hidden])').waitFor();
    await page.keyboard.press('Enter');
    await page.getByRole('menuitem', {name: 'Program'}).waitFor();
    const ready = Date.now() - t0;
    await enter(page);
    await page.waitForTimeout(500);
    rows.push(['page load to ready (first visit, one Enter on the first-visit screen)', `${ready} ms`]);
    rows.push(['bytes transferred on the first visit', `${(bytes / 1024).toFixed(0)} KiB`]);

    // Key to echo, in the entry, each key after the last echo has been heard.
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
    await page.keyboard.press('n');
    await page.locator('#entry').waitFor();
    await page.waitForTimeout(8000);
    const delays = [];
    for (let i = 0; i < rounds; ++i) {
      const before = await page.evaluate(() => [__keys.length, __starts.length]);
      await page.keyboard.press('abcdefghijklmnoprstuvz'[i % 22]);
      await page.waitForFunction((b) => __starts[b[1]] != null, before, {timeout: 5000}).catch(() => {});
      const d = await page.evaluate((b) => (__starts[b[1]] != null ? __starts[b[1]] - __keys[b[0]] : null), before);
      if (d !== null) delays.push(d);
      await page.waitForTimeout(600);
    }
    rows.push([`key to first echo sample, ${delays.length} of ${rounds} keys heard`,
      `p50 ${percentile(delays, 0.5).toFixed(1)} ms, p90 ${percentile(delays, 0.9).toFixed(1)} ms`]);
    await context.close();

    // Idle: the page waiting in the entry, then an empty page, the same time each, three times
    // over; the medians.
    const idlepage = (url) => idlecost(browser, url, async (p) => {
      await p.goto(url);
      await enter(p);
      await p.keyboard.press('Control+s');
      await p.waitForFunction(() => document.getElementById('screen').textContent.includes('chceš instrukce?'));
      await p.keyboard.press('n');
      await p.locator('#entry').waitFor();
      await p.waitForTimeout(8000);
    });
    const emptypage = () => idlecost(browser, server.url, async (p) => { await p.goto('about:blank'); });
    const inentry = [];
    const empty = [];
    for (let i = 0; i < 3; ++i) {
      inentry.push(await idlepage(server.url));
      empty.push(await emptypage());
    }
    rows.push([`CPU of the browser idle in the entry, median of 3 × ${idle} s`, `${percentile(inentry, 0.5).toFixed(2)} % of a core`]);
    rows.push([`CPU of the browser on an empty page, median of 3 × ${idle} s`, `${percentile(empty, 0.5).toFixed(2)} % of a core`]);
  } finally {
    await browser.close();
    await server.close();
  }
  const width = Math.max(...rows.map((r) => r[0].length));
  for (const [what, value] of rows) console.log(`${what.padEnd(width)}  ${value}`);
})().catch((e) => {
  console.error(`bench/web.js: ${e.message}`);
  process.exit(1);
});
