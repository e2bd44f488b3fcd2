// SPDX-License-Identifier: GPL-3.0-or-later
// Starting instances of the compiled core (vandrel.js, vandrel.wasm): the one the player uses, and
// a fresh one for each test script. Every instance gets the same data files in its run folder
// /vandrel, and a sleep that the core awaits until an event or its timeout.
'use strict';

const vandrelModule = (() => {
  const datafiles = ['sounds.dat', 'czech.ebt', 'czech.eky', 'english.eky', 'slovak.eky'];
  let loaded = null;

  // The wasm, compiled, and the data files, fetched once for every instance. The compiling is
  // done while the page waits for the player, not when the player starts.
  function load() {
    if (!loaded) {
      const get = (name) => fetch(name).then((r) => {
        if (!r.ok) throw new Error(`${name}: ${r.status}`);
        return r.arrayBuffer();
      });
      const compiled = get('vandrel.wasm').then((bytes) => WebAssembly.compile(bytes));
      loaded = Promise.all([compiled, ...datafiles.map(get)]).then(([wasm, ...data]) => ({
        wasm,
        data: Object.fromEntries(datafiles.map((name, i) => [name, new Uint8Array(data[i])])),
      }));
    }
    return loaded;
  }

  // The core's one wait: resolves at the next wake() or after ms milliseconds. A wake that comes
  // while the core runs ends the next sleep at once, so no event is slept through.
  function sleeper() {
    let woken = false;
    let settle = null;
    let timer = 0;
    const done = () => {
      clearTimeout(timer);
      const s = settle;
      settle = null;
      woken = false;
      if (s) s();
    };
    return {
      sleep(ms) {
        if (woken) {
          woken = false;
          return Promise.resolve();
        }
        return new Promise((resolve) => {
          settle = resolve;
          timer = setTimeout(done, ms);
        });
      },
      wake() {
        if (settle) done();
        else woken = true;
      },
    };
  }

  // Starts an instance with the command line args; files (path -> text or bytes) are written
  // before it runs, hooks are added to the module (vandrelView, vandrelSpeak; vandrelStarted,
  // called with the module before main runs). Resolves to
  // {module, exited}, exited resolving to the exit status once main has returned.
  async function start(args, files = {}, hooks = {}) {
    const {wasm, data} = await load();
    const wait = sleeper();
    let exited;
    const status = new Promise((resolve) => { exited = resolve; });
    const errors = [];
    // An instance that cannot be made fails the start, as a failed compile would.
    let failed;
    const failure = new Promise((resolve, reject) => { failed = reject; });
    const module = await Promise.race([failure, createVandrel({
      arguments: args,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), failed);
        return {};
      },
      print: (line) => console.log(line),
      printErr: (line) => { errors.push(line); console.warn(line); },
      vandrelSleep: (ms) => wait.sleep(ms),
      vandrelWake: () => wait.wake(),
      ...hooks,
      preRun: [(m) => {
        m.FS.mkdir('/vandrel');
        for (const [name, bytes] of Object.entries(data)) m.FS.writeFile(`/vandrel/${name}`, bytes);
        for (const [path, content] of Object.entries(files)) {
          const folder = path.slice(0, path.lastIndexOf('/'));
          if (folder && !m.FS.analyzePath(folder).exists) m.FS.mkdirTree(folder);
          m.FS.writeFile(path, content);
        }
        if (m.vandrelStarted) m.vandrelStarted(m);
      }],
      vandrelExited: (code) => exited(code),
    })]);
    return {module, exited: status, errors};
  }

  function readtext(module, path) {
    return module.FS.analyzePath(path).exists ? module.FS.readFile(path, {encoding: 'utf8'}) : '';
  }

  // Plays a script headless as `vandrel --script` does in a fresh folder: silent engines, an
  // empty memory, default settings unless settings gives a settings file's text.
  // position: the bytes of a position file to start at; savePositions: the result then carries
  // the position of every prompt, in order, as positions.
  async function runScript(script, {fast = false, clock, settings, position, savePositions = false} = {}) {
    const args = ['--script', '/work/script.txt', '--trace', '/work/trace.jsonl', '--screen', '/work/screen.txt',
      '--speech', 'none', '--no-sound'];
    const files = {'/work/script.txt': script};
    if (fast) args.push('--fast');
    if (clock) args.push('--clock', clock);
    if (settings != null) {
      files['/work/vandrel.ini'] = settings;
      args.push('--settings', '/work/vandrel.ini');
    }
    if (position) {
      files['/work/start.pos'] = position;
      args.push('--position', '/work/start.pos');
    }
    if (savePositions) args.push('--save-positions', '/work/positions');
    const {module, exited, errors} = await start(args, files);
    const status = await exited;
    const trace = readtext(module, '/work/trace.jsonl').split('\n').filter((l) => l).map((l) => JSON.parse(l));
    const screen = readtext(module, '/work/screen.txt').split('\n');
    if (screen.length && screen[screen.length - 1] === '') screen.pop();
    const result = {status, trace, screen, stderr: errors.join('\n')};
    if (savePositions) {
      const names = module.FS.analyzePath('/work/positions').exists ? module.FS.readdir('/work/positions') : [];
      result.positions = names.filter((n) => n.endsWith('.pos')).sort()
        .map((n) => module.FS.readFile(`/work/positions/${n}`));
    }
    return result;
  }

  return {load, start, runScript};
})();
