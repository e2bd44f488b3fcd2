// SPDX-License-Identifier: GPL-3.0-or-later
// The web page beside the real Orca, in headful Chromium on the private display that orcaweb.sh
// prepares, with real X keys (xdotool), in the three ways of sharing the speaking.
//   node orcaweb.js play WORK   plays, and writes WORK/steps.json: each step's span of time and
//                               what the page said meanwhile
//   node orcaweb.js check WORK  reads Orca's log (whole once Orca has ended) against the steps
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');

const [mode, work] = process.argv.slice(2);
const now = () => execFileSync('date', ['+%H:%M:%S.%6N']).toString().trim();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Real key events, as Orca hears them from the display.
const key = (...names) => execFileSync('xdotool', ['key', '--delay', '120', ...names]);
const typed = (text) => [...text].map((c) => (c === ' ' ? 'space' : c));

async function play() {
  const {chromium} = require('playwright');
  const {site} = require(path.join(__dirname, '../web/browser.js'));
  const server = await site();
  const steps = {};
  // A step: what is done in it, and then its span and what the page said meanwhile.
  let page = null;
  async function step(name, body) {
    const from = now();
    const before = page ? await page.evaluate(() => window.spoken.length) : 0;
    await body();
    await sleep(1500);
    steps[name] = {from, to: now(), page: page ? await page.evaluate((n) => window.spoken.slice(n), before) : []};
  }
  // A player hears the text before pressing the next key: a key cuts off what Orca has not yet
  // said, as any speech is cut off by a key. When the screen reader reads everything, the wait is
  // for the text in the live region, and time to hear it.
  let sharing = null;
  const waitscreen = async (text) => {
    await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t), text, {timeout: 60000});
    if (sharing !== 'reader') return;
    await page.waitForFunction((t) => document.getElementById('said').textContent.includes(t), text);
    await sleep(3000);
  };

  for (sharing of ['page', 'reader', 'echoes']) {
    // Chromium as an app window: the page has the keyboard from the start, as after typing its
    // address. Its accessibility is on for Orca.
    const browser = await chromium.launchPersistentContext(path.join(work, `chromium-${sharing}`), {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: false, viewport: null,
      args: [`--app=${server.url}`, '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--force-renderer-accessibility',
        '--autoplay-policy=no-user-gesture-required', '--disable-features=Translate'],
      ignoreDefaultArgs: ['--mute-audio'], env: process.env});
    // What the page's own voice is given to say.
    await browser.addInitScript(() => {
      window.spoken = [];
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function (message, ...rest) {
        if (message && typeof message.text === 'string') window.spoken.push(message.text);
        return post.call(this, message, ...rest);
      };
    });
    while (!browser.pages().length) await sleep(100);
    page = browser.pages()[0];
    await page.reload();
    await page.locator('#firstvisit:not([hidden])').waitFor();
    // This Chromium has no voice of its own: the page's box says so as the player starts.
    await step(`${sharing}: first visit`, async () => {
      await sleep(2500);
      // The first-visit buttons in the order of the ways.
      for (let i = 0; i < ['page', 'reader', 'echoes'].indexOf(sharing); ++i) key('Tab');
      await sleep(1000);
      key('Return');
      await page.locator('#box:not([hidden])').waitFor();
      await sleep(2500);
      key('Return');
      await page.locator('#box').waitFor({state: 'hidden'});
    });
    await step(`${sharing}: question`, async () => {
      key('ctrl+s');
      await waitscreen('chceš instrukce?');
    });
    await step(`${sharing}: first room`, async () => {
      key('n');
      await waitscreen('stojíš v lese. je zde skála.');
      await page.locator('#entry:not([hidden])').waitFor({timeout: 60000});
    });
    await step(`${sharing}: command`, async () => {
      for (const k of typed('vezmi dopis')) {
        key(k);
        await sleep(300);
      }
      key('Return');
      await waitscreen('nelze vzít tento dopis.');
    });
    if (sharing === 'reader') {
      await step('reader: review', async () => {
        await page.locator('#entry:not([hidden]):not([data-closing])').waitFor();
        key('Up');
        await page.locator('#review:not([hidden])').waitFor();
        await sleep(1200);
        key('Down');
        await sleep(1200);
        key('Right');
        await sleep(1200);
        key('Escape');
        await page.locator('#review').waitFor({state: 'hidden'});
      });
    }
    await browser.close();
  }
  await server.close();
  fs.writeFileSync(path.join(work, 'steps.json'), JSON.stringify(steps, null, 1));
}

function check() {
  const steps = JSON.parse(fs.readFileSync(path.join(work, 'steps.json'), 'utf8'));
  // Orca's spoken lines, each with its time; a message over several lines is joined.
  const said = [];
  for (const line of fs.readFileSync(path.join(work, 'orca.log'), 'utf8').split('\n')) {
    const m = /^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)$/.exec(line);
    if (m) said.push({at: m[1], text: m[2]});
    else if (said.length && /^\s{10,}\S/.test(line) && !said.at(-1).text.endsWith('}')) said.at(-1).text += ` ${line.trim()}`;
  }
  for (const s of said) s.text = s.text.replace(/'\s*\{.*$/, '').trim();
  // What Orca said from the start of one step to the end of another (the same by default). Orca
  // speaks a live region's text once it has finished what it was saying, which on a busy machine
  // can fall into the next step, so the counts of printed lines span the whole play.
  const orca = (first, last = first) => said.filter((s) => s.at >= steps[first].from && s.at < steps[last].to)
    .map((s) => s.text);
  const count = (list, text) => list.filter((t) => t.includes(text)).length;
  // Orca's echo of a key, and what else it said.
  // The focus landing back on the keys' field after the box, a moment late on a busy machine.
  const echo = /^(.|space|return|tab|escape|left control|up|down|left|right)$/;
  const landing = /^(main content|region Obrazovka|Klávesy entry\.|Focus mode)$/;
  const failures = [];
  const expect = (ok, what) => { if (!ok) failures.push(what); };
  const show = (name) => console.log(`${name}:\n  Orca: ${JSON.stringify(orca(name))}\n  page: ${JSON.stringify(steps[name].page)}`);
  Object.keys(steps).forEach(show);

  // The page speaks: the first visit's question is heard with its first choice, and the box (which
  // the device does not speak) once; in play, Orca only echoes the keys, which all reach the game
  // (its answer comes); the talking windows and the printed lines are the page's alone.
  expect(count(orca('page: first visit'), 'Jak má stránka mluvit?') >= 1, 'the first visit\'s question was not heard');
  expect(count(orca('page: first visit'), 'nemá žádný hlas') === 1, 'Orca did not read the box once');
  for (const name of ['page: question', 'page: first room', 'page: command']) {
    const other = orca(name).filter((t) => !echo.test(t) && !landing.test(t));
    expect(other.length === 0, `Orca said more than key echoes in "${name}": ${JSON.stringify(other)}`);
  }
  expect(count(steps['page: first room'].page, 'stojíš v lese. je zde skála.') === 1, 'the page did not say the room once');
  expect(count(steps['page: command'].page, 'nelze vzít tento dopis.') === 1, 'the page did not say the answer once');

  // The page speaks and Orca echoes the keys: Orca echoes each key of the command and says nothing
  // else; the page says the printed lines and the answer, and no key.
  for (const name of ['echoes: question', 'echoes: first room', 'echoes: command']) {
    const other = orca(name).filter((t) => !echo.test(t) && !landing.test(t));
    expect(other.length === 0, `Orca said more than key echoes in "${name}": ${JSON.stringify(other)}`);
  }
  const typedechoes = orca('echoes: command').filter((t) => /^(.|space)$/.test(t));
  expect(typedechoes.join('').replace('space', ' ').includes('vezmi dopis'), `Orca did not echo the command: ${JSON.stringify(typedechoes)}`);
  const answered = steps['echoes: command'].page;
  expect(answered.length >= 1 && answered[0].includes('nelze vzít tento dopis.'),
    `the page said more than the answer to the command: ${JSON.stringify(answered)}`);
  expect(count(steps['echoes: first room'].page, 'stojíš v lese. je zde skála.') === 1, 'the page did not say the room once');

  // The screen reader reads everything: the page is silent; the box, the question, each printed
  // line and the answer are heard once, the room's lines in their order; the review's moves are
  // read from its field.
  for (const name of Object.keys(steps).filter((n) => n.startsWith('reader'))) {
    expect(steps[name].page.length === 0, `the page spoke in "${name}": ${JSON.stringify(steps[name].page)}`);
  }
  expect(count(orca('reader: first visit'), 'nemá žádný hlas') === 1, 'Orca did not read the box once');
  const play = orca('reader: question', 'reader: command');
  const printed = ['chceš instrukce?', 'stojíš v lese. je zde skála.', 'vidíš dopis.', 'můžeš jít na východ a na západ.',
    'nelze vzít tento dopis.'];
  for (const line of printed) expect(count(play, line) === 1, `"${line}" was not heard once`);
  const heard = play.join('\n');
  const order = printed.map((l) => heard.indexOf(l));
  expect(order.every((at, i) => at >= 0 && (i === 0 || at > order[i - 1])), `the printed lines were not heard in order: ${order}`);
  expect(!play.some((t) => /^No more|^Wrapping/.test(t)), 'keys became Orca\'s commands');
  const review = orca('reader: review');
  expect(count(review, 'kvelt1') === 1, 'the review\'s second line was not heard once');
  expect(review.includes('v'), 'the review\'s character was not heard');

  if (failures.length) {
    failures.forEach((f) => console.log(`FAILED: ${f}`));
    process.exit(1);
  }
  console.log('ok: the page and Orca shared the speaking in the three ways');
}

if (mode === 'play') play().catch((e) => { console.error(e); process.exit(1); });
else check();
