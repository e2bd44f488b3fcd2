// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon (the desktop's SVG: a square and its dots) as the PNG files that an
// installable web app names in its manifest. Only the SVG's rect and circle elements are read.
// Usage: node icons.js ICON.svg FOLDER SIZE...  writes FOLDER/icon-SIZE.png for each size.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [, , svgfile, folder, ...sizes] = process.argv;
const svg = fs.readFileSync(svgfile, 'utf8');
const number = (tag, name) => Number((new RegExp(`\\b${name}="([-\\d.]+)"`).exec(tag) || [0, 0])[1]);
const colour = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const box = /viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"/.exec(svg);
const [, , , width] = box.map(Number);

// Each shape: whether a point lies in it, and its colour; the later ones paint over the earlier.
const shapes = [];
for (const m of svg.matchAll(/<rect\b[^>]*>/g)) {
  const [x, y, w, h] = ['x', 'y', 'width', 'height'].map((n) => number(m[0], n));
  shapes.push({inside: (px, py) => px >= x && px < x + w && py >= y && py < y + h, rgb: colour(/fill="(#\w{6})"/.exec(m[0])[1])});
}
const dotfill = colour(/<g\b[^>]*fill="(#\w{6})"/.exec(svg)[1]);
for (const m of svg.matchAll(/<circle\b[^>]*>/g)) {
  const [cx, cy, r] = ['cx', 'cy', 'r'].map((n) => number(m[0], n));
  const own = /fill="(#\w{6})"/.exec(m[0]);
  shapes.push({inside: (px, py) => (px - cx) ** 2 + (py - cy) ** 2 <= r * r, rgb: own ? colour(own[1]) : dotfill});
}

// A pixel's colour: the mean of 4 × 4 samples, so the dots' edges are smooth.
function pixel(size, x, y) {
  const sum = [0, 0, 0];
  for (let i = 0; i < 16; ++i) {
    const px = (x + ((i % 4) + 0.5) / 4) * width / size, py = (y + (Math.floor(i / 4) + 0.5) / 4) * width / size;
    let rgb = [255, 255, 255];
    for (const s of shapes) if (s.inside(px, py)) rgb = s.rgb;
    rgb.forEach((c, k) => { sum[k] += c; });
  }
  return sum.map((c) => Math.round(c / 16));
}

const crctable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crctable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function png(size) {
  const rows = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; ++y)
    for (let x = 0; x < size; ++x) pixel(size, x, y).forEach((c, k) => { rows[y * (1 + 3 * size) + 1 + 3 * x + k] = c; });
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

for (const size of sizes.map(Number)) fs.writeFileSync(path.join(folder, `icon-${size}.png`), png(size));
