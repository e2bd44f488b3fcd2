// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's test interface plays every walkthrough as vandrel --script does: the same exit
// status, the same trace events in the same order, the same screen.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const {execFileSync, spawnSync} = require('child_process');
const {launch, site, tempfolder} = require('./browser.js');

const rundir = process.env.VANDREL_RUN || path.join(__dirname, '../../build/run');
const walksdir = tempfolder('vandrel-walks-');
execFileSync(process.env.WEBWALKS || path.join(__dirname, '../../build/tests/web/webwalks'), [walksdir]);
const walks = fs.readdirSync(walksdir).filter((f) => f.endsWith('.txt')).sort();

// vandrel --script in a fresh folder beside copies of the data files.
function desktop(script) {
  const folder = tempfolder('vandrel-desktop-');
  for (const name of fs.readdirSync(rundir))
    if (!['vandrel', 'vandrel-term', 'ram.dat'].includes(name) && !name.endsWith('.ini'))
      fs.copyFileSync(path.join(rundir, name), path.join(folder, name));
  fs.writeFileSync(path.join(folder, 'script.txt'), script);
  const run = spawnSync(path.join(rundir, 'vandrel'), ['--script', 'script.txt', '--trace', 'trace.jsonl', '--screen',
    'screen.txt', '--settings', 'vandrel.ini', '--fast'], {cwd: folder, env: {...process.env, ALSOFT_DRIVERS: 'null'}});
  const read = (name) => fs.existsSync(path.join(folder, name)) ? fs.readFileSync(path.join(folder, name), 'utf8') : '';
  const screen = read('screen.txt').split('\n');
  if (screen.at(-1) === '') screen.pop();
  const trace = read('trace.jsonl').split('\n').filter((l) => l).map((l) => JSON.parse(l));
  fs.rmSync(folder, {recursive: true, force: true});
  return {status: run.status, trace, screen};
}

test('the page plays the walkthroughs as vandrel --script does', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
    fs.rmSync(walksdir, {recursive: true, force: true});
  });
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.evaluate(() => window.vandrel.ready);
  for (const name of walks) {
    await t.test(name.replace('.txt', ''), async () => {
      const script = fs.readFileSync(path.join(walksdir, name), 'utf8');
      const want = desktop(script);
      const got = await page.evaluate((s) => window.vandrel.runScript(s, {fast: true}), script);
      assert.ok(want.trace.length > 0, 'vandrel --script wrote no trace');
      assert.strictEqual(got.status, want.status, got.stderr);
      assert.deepStrictEqual(got.screen, want.screen);
      assert.strictEqual(got.trace.length, want.trace.length);
      for (let i = 0; i < want.trace.length; ++i)
        assert.deepStrictEqual(got.trace[i], want.trace[i], `event ${i}`);
    });
  }
});

// The page's runScript saves the position of every prompt, and a run started at one with the rest
// of the walk goes on as the whole run went: the same trace from there, screen and status.
test('the page goes on from a saved position as the whole walk went', async (t) => {
  const server = await site();
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.evaluate(() => window.vandrel.ready);
  // Two rooms west, then a third command: the second prompt's rest is the last two commands.
  const script = 'key n\ntype z\ntype z\ntype z\n';
  const result = await page.evaluate(async (s) => {
    const whole = await window.vandrel.runScript(s, {fast: true, savePositions: true});
    const part = await window.vandrel.runScript('type z\ntype z\n', {fast: true, position: whole.positions[1]});
    return {whole, part, count: whole.positions.length};
  }, script);
  assert.strictEqual(result.count, 4);
  const {whole, part} = result;
  assert.strictEqual(part.status, whole.status, part.stderr);
  assert.deepStrictEqual(part.screen, whole.screen);
  assert.ok(part.trace.length > 0 && part.trace.length < whole.trace.length);
  assert.deepStrictEqual(part.trace, whole.trace.slice(whole.trace.length - part.trace.length));
  assert.deepStrictEqual(part.trace[2], {event: 'input', mode: 0, value: 'z'});
});
