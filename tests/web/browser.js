// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium driven by Playwright, and the built site served on 127.0.0.1: what the web
// page's checks and its benchmark share.
'use strict';
const path = require('path');
const os = require('os');
const fs = require('fs');
const {chromium} = require('playwright');
const {serve} = require('../../scripts/webserve.js');

// Without the background-networking flags Chromium keeps reaching for Google's hosts, which a
// closed machine refuses. Audio plays without a gesture so that the page's output can be heard by
// an analyser; nothing is muted.
const flags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];

async function launch(extra = []) {
  return chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: [...flags, ...extra],
    ignoreDefaultArgs: ['--mute-audio']});
}

// The site of make web, served on a free port until close().
async function site() {
  const folder = process.env.VANDREL_SITE || path.join(__dirname, '../../build-web/site');
  if (!fs.existsSync(path.join(folder, 'vandrel.wasm')))
    throw new Error(`${folder} holds no built site: make web builds it`);
  const server = await serve(folder, 0);
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))};
}

function tempfolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

module.exports = {launch, site, tempfolder};
