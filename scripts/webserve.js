#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder (the web page's site) over HTTP on 127.0.0.1, with the types a browser needs
// for a module and its WebAssembly, compressed, and revalidated by tag. Usage: webserve.js FOLDER [PORT] (0 or none: any free port).
// Prints the address once it listens.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png',
};

function serve(folder, port = 0, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      // Sent compressed to a browser that takes gzip. Every answer is checked again before use,
      // and one the browser holds already costs a 304.
      const zipped = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const tag = `"${stat.size}-${Math.floor(stat.mtimeMs)}${zipped ? '-gz' : ''}"`;
      const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding'};
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers).end();
        return;
      }
      if (zipped) {
        res.writeHead(200, {...headers, 'Content-Encoding': 'gzip'});
        fs.createReadStream(file).pipe(zlib.createGzip()).pipe(res);
      } else {
        res.writeHead(200, {...headers, 'Content-Length': stat.size});
        fs.createReadStream(file).pipe(res);
      }
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = {serve};

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: webserve.js FOLDER [PORT]: FOLDER holds the built site (make web)');
    process.exit(2);
  }
  serve(folder, Number(port || 0)).then((server) => {
    console.log(`The web page is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops the server)`);
  }, (err) => {
    console.error(`webserve.js: ${err.message}`);
    process.exit(1);
  });
}
