// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR, driven over WebDriver BiDi by puppeteer-core, plays the question and a
// command with a sound device (a private PulseAudio with a null sink) and without one (no audio
// server at all): without, the game goes on all the same and the page says once that it plays no
// sound.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const {spawn} = require('child_process');
const puppeteer = require('puppeteer-core');
const {site, tempfolder} = require('./browser.js');

const firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';

// A PulseAudio of the test's own, playing into a null sink; ended with the test.
async function soundserver(folder) {
  const socket = path.join(folder, 'pulse.sock');
  const server = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--disable-shm=true',
    '--use-pid-file=false', '-L', 'module-null-sink sink_name=vandrelnull',
    '-L', `module-native-protocol-unix auth-anonymous=1 socket=${socket}`],
  {env: {...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, PULSE_RUNTIME_PATH: folder}, stdio: 'ignore'});
  for (let i = 0; i < 100 && !fs.existsSync(socket); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(fs.existsSync(socket), 'PulseAudio did not start');
  return {server: `unix:${socket}`, stop: () => server.kill()};
}

async function play(url, env) {
  const profile = tempfolder('vandrel-firefox-');
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: firefox, headless: true,
    userDataDir: profile, env: {...process.env, ...env}});
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url);
    await page.evaluate(() => window.vandrel.ready);
    await page.waitForSelector('#firstvisit:not([hidden])');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#page:not([hidden])');
    // Firefox without a voice of its own is told so; the box takes Enter.
    await page.waitForFunction(() => document.querySelector('[role=menuitem]'));
    await new Promise((r) => setTimeout(r, 500));
    if (await page.$('#box:not([hidden])')) await page.keyboard.press('Enter');
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    const screen = (text) => page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t),
      {timeout: 60000}, text);
    await screen('chceš instrukce?');
    await page.keyboard.press('n');
    await screen('stojíš v lese. je zde skála.');
    await page.waitForSelector('#entry:not([hidden])', {timeout: 60000});
    await page.keyboard.type('vezmi dopis');
    await page.keyboard.press('Enter');
    await screen('nelze vzít tento dopis.');
    const notice = await page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent));
    const audio = await page.evaluate(() => (window.vandrel.speech.context() || {}).state || 'none');
    return {notice, audio, errors};
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

test('Firefox ESR plays with and without a sound device', async (t) => {
  if (!fs.existsSync(firefox)) {
    t.skip(`${firefox} is not installed`);
    return;
  }
  const server = await site();
  const folder = tempfolder('vandrel-sound-');
  const sound = await soundserver(folder);
  t.after(async () => { sound.stop(); await server.close(); fs.rmSync(folder, {recursive: true, force: true}); });

  await t.test('with a sound device', async () => {
    const result = await play(server.url, {PULSE_SERVER: sound.server});
    assert.strictEqual(result.audio, 'running');
    assert.strictEqual(result.notice, '');
    assert.deepStrictEqual(result.errors, []);
  });

  await t.test('without a sound device', async () => {
    // No audio server and an ALSA with no card: Firefox has nothing to play into.
    const alsa = path.join(folder, 'asound.conf');
    fs.writeFileSync(alsa, 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n');
    const result = await play(server.url, {PULSE_SERVER: 'unix:/nonexistent', ALSA_CONFIG_PATH: alsa});
    assert.strictEqual(result.notice, 'Prohlížeč nepřehraje žádný zvuk. Hra pokračuje bez hlasu a zvuků.');
    assert.deepStrictEqual(result.errors, []);
  });
});
