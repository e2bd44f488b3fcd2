// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's mobile profile (simulated slow 4G and a slowed CPU) over the built site, served
// locally, in Debian's Chromium: the category scores and the paint figures, one table. The
// target: largest contentful paint under 2.5 s.
// Usage: scripts/npmdeps.sh bench/lighthouse && node bench/lighthouse.js   (after make web)
// Lighthouse 12 runs on Debian 12's Node.js; its lock pins the third-party-web it ships with, as
// npm ci refuses the lock otherwise.
'use strict';
const path = require('path');
const {site} = require('../tests/web/browser.js');

(async () => {
  const modules = path.join(__dirname, 'lighthouse/node_modules');
  const {default: lighthouse} = await import(path.join(modules, 'lighthouse/core/index.js'));
  const chromeLauncher = await import(path.join(modules, 'chrome-launcher/dist/index.js'));
  const server = await site();
  const chrome = await chromeLauncher.launch({chromePath: process.env.CHROMIUM || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu']});
  try {
    const {lhr} = await lighthouse(server.url, {port: chrome.port, logLevel: 'error', output: 'json'});
    const rows = Object.values(lhr.categories).map((c) => [`${c.title} score`, String(Math.round(c.score * 100))]);
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
      'cumulative-layout-shift'])
      rows.push([lhr.audits[id].title, lhr.audits[id].displayValue]);
    const width = Math.max(...rows.map(([name]) => name.length));
    console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor}, ${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)}`);
    for (const [name, value] of rows) console.log(`${name.padEnd(width)}  ${value}`);
  } finally {
    await chrome.kill();
    await server.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
