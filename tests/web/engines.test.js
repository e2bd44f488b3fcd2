// SPDX-License-Identifier: GPL-3.0-or-later
// Every npm package that the Makefile installs runs on Debian 12's own Node.js and npm, whatever
// newer Node this machine has: each package's declared engines, as its lock file records them,
// must admit those versions.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const semver = require('semver');

// bookworm's nodejs (18.20.4+dfsg) and npm (9.2.0~ds1).
const debian = {node: '18.20.4', npm: '9.2.0'};
const root = path.join(__dirname, '..', '..');
const locks = ['src/web/package-lock.json', 'tests/web/package-lock.json'];

// The packages of a lock whose engines refuse one of Debian's versions, as "name@version: why".
function refusals(lock) {
  const found = [];
  for (const [where, entry] of Object.entries(lock.packages || {})) {
    for (const [engine, range] of Object.entries(entry.engines || {})) {
      if (!(engine in debian))
        continue;
      const name = where.replace(/^.*node_modules\//, '') || lock.name;
      if (!semver.validRange(range))
        found.push(`${name}@${entry.version}: ${engine} "${range}" is no range`);
      else if (!semver.satisfies(debian[engine], range))
        found.push(`${name}@${entry.version}: ${engine} "${range}" refuses ${debian[engine]}`);
    }
  }
  return found;
}

test('the npm packages run on Debian 12\'s Node.js and npm', () => {
  for (const file of locks) {
    const lock = JSON.parse(fs.readFileSync(path.join(root, file), 'utf8'));
    assert.ok(lock.lockfileVersion >= 2, `${file} records no engines (lockfileVersion ${lock.lockfileVersion})`);
    assert.deepStrictEqual(refusals(lock), [], file);
  }
});

test('a package that asks for a newer Node is caught', () => {
  const lock = {name: 'x', packages: {
    '': {},
    'node_modules/old': {version: '1.0.0', engines: {node: '>=14'}},
    'node_modules/a/node_modules/new': {version: '2.0.0', engines: {node: '>=20'}},
    'node_modules/npmnew': {version: '3.0.0', engines: {npm: '>=10'}},
    'node_modules/odd': {version: '4.0.0', engines: {node: 'latest please'}},
  }};
  assert.deepStrictEqual(refusals(lock), [
    'new@2.0.0: node ">=20" refuses 18.20.4',
    'npmnew@3.0.0: npm ">=10" refuses 9.2.0',
    'odd@4.0.0: node "latest please" is no range',
  ]);
});
