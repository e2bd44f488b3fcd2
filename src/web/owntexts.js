// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's own texts, as the compiled core holds them, beside the page (texts.json): the
// page shows some before it starts a player (its first visit) and after the player has ended.
// Usage: node owntexts.js vandrel.js texts.json
'use strict';
const fs = require('fs');
const path = require('path');

const [, , modulefile, out] = process.argv;
const createVandrel = require(path.resolve(modulefile));
// The wasm handed over read: a Node.js with fetch() would try to fetch the file's path.
const wasmBinary = fs.readFileSync(path.join(path.dirname(path.resolve(modulefile)), 'vandrel.wasm'));
createVandrel({noInitialRun: true, wasmBinary, print: () => {}, printErr: (line) => console.error(line)}).then((m) => {
  const texts = JSON.parse(m.UTF8ToString(m._vandrel_owntexts()));
  fs.writeFileSync(out, `${JSON.stringify(texts, null, 1)}\n`);
});
