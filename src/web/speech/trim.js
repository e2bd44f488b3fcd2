#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Copies eSpeak NG's WebAssembly build into the site with only what the page speaks: the
// phoneme tables, and the dictionaries and language files of Czech, Slovak and English (the
// voices the desktop lists, with their variants). The package's loader reads a table of the
// files in its data package; the table is rewritten for the smaller package.
// Usage: trim.js PACKAGE_FOLDER SITE_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');

const [from, to] = process.argv.slice(2);
if (!from || !to) {
  console.error('usage: trim.js PACKAGE_FOLDER SITE_FOLDER');
  process.exit(2);
}
const root = '/usr/share/espeak-ng-data/';
const kept = new Set(['phontab', 'phonindex', 'phondata', 'intonations', 'cs_dict', 'sk_dict', 'en_dict',
  'lang/zlw/cs', 'lang/zlw/sk', 'lang/gmw/en', 'voices/!v/f2', 'voices/!v/m3', 'voices/!v/klatt']);

const script = fs.readFileSync(path.join(from, 'espeak-ng.js'), 'utf8');
const data = fs.readFileSync(path.join(from, 'espeak-ng.data'));
const start = script.indexOf('loadPackage({files:');
const end = script.indexOf('})', start);
if (start < 0 || end < 0) {
  console.error('trim.js: the package holds no table of its data files');
  process.exit(1);
}
const table = script.slice(start + 'loadPackage('.length, end + 1);
const files = [...table.matchAll(/\{filename:"([^"]*)",start:(\d+),end:(\d+)\}/g)]
  .map(([, filename, s, e]) => ({filename, start: Number(s), end: Number(e)}))
  .filter((f) => f.filename.startsWith(root) && kept.has(f.filename.slice(root.length)));
if (files.length !== kept.size) {
  console.error(`trim.js: of ${[...kept].join(', ')} the package has only ${files.map((f) => f.filename).join(', ')}`);
  process.exit(1);
}
const parts = [];
let at = 0;
const newtable = files.map((f) => {
  parts.push(data.subarray(f.start, f.end));
  const entry = `{filename:"${f.filename}",start:${at},end:${at + f.end - f.start}}`;
  at += f.end - f.start;
  return entry;
});
fs.mkdirSync(to, {recursive: true});
fs.writeFileSync(path.join(to, 'espeak-ng.data'), Buffer.concat(parts));
fs.writeFileSync(path.join(to, 'espeak-ng.js'),
  `${script.slice(0, start)}loadPackage({files:[${newtable.join(',')}],remote_package_size:${at}}${script.slice(end + 1)}`);
fs.copyFileSync(path.join(from, 'COPYING'), path.join(to, 'espeak-ng.COPYING'));
