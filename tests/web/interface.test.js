// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge between the web module and its page as docs/web.md lists it: the module's exports
// with their parameters, the view calls it makes and the page's hooks it calls are each the list
// of the document, the page calls only exports that exist, and its view answers every view call.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');

const root = path.join(__dirname, '..', '..');
const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');
const all = (text, pattern) => [...text.matchAll(pattern)];
const sorted = (list) => [...new Set(list)].sort();
// A parameter list by its names alone.
const params = (list) => list.split(',').map((p) => (/(\w+)\s*$/.exec(p) || [''])[0]).filter(Boolean).join(', ');

const bridge = ['exports.cpp', 'page.cpp', 'webport.cpp', 'main.cpp'].map((f) => read(`src/web/${f}`)).join('\n');
const doc = read('docs/web.md');
const page = read('src/web/page/page.js');

test('the exports are the document\'s, parameter for parameter', () => {
  const code = all(read('src/web/exports.cpp'), /EMSCRIPTEN_KEEPALIVE[^(]*?\b(vandrel_\w+)\(([^)]*)\)/g)
    .map((m) => `${m[1]}(${params(m[2])})`);
  const documented = all(doc, /^\| `(vandrel_\w+\([^)]*\))` \|/gm).map((m) => m[1]);
  assert.ok(code.length > 0, 'no export found in exports.cpp');
  assert.deepStrictEqual(sorted(documented), sorted(code));
});

test('the view calls and the page\'s hooks are the document\'s', () => {
  const calls = all(bridge, /Module\.vandrelView\.(\w+)\(/g).map((m) => m[1]);
  const documented = all(doc, /^\| `(\w+)\([^)]*\)` \|/gm).map((m) => m[1]).filter((n) => !n.startsWith('vandrel_'));
  assert.deepStrictEqual(sorted(documented), sorted(calls));
  const hooks = all(bridge, /Module\.(vandrel(?!View)\w+)\(/g).map((m) => m[1]);
  const documentedhooks = all(doc, /`Module\.(vandrel(?!View)\w+)\(/g).map((m) => m[1]);
  assert.deepStrictEqual(sorted(documentedhooks), sorted(hooks));
});

test('the page calls only exports that exist, and its view answers every view call', () => {
  const exported = all(read('src/web/exports.cpp'), /EMSCRIPTEN_KEEPALIVE[^(]*?\b(vandrel_\w+)\(/g).map((m) => m[1]);
  const called = all(page, /\bcallc?\('(vandrel_\w+)'/g).map((m) => m[1]);
  assert.deepStrictEqual(called.filter((c) => !exported.includes(c)), []);
  const block = page.slice(page.indexOf('const view = {'));
  const methods = all(block.slice(0, block.indexOf('\n  };')), /^ {4}(\w+)\(/gm).map((m) => m[1]);
  const calls = all(bridge, /Module\.vandrelView\.(\w+)\(/g).map((m) => m[1]);
  assert.deepStrictEqual(sorted(calls).filter((c) => !methods.includes(c)), []);
});
