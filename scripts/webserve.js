#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder (the web page's site) over HTTP, with the types a browser needs for a module
// and its WebAssembly, compressed, and revalidated by tag.
// Usage: webserve.js FOLDER [PORT [HOST]]: PORT 0 or none for any free port; HOST 127.0.0.1 unless
// given (0.0.0.0 serves every network of the machine, for a phone on the same network). Prints
// the addresses once it listens.
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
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

// The addresses a browser may use for host: the machine's own on every network for 0.0.0.0.
function addresses(host, port) {
  if (host !== '0.0.0.0' && host !== '::') return [`http://${host}:${port}/`];
  const found = ['http://127.0.0.1:' + port + '/'];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || [])
      if (a.family === 'IPv4' && !a.internal) found.push(`http://${a.address}:${port}/`);
  return found;
}

if (require.main === module) {
  const [folder, port, host = '127.0.0.1'] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html')) || (port !== undefined && !/^\d+$/.test(port))) {
    console.error('usage: webserve.js FOLDER [PORT [HOST]]: FOLDER holds the built site (make web)');
    process.exit(2);
  }
  serve(folder, Number(port || 0), host).then((server) => {
    const at = addresses(host, server.address().port);
    console.log(`The web page is at ${at.join(' and ')} (Ctrl+C stops the server)`);
    if (at.length > 1)
      console.log('A phone on the same network opens one of the others; over plain HTTP from another machine ' +
        'the browser gives the page no offline worker, which needs HTTPS or this machine\'s own address.');
  }, (err) => {
    console.error(`webserve.js: ${err.message}`);
    process.exit(1);
  });
}
