// SPDX-License-Identifier: GPL-3.0-or-later
// The web page: the device's screen, its menu, the data-entry dialog, the review and the boxes,
// shown as the core tells and forwarding the user's keys and commands to it. The core keeps every
// behaviour of the device; this script only shows, forwards, and keeps the memory image, the
// settings and the game's position at its last prompt in the browser's storage.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);

  // --- What the browser keeps between visits --------------------------------------------------
  // The memory image and the settings file each carry a stamp that every write changes: a tab
  // writes only over the version it started from, so what a tab left open since keeps never
  // overwrites what another tab kept after it.
  const started = {};
  const stamped = (key) => {
    if (store.get(`${key}.stamp`) !== started[key]) return false;
    started[key] = `${Date.now()}.${Math.random().toString(36).slice(2)}`;
    store.set(`${key}.stamp`, started[key]);
    return true;
  };
  const store = {
    get(key) { try { return localStorage.getItem(`vandrel.${key}`); } catch { return null; } },
    set(key, value) { try { localStorage.setItem(`vandrel.${key}`, value); } catch { /* storage full or off */ } },
    // Notes the versions of the memory image and the settings file that this tab starts from.
    claim() {
      for (const key of ['ram', 'settings']) started[key] = store.get(`${key}.stamp`);
    },
    ram() {
      const text = store.get('ram');
      if (!text) return null;
      const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      return bytes.length <= 65536 ? bytes : null;
    },
    setram(bytes) {
      if (!stamped('ram')) return;
      let text = '';
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
      store.set('ram', btoa(text));
    },
    // The game's position to go on from (the last prompt reached), as the core writes it.
    position() {
      const text = store.get('position');
      return text ? Uint8Array.from(atob(text), (c) => c.charCodeAt(0)) : null;
    },
    setposition(bytes) {
      let text = '';
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
      store.set('position', btoa(text));
    },
    // The settings file as the core writes it, kept whole: the core alone reads and writes its
    // lines. A browser that kept it as one key a setting ("vandrel.setting.SECTION.KEY") has it
    // put together once.
    settingsfile() {
      const kept = store.get('settings');
      if (kept !== null) return kept;
      const sections = new Map();
      for (let i = 0; i < localStorage.length; ++i) {
        const m = /^vandrel\.setting\.([^.]+)\.(.+)$/.exec(localStorage.key(i) || '');
        if (!m) continue;
        if (!sections.has(m[1])) sections.set(m[1], []);
        sections.get(m[1]).push(`${m[2]}=${localStorage.getItem(m[0])}`);
      }
      let text = '';
      for (const [section, lines] of sections) text += `[${section}]\n${lines.join('\n')}\n`;
      return text;
    },
    setsettingsfile(text) {
      if (stamped('settings')) store.set('settings', text);
    },
  };

  // --- Texts of the page's own that the device never had: the core's, written beside the page ---
  let owntexts = {};
  const langcodes = {czech: 'cs', english: 'en', slovak: 'sk'};
  let language = {cs: 'czech', en: 'english', sk: 'slovak'}[store.get('language')] || 'czech';
  const own = (key) => (owntexts[language] || owntexts.czech || {})[key] || '';

  // --- Audio ---------------------------------------------------------------------------------------
  // Every audio context of the page (the speech output's, the sound output's) rests, suspended,
  // once nothing has played on it for a moment, so that a waiting page costs no mixing; a buffer
  // started on it wakes it. Short enough to rest soon after the last sound, long enough that the
  // keys of a word typed at speed keep it awake. The first key or click lets the contexts play.
  const quiet = 300;
  const contexts = [];
  let unlocked = false;
  const rest = (c) => {
    clearTimeout(c.vandrelRest);
    c.vandrelRest = setTimeout(() => { if (!c.vandrelPlaying && c.state === 'running') c.suspend(); }, quiet);
  };
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        this.vandrelPlaying = 0;
        contexts.push(this);
        rest(this);
      }
    };
  }
  const startsource = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const c = this.context;
    if (c.vandrelPlaying !== undefined) {
      ++c.vandrelPlaying;
      clearTimeout(c.vandrelRest);
      if (c.state === 'suspended' && unlocked) c.resume();
      this.addEventListener('ended', () => { if (--c.vandrelPlaying === 0) rest(c); });
    }
    return startsource.apply(this, args);
  };
  const unlockaudio = () => {
    unlocked = true;
    contexts.forEach((c) => { if (c.state === 'suspended' && c.vandrelPlaying) c.resume(); });
  };
  window.addEventListener('keydown', unlockaudio, true);
  window.addEventListener('pointerdown', unlockaudio, true);

  // --- The player's instance of the core ----------------------------------------------------------
  let player = null;
  const speech = vandrelSpeechOutput((id, what) => call('vandrel_speechevent', id, what), () => notice(own('nosound')));
  // How the page shares the speaking with a screen reader, as stored and handed to the core: 0 the
  // page speaks itself, 1 the screen reader reads everything, 2 the page speaks and the screen
  // reader echoes the keys; each offered under its own text's name.
  const ways = ['self', 'reader', 'echoes'];
  let sharing = Math.max(0, ['0', '1', '2'].indexOf(store.get('sharing')));
  const readerspeaks = () => sharing === 1;
  const state = {menu: {}, entry: false, review: false, box: false, ended: false, focusback: null, deferred: []};
  // Calls an exported function of the core directly: ccall would take the core's sleep for the
  // call's own and hand back a promise. Strings go in as UTF-8 and come back from a char pointer.
  function callc(name, returnsstring, args) {
    if (!player) return returnsstring ? '' : 0;
    const m = player.module;
    const allocated = [];
    const cargs = args.map((a) => {
      if (typeof a !== 'string') return a;
      const size = m.lengthBytesUTF8(a) + 1;
      const at = m._malloc(size);
      m.stringToUTF8(a, at, size);
      allocated.push(at);
      return at;
    });
    try {
      const result = m[`_${name}`](...cargs);
      return returnsstring ? m.UTF8ToString(result) : result;
    } finally {
      allocated.forEach((at) => m._free(at));
    }
  }
  const call = (name, ...args) => callc(name, false, args);
  const text = (n) => callc('vandrel_message', true, [n]);
  const plain = (caption) => caption.replace(/&(.)/g, '$1').replace(/\.\.\.$/, '');

  // What the screen reader reads when it reads everything: the printed lines, politely. The lines
  // of one burst of printing go into the live region as one text, so that a screen reader reads
  // them in the order printed, however it orders separate additions (Orca mixes them).
  const telling = {
    lines: [],
    timer: 0,
    add(line) {
      this.lines.push(line);
      if (!this.timer) this.timer = setTimeout(() => this.flush(), 60);
    },
    flush() {
      this.timer = 0;
      const burst = document.createElement('div');
      burst.textContent = this.lines.join('\n');
      this.lines = [];
      $('said').append(burst);
      while ($('said').childElementCount > 20) $('said').firstElementChild.remove();
    },
  };

  const view = {
    screen(lines, row, column) {
      const screen = $('screen');
      screen.textContent = '';
      lines.forEach((line, r) => {
        const shown = line.padEnd(80, ' ');
        if (r === row && column < 80) appendmarked(screen, shown, column);
        else screen.append(shown);
        if (r < lines.length - 1) screen.append('\n');
      });
    },
    printed(printed) {
      if (readerspeaks() && printed.trim()) telling.add(printed);
    },
    // The review's words beyond its field (F2's line and column), for the screen reader that reads
    // everything: each cuts off the one before, as the program's own voice does.
    reviewsaid(words) {
      if (!readerspeaks() || !words) return;
      const said = document.createElement('div');
      said.textContent = words.trimEnd();
      $('reviewsaid').replaceChildren(said);
    },
    entry(open, value, caret) {
      const entry = $('entry');
      // A prompt: its position is kept, so a tab closed in any way goes on from here (the core
      // writes it once the entry is shown).
      if (open && !state.entry) setTimeout(keepposition, 500);
      state.entry = open;
      if (open) {
        showtext($('entry-input'), value, caret);
        if (!shown(entry)) {
          state.focusback = document.activeElement;
          show(entry);
          keysfield().focus();
        }
      } else if (shown(entry)) {
        closewindow(entry);
      }
    },
    review(open, copy, caret) {
      const review = $('review');
      state.review = open;
      if (open) {
        showtext($('review-input'), copy, caret);
        if (!shown(review)) {
          state.focusback = document.activeElement;
          show(review);
          keysfield().focus();
        }
      } else if (shown(review)) {
        closewindow(review);
      }
    },
    menu(m) {
      state.menu = m;
      const base = text(24);
      if (owntexts[base] && base !== language) {
        language = base;
        store.set('language', langcodes[base]);
      }
      document.documentElement.lang = langcodes[language];
      document.title = m.caption || 'Vandrel';
      $('caption').textContent = m.caption || 'Vandrel';
      buildmenu();
      if (state.dialog) {
        $('settings-ok').textContent = plain(text(7));
        $('settings-cancel').textContent = plain(text(8));
        state.dialog.fill();
      }
      $('device').setAttribute('aria-label', plain(text(26)));
      labeltouchkeys();
      showbraillezones();
      $('entry-title').textContent = plain(text(23));
      $('review-title').textContent = plain(text(26));
      syncstorage();
    },
    // The language dialog: a choice is in force at once (the page's texts follow), OK keeps it.
    languages(list, base) {
      opensettings('languages', () => {
        const body = $('settings-body');
        $('settings-title').textContent = plain(text(10));
        // Again after a choice: the captions only, the focus staying on the choice.
        if (body.dataset.kind === 'languages') {
          body.querySelector('legend').textContent = plain(text(9));
          return;
        }
        body.dataset.kind = 'languages';
        body.textContent = '';
        const group = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = plain(text(9));
        group.append(legend);
        for (const l of list) {
          const label = document.createElement('label');
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'language';
          radio.value = String(l.base);
          radio.checked = l.base === (state.dialogbase ?? base);
          radio.addEventListener('change', () => {
            state.dialogbase = l.base;
            call('vandrel_language', l.base);
          });
          label.append(radio, ` ${l.name}`);
          group.append(label);
        }
        body.append(group);
      });
    },
    // The sounds dialog: the voice and the sounds switched on or off, and the sounds' volume,
    // which follows the slider at once.
    sounds(voice, sounds, volume) {
      opensettings('sounds', () => {
        const body = $('settings-body');
        body.dataset.kind = 'sounds';
        body.textContent = '';
        const switchfor = (id, caption, on) => {
          const label = document.createElement('label');
          const box = document.createElement('input');
          box.type = 'checkbox';
          box.id = id;
          box.checked = on;
          label.append(box, ` ${plain(caption)}`);
          body.append(label, document.createElement('br'));
          return box;
        };
        switchfor('settings-voice', text(22), voice);
        const soundsbox = switchfor('settings-sounds', text(39), sounds);
        const label = document.createElement('label');
        label.htmlFor = 'settings-volume';
        label.textContent = plain(text(28));
        const slider = document.createElement('input');
        slider.type = 'range';
        slider.id = 'settings-volume';
        slider.min = '0';
        slider.max = '100';
        slider.value = String(volume);
        slider.disabled = !sounds;
        slider.addEventListener('input', () => call('vandrel_soundvolume', Number(slider.value)));
        soundsbox.addEventListener('change', () => { slider.disabled = !soundsbox.checked; });
        body.append(label, ' ', slider);
        $('settings-title').textContent = plain(text(21));
      });
    },
    // The voice dialog: the list of voices and the three sliders, as the core keeps them; each
    // change the user makes goes to the core, which speaks it and sends the state back.
    voices(list, chosen, info) {
      const fill = () => {
        const body = $('settings-body');
        $('settings-title').textContent = plain(text(11));
        if (body.dataset.kind !== 'voices') {
          body.dataset.kind = 'voices';
          body.textContent = '';
          const listlabel = document.createElement('label');
          listlabel.htmlFor = 'voices-list';
          const select = document.createElement('select');
          select.id = 'voices-list';
          select.size = 6;
          select.addEventListener('change', () => call('vandrel_voicechoose', select.selectedIndex));
          select.addEventListener('focus', () => voicefocus(0, ''));
          body.append(listlabel, document.createElement('br'), select, document.createElement('br'));
          [0, 1, 2].forEach((i) => {
            const label = document.createElement('label');
            label.htmlFor = `voices-slider${i}`;
            const slider = document.createElement('input');
            slider.type = 'range';
            slider.id = `voices-slider${i}`;
            slider.addEventListener('input', () => call('vandrel_voicemove', i, Number(slider.value)));
            slider.addEventListener('focus', () => voicefocus(i + 1, ''));
            body.append(label, ' ', slider, document.createElement('br'));
          });
        }
        const v = state.voices;
        body.querySelector('label[for=voices-list]').textContent = plain(v.info.list);
        const select = $('voices-list');
        if (select.options.length !== v.list.length || [...select.options].some((o, i) => o.text !== v.list[i])) {
          select.textContent = '';
          for (const name of v.list) select.append(new Option(name));
        }
        select.selectedIndex = v.chosen;
        v.info.sliders.forEach((sl, i) => {
          const slider = $(`voices-slider${i}`);
          body.querySelector(`label[for=voices-slider${i}]`).textContent = plain(sl.label);
          slider.min = String(sl.minimum);
          slider.max = String(sl.maximum);
          slider.value = String(sl.value);
          slider.disabled = !v.info.tuning;
        });
        $('settings-ok').textContent = plain(v.info.buttons[0]);
        $('settings-cancel').textContent = plain(v.info.buttons[1]);
      };
      state.voices = {list, chosen, info};
      if (state.dialog && state.dialog.kind === 'voices') fill();
      else {
        state.quietfocus = true;
        opensettings('voices', fill);
        state.quietfocus = false;
      }
    },
    // The core has closed the settings dialog (the page may have hidden it already).
    // The menu's About item: the page's own box.
    show(name) {
      if (name === 'about') about();
    },
    // The screen's look as the core keeps it: the zoom in percent and the high contrast.
    look(percent, high) {
      document.documentElement.style.setProperty('--size', `${18 * percent / 100}px`);
      document.body.classList.toggle('contrast', high);
      carrylook(high);
    },
    closedialog() {
      if (shown($('settings'))) hidesettings();
      state.dialog = null;
      state.dialogbase = undefined;
      rundeferred();
    },
    box(message, error) {
      const box = $('box');
      if (message === null) {
        if (shown(box)) closewindow(box);
        state.box = false;
        rundeferred();
        return;
      }
      state.box = true;
      showbox(error ? own('error') : plain(text(1)), message);
    },
  };

  // Shows the settings dialog of kind, filled by fill (again when the language changes).
  function opensettings(kind, fill) {
    state.dialog = {kind, fill};
    state.focusback = document.activeElement;
    $('settings-ok').textContent = plain(text(7));
    $('settings-cancel').textContent = plain(text(8));
    fill();
    show($('settings'));
    const dialog = $('settings');
    (dialog.querySelector('select') || dialog.querySelector('input:checked') || dialog.querySelector('input')).focus();
  }

  // A control of the voice dialog took the focus from another: the core announces it. The focus
  // the dialog takes as it opens is announced with the dialog.
  function voicefocus(control, caption) {
    if (!state.quietfocus) call('vandrel_voicefocus', control, caption);
  }

  function hidesettings() {
    closewindow($('settings'));
    delete $('settings-body').dataset.kind;
  }

  // Hidden at once, so that the next key goes where the dialog leaves the focus; the core's
  // windows count as open until it has closed the dialog itself.
  function answersettings(accepted) {
    if (!shown($('settings'))) return;
    const on = $('settings-voice') ? $('settings-voice').checked : false;
    const also = $('settings-sounds') ? $('settings-sounds').checked : false;
    hidesettings();
    call('vandrel_dialoganswer', accepted ? 1 : 0, on ? 1 : 0, also ? 1 : 0);
  }

  // A modal window of the core is open (or answered and not yet closed by the core): as on the
  // desktop, the menu's commands are not there meanwhile. One given while a window that has been
  // answered closes runs once it has.
  const coremodal = () => state.entry || state.review || state.box || !!state.dialog;
  // Every window of the core still open has been answered and is closing.
  const closing = () => coremodal() && !state.entry && !state.review && (!state.box || !shown($('box'))) &&
    (!state.dialog || !shown($('settings')));
  function command(name) {
    if (!coremodal()) call('vandrel_command', name);
    else if (closing()) state.deferred.push(name);
  }
  function rundeferred() {
    if (coremodal()) return;
    const waiting = state.deferred;
    state.deferred = [];
    waiting.forEach((name) => call('vandrel_command', name));
  }

  // Appends text to parent with the character at `at` marked (the caret, the output position).
  function appendmarked(parent, text, at) {
    const mark = document.createElement('span');
    mark.className = 'at';
    mark.textContent = text[at] || ' ';
    parent.append(text.slice(0, at), mark, text.slice(at + 1));
  }

  // A text field showing the device's text with its caret.
  function showtext(field, value, caret) {
    if (field.value !== value) field.value = value;
    field.setSelectionRange(caret, caret);
  }

  // Where the keys go: a text field, so that a screen reader passes the keys on (its focus or forms
  // mode) and a touch screen shows its keyboard. While the page speaks, the focus stays in the
  // screen's field under the talking windows (the keys go to the window on top all the same), so
  // the screen reader hears of no window coming and going; when the screen reader reads
  // everything, each window's own field has the focus.
  const keysfield = () => (!readerspeaks() ? $('keys') : state.review ? $('review-input') :
    state.entry ? $('entry-input') : $('keys'));

  // The focus goes back where it was before the window that closes opened.
  function restorefocus() {
    let back = state.focusback;
    state.focusback = null;
    if (!back || back === document.body || !document.body.contains(back) || back.closest('[hidden], [data-closing]'))
      back = keysfield();
    back.focus();
  }

  // A window closes: the focus moves out first, then the window goes. A screen reader that sees
  // the focused control vanish first takes its own guess at the focus, and the focus that follows
  // no longer counts as a change (Orca then stays in browse mode, the keys never reach the game).
  // The window leaves the page a moment later, in a later update of the accessibility tree than
  // the focus; meanwhile it counts as closed.
  function closewindow(element) {
    element.dataset.closing = '1';
    restorefocus();
    setTimeout(() => {
      if (!element.dataset.closing) return;
      delete element.dataset.closing;
      element.hidden = true;
    }, 100);
  }
  const shown = (element) => !element.hidden && !element.dataset.closing;
  function show(element) {
    delete element.dataset.closing;
    element.hidden = false;
  }

  // The browser's voice, in the SAPI 5 slot.
  function speak(id, said) {
    if (typeof speechSynthesis === 'undefined') {
      call('vandrel_utterance', id, 1);
      return;
    }
    const u = new SpeechSynthesisUtterance(said);
    u.lang = langcodes[language];
    const voice = speechSynthesis.getVoices().find((v) => v.lang.toLowerCase().startsWith(u.lang));
    if (voice) u.voice = voice;
    u.onstart = () => call('vandrel_utterance', id, 0);
    u.onend = u.onerror = () => call('vandrel_utterance', id, 1);
    speechSynthesis.speak(u);
  }

  // The memory and the settings into the browser's storage.
  function syncstorage() {
    if (!player) return;
    const fs = player.module.FS;
    if (fs.analyzePath('/vandrel/vandrel.ini').exists)
      store.setsettingsfile(fs.readFile('/vandrel/vandrel.ini', {encoding: 'utf8'}));
    if (!state.menu.running) keepram();
    keepposition();
  }

  function keepposition() {
    if (!player) return;
    const fs = player.module.FS;
    if (fs.analyzePath('/vandrel/position.pos').exists) store.setposition(fs.readFile('/vandrel/position.pos'));
  }

  // The device's memory inside the running core, or null when no core runs.
  function memory() {
    if (!player || state.ended) return null;
    const at = call('vandrel_ram');
    return player.module.HEAPU8.subarray(at, at + 65536);
  }

  function keepram() {
    const held = memory();
    if (held) store.setram(held.slice());
  }

  // --- The menu: an ARIA menubar ------------------------------------------------------------------
  // An item of the device's menu by its name.
  const menuitem = (name) => (state.menu.menus || []).flatMap((m) => m.items).find((i) => i.name === name) || {};

  function buildmenu() {
    // The device's menu as the core keeps it; the page adds its own plumbing: the memory image's
    // file items after Start, and in place of the screen-reader submenu its three ways of sharing,
    // chosen on the first visit.
    const own_items = {
      start: [{label: own('saveram'), run: saveramfile}, {label: own('loadram'), run: () => $('ramfile').click()}],
    };
    const relabel = {sapi5: own('browservoice')};
    const menus = [];
    for (const menu of state.menu.menus || []) {
      if (menu.submenu) {
        const settings = menus[menus.length - 1];
        settings.items.push(
          ...ways.map((name, way) =>
            ({label: own(name), radio: true, checked: sharing === way, run: () => setsharing(way)})));
        continue;
      }
      const items = [];
      for (const item of menu.items) {
        if (!item.visible) continue;
        const entry = {label: relabel[item.name] || item.text, keys: item.keys[0], disabled: !item.enabled,
          run: () => command(item.name)};
        if (item.kind !== 'plain') entry.checked = item.checked;
        items.push(entry, ...(own_items[item.name] || []));
      }
      menus.push({title: menu.title, items});
    }
    const bar = $('menubar');
    const open = bar.querySelector('[aria-expanded=true]');
    const openindex = open ? [...bar.children].indexOf(open.parentElement) : -1;
    bar.textContent = '';
    menus.forEach((menu, i) => {
      const holder = document.createElement('div');
      const top = document.createElement('button');
      top.type = 'button';
      top.setAttribute('role', 'menuitem');
      top.setAttribute('aria-haspopup', 'menu');
      top.setAttribute('aria-expanded', 'false');
      top.tabIndex = i === 0 ? 0 : -1;
      top.textContent = plain(menu.title);
      const list = document.createElement('div');
      list.setAttribute('role', 'menu');
      list.setAttribute('aria-label', plain(menu.title));
      list.hidden = true;
      for (const item of menu.items) {
        const entry = document.createElement('button');
        entry.type = 'button';
        entry.tabIndex = -1;
        entry.setAttribute('role', item.radio ? 'menuitemradio' : 'checked' in item ? 'menuitemcheckbox' : 'menuitem');
        if ('checked' in item) entry.setAttribute('aria-checked', String(!!item.checked));
        if (item.disabled) entry.setAttribute('aria-disabled', 'true');
        entry.append(plain(item.label));
        if (item.keys) {
          entry.setAttribute('aria-keyshortcuts', item.keys.replace('++', '+Plus'));
          const keys = document.createElement('span');
          keys.className = 'shortcut';
          keys.setAttribute('aria-hidden', 'true');
          keys.textContent = item.keys;
          entry.append(keys);
        }
        entry.addEventListener('click', () => {
          if (item.disabled || (coremodal() && !closing())) return;
          closemenus(true);
          item.run();
        });
        list.append(entry);
      }
      top.addEventListener('click', () => (list.hidden ? openmenu(i, true) : closemenus(false)));
      holder.append(top, list);
      bar.append(holder);
    });
    if (openindex >= 0) openmenu(openindex, false);
  }

  function openmenu(i, focusfirst) {
    closemenus(false);
    const holder = $('menubar').children[i];
    const top = holder.firstElementChild;
    const list = holder.lastElementChild;
    [...$('menubar').children].forEach((h, j) => { h.firstElementChild.tabIndex = j === i ? 0 : -1; });
    top.setAttribute('aria-expanded', 'true');
    list.hidden = false;
    if (focusfirst) list.firstElementChild.focus();
  }

  function closemenus(backtodevice) {
    for (const holder of $('menubar').children) {
      holder.firstElementChild.setAttribute('aria-expanded', 'false');
      holder.lastElementChild.hidden = true;
    }
    if (backtodevice) restorefocus();
  }

  function menukey(e) {
    const bar = $('menubar');
    const holders = [...bar.children];
    const holder = e.target.closest('#menubar > div');
    if (!holder) return false;
    const i = holders.indexOf(holder);
    const intop = e.target === holder.firstElementChild;
    const items = [...holder.lastElementChild.children];
    const k = e.key;
    if (k === 'Escape') {
      if (intop) closemenus(true);
      else { closemenus(false); holder.firstElementChild.focus(); }
    } else if (k === 'ArrowRight' || k === 'ArrowLeft') {
      const next = (i + (k === 'ArrowRight' ? 1 : holders.length - 1)) % holders.length;
      if (intop) { holders[i].firstElementChild.tabIndex = -1; holders[next].firstElementChild.tabIndex = 0; holders[next].firstElementChild.focus(); }
      else openmenu(next, true);
    } else if (k === 'ArrowDown' || k === 'ArrowUp') {
      if (intop) openmenu(i, true);
      else {
        const at = items.indexOf(e.target);
        items[(at + (k === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
      }
    } else if (k === 'Home' && !intop) items[0].focus();
    else if (k === 'End' && !intop) items[items.length - 1].focus();
    else if (k === 'Enter' || k === ' ') {
      if (intop) openmenu(i, true);
      else e.target.click();
    } else if (k === 'Tab') {
      closemenus(false);
      return false;
    } else return true;  // other keys do nothing in the menu
    e.preventDefault();
    return true;
  }

  // --- The page's own commands ------------------------------------------------------------------
  // A browser that kept the contrast and a larger zoom under keys of their own has them carried
  // over once into the core's settings, through the menu's items.
  function carrylook(high) {
    const kept = store.get('contrast'), steps = Number(store.get('zoom')) || 0;
    if (kept === null && !steps) return;
    try { localStorage.removeItem('vandrel.contrast'); localStorage.removeItem('vandrel.zoom'); } catch { /* storage off */ }
    // Once the core's call that told the look has returned and no box of the start is open; the
    // old steps were of 15 %.
    if (kept === '1' && !high) state.deferred.push('contrast');
    for (let i = 0; i < Math.round(steps * Math.log(1.15) / Math.log(1.25)); ++i) state.deferred.push('zoomin');
    setTimeout(rundeferred);
  }

  function choosesharing(way) {
    sharing = way;
    store.set('sharing', String(way));
  }

  function setsharing(way) {
    choosesharing(way);
    applysharing();
    call('vandrel_sharing', way);
    buildmenu();
  }

  // The talking windows are kept from the screen reader while the page speaks itself; when the
  // screen reader reads everything, the screen is a document it may read.
  function applysharing() {
    $('screen').setAttribute('aria-hidden', readerspeaks() ? 'false' : 'true');
    talkingwindow($('entry'), !readerspeaks());
    talkingwindow($('review'), !readerspeaks());
    $('said').hidden = !readerspeaks();
    $('reviewsaid').hidden = !readerspeaks();
  }

  function saveramfile() {
    keepram();
    const bytes = store.ram() || new Uint8Array(65536);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'ram.dat';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // The core takes the image or says why not; the page keeps what it took.
  async function loadramfile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!player || state.ended) return;
    const m = player.module;
    const at = m._malloc(Math.max(1, bytes.length));
    m.HEAPU8.set(bytes, at);
    const taken = call('vandrel_loadram', at, bytes.length);
    m._free(at);
    if (taken) keepram();
  }

  // The device does not speak its boxes: in every way of sharing, the screen reader reads them.
  function showbox(title, message) {
    state.focusback = document.activeElement;
    $('box-title').textContent = title;
    $('box-text').textContent = message;
    $('box-ok').textContent = plain(text(7)) || 'OK';
    show($('box'));
    $('box-ok').focus();
  }

  // A window that talks by itself is hidden from the screen reader and takes no focus.
  function talkingwindow(element, talking) {
    if (talking) element.setAttribute('aria-hidden', 'true');
    else element.removeAttribute('aria-hidden');
    for (const control of element.querySelectorAll('input, textarea, button')) control.tabIndex = talking ? -1 : 0;
  }

  // A box of the page's own, answered as the core's are.
  function pagebox(message) {
    $('box').dataset.own = '1';
    showbox(plain(text(1)) || 'Vandrel', message);
  }

  function answerbox() {
    if ($('box').dataset.own) {
      delete $('box').dataset.own;
      closewindow($('box'));
    } else {
      // Hidden at once, so that the next key already goes where the box leaves the focus; it
      // counts as open until the core has closed it.
      closewindow($('box'));
      call('vandrel_boxanswered');
    }
  }

  function about() {
    pagebox(`${plain(text(1))}, ${plain(text(37))} ${window.vandrelVersion || ''}`.trim());
  }

  // --- Keys ---------------------------------------------------------------------------------------
  const named = {Enter: 'Enter', Escape: 'Escape', Backspace: 'Backspace', Delete: 'Delete', ' ': 'Space',
    ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End'};
  const chordkeys = new Set(['KeyF', 'KeyD', 'KeyS', 'KeyJ', 'KeyK', 'KeyL']);
  // What each key down sent, so that its release goes to the device the same.
  const down = new Map();

  const functionkey = (key) => /^F([1-9]|1[0-2])$/.test(key);
  function keyname(e) {
    if (named[e.key] || functionkey(e.key)) {
      const prefix = (e.ctrlKey ? 'Ctrl+' : '') + (e.altKey ? 'Alt+' : '') + (e.shiftKey ? 'Shift+' : '');
      return {name: prefix + (named[e.key] || e.key), typed: 0};
    }
    if ([...e.key].length !== 1) return null;
    if (e.ctrlKey || e.altKey) {
      const base = /^Key([A-Z])$/.exec(e.code);
      const letter = base ? base[1].toLowerCase() : e.key.toLowerCase();
      return {name: (e.ctrlKey ? 'Ctrl+' : '') + (e.altKey ? 'Alt+' : '') + letter, typed: 0};
    }
    return {name: e.key, typed: 1};
  }

  function onkeydown(e) {
    if (shown($('firstvisit'))) return;
    if (shown($('box'))) {
      if (['Enter', 'Escape', ' '].includes(e.key)) { e.preventDefault(); answerbox(); }
      else if (e.key !== 'Tab') e.preventDefault();
      return;
    }
    if (e.target.closest && e.target.closest('#menubar')) { menukey(e); return; }
    if (shown($('settings'))) {
      if (e.key === 'Escape') { e.preventDefault(); answersettings(false); }
      else if (e.key === 'Enter' && e.target.tagName !== 'BUTTON') { e.preventDefault(); answersettings(true); }
      return;
    }
    if (state.ended) return;
    // Alt pressed and released alone opens the menu, as F10 does.
    state.altalone = e.key === 'Alt' && !e.repeat;
    if (e.key === 'Alt') return;
    if (e.key === 'F10' && (!coremodal() || closing())) {
      e.preventDefault();
      openmenubar();
      return;
    }
    if (e.key === 'Tab') return;
    // The screen reader's own text field edits by itself; its Enter hands the text over first.
    // The function keys go to the device as in the other mode, not to the browser (F10 would
    // open the browser's own menu).
    const ownfield = readerspeaks() && e.target === $('entry-input');
    if (ownfield && !['Enter', 'Escape', 'ArrowUp', 'ArrowDown'].includes(e.key) && !functionkey(e.key)) return;
    if (ownfield && e.key === 'Enter') call('vandrel_entrytext', $('entry-input').value);
    if (e.repeat && menuitem('braille').checked && chordkeys.has(e.code)) { e.preventDefault(); return; }
    const k = keyname(e);
    if (!k) return;
    e.preventDefault();
    down.set(e.code, k);
    call('vandrel_key', k.name, k.typed, 1);
  }

  function openmenubar() {
    state.focusback = document.activeElement;
    $('menubar').firstElementChild.firstElementChild.focus();
  }

  function onkeyup(e) {
    if (e.key === 'Alt' && state.altalone && (!coremodal() || closing()) && !shown($('firstvisit'))) {
      state.altalone = false;
      e.preventDefault();
      openmenubar();
      return;
    }
    const k = down.get(e.code);
    if (!k) return;
    down.delete(e.code);
    call('vandrel_key', k.name, k.typed, 0);
  }

  // A key pressed and released at once: what a touch screen's keyboard and buttons give.
  function presskey(name, typed) {
    call('vandrel_key', name, typed, 1);
    call('vandrel_key', name, typed, 0);
  }

  // --- Touch screens --------------------------------------------------------------------------------
  // Text that comes without keys (a touch screen's keyboard, dictation, an input method) goes to
  // the device as the keys that type it, and the field keeps showing the device's own text. The
  // screen reader's own entry field edits by itself.
  const devicefield = (field) => [$('keys'), $('review-input')].includes(field) ||
    (field === $('entry-input') && !readerspeaks());
  function typetext(kind, data) {
    if (kind === 'insertLineBreak' || kind === 'insertParagraph') presskey('Enter', 0);
    else if (kind === 'deleteContentForward') presskey('Delete', 0);
    else if (kind.startsWith('delete')) presskey('Backspace', 0);
    else for (const ch of data || '') presskey(ch, 1);
  }
  // The keys' field holds one blank, selected: a selection has no caret to blink, so a page that
  // waits costs what an empty one does.
  function keysidle() {
    const field = $('keys');
    if (field.value !== ' ') field.value = ' ';
    field.setSelectionRange(0, 1);
  }
  $('keys').addEventListener('focus', keysidle);
  function afterinput(field) {
    if (field === $('keys')) {
      const typed = field.value;
      keysidle();
      typetext('insertText', typed === ' ' ? ' ' : typed.replace(/^ /, ''));
    } else if (field === $('entry-input')) {
      call('vandrel_entrytext', field.value);
    }
  }
  document.addEventListener('beforeinput', (e) => {
    if (!devicefield(e.target) || !e.cancelable || e.isComposing || state.ended) return;
    e.preventDefault();
    typetext(e.inputType, e.data);
  }, true);
  // An input method's composed text arrives once it is finished.
  document.addEventListener('compositionend', (e) => {
    if (!devicefield(e.target) || state.ended) return;
    typetext('insertText', e.data);
    if (e.target === $('keys')) keysidle();
  }, true);
  // A change that could not be held back (a browser without cancelable input events): the field
  // is handed over as it stands.
  document.addEventListener('input', (e) => {
    if (devicefield(e.target) && !e.isComposing && !state.ended) afterinput(e.target);
  }, true);

  // The row of keys for a touch screen: shown once the screen is touched or where touch is the
  // pointer; a press leaves the focus (and the on-screen keyboard) in the field.
  function showtouchkeys() {
    document.body.classList.add('touch');
    $('touchpanel').hidden = false;
    showbraillezones();
  }
  // The page keeps room below for the panel, so that nothing stays under it.
  if (window.ResizeObserver)
    new ResizeObserver(() => { $('page').style.paddingBottom = `${$('touchpanel').offsetHeight}px`; }).observe($('touchpanel'));

  // Six-dot braille on a touch screen, while the braille keyboard is on: each finger on a zone
  // holds its dot's key (F D S J K L) until it lifts, and the device takes the chord once all are
  // up, as from the keyboard. The zones take the touches whole (no scrolling or zooming there).
  function showbraillezones() {
    $('brailletouch').hidden = $('touchpanel').hidden || !menuitem('braille').checked;
  }
  const fingers = new Map();
  for (const zone of $('brailletouch').children) {
    zone.textContent = zone.dataset.dot;
    zone.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      if (fingers.has(e.pointerId) || !player || state.ended) return;
      fingers.set(e.pointerId, zone);
      if (zone.setPointerCapture) zone.setPointerCapture(e.pointerId);
      zone.classList.add('down');
      call('vandrel_key', zone.dataset.key, 1, 1);
    });
  }
  function lift(e) {
    const zone = fingers.get(e.pointerId);
    if (!zone) return;
    fingers.delete(e.pointerId);
    zone.classList.remove('down');
    call('vandrel_key', zone.dataset.key, 1, 0);
  }
  $('brailletouch').addEventListener('pointerup', lift);
  $('brailletouch').addEventListener('pointercancel', lift);
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) showtouchkeys();
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') showtouchkeys(); }, true);
  for (const button of $('touchkeys').children) {
    button.addEventListener('pointerdown', (e) => e.preventDefault());
    button.addEventListener('click', () => {
      const key = button.dataset.key;
      if (shown($('box'))) {
        if (key === 'Enter' || key === 'Escape') answerbox();
      } else if (key === 'F10') {
        if (!coremodal() || closing()) openmenubar();
      } else if (player && !state.ended && !shown($('settings'))) {
        presskey(key, 0);
      }
    });
  }
  function labeltouchkeys() {
    $('keys').setAttribute('aria-label', own('touchkeys'));
    $('touchkeys').setAttribute('aria-label', own('touchkeys'));
    $('brailletouch').setAttribute('aria-label', own('braillezones'));
    for (const zone of $('brailletouch').children) zone.setAttribute('aria-label', `${own('dot')} ${zone.dataset.dot}`);
    for (const button of $('touchkeys').children) button.setAttribute('aria-label', own(button.dataset.text));
  }

  // --- Start ----------------------------------------------------------------------------------------
  async function startplayer() {
    store.claim();
    const files = {};
    const ram = store.ram();
    if (ram) files['/vandrel/ram.dat'] = ram;
    const position = store.position();
    if (position) files['/vandrel/position.pos'] = position;
    const settings = store.settingsfile();
    if (settings) files['/vandrel/vandrel.ini'] = settings;
    const started = await vandrelModule.start([], files, {vandrelView: view, vandrelSpeak: speak, vandrelSpeech: speech,
      vandrelStarted: (module) => { player = {module}; }});
    player = started;
    player.exited.then(() => {
      syncstorage();
      state.ended = true;
      document.title = `${document.title} – ${own('ended')}`;
      $('said').hidden = false;
      $('said').textContent = own('ended');
      $('device').setAttribute('aria-label', own('ended'));
      $('keys').setAttribute('aria-label', own('ended'));
    });
    call('vandrel_sharing', sharing);
  }

  function firstvisit() {
    return new Promise((resolve) => {
      $('firstvisit-title').textContent = own('welcome');
      $('firstvisit-question').textContent = own('question');
      for (const name of ways) $(`firstvisit-${name}`).textContent = own(name);
      document.documentElement.lang = langcodes[language];
      $('firstvisit').hidden = false;
      // Buttons, not a group of choices and a button: a screen reader still reading the page
      // moves to the next with its own Down and presses it with Enter, and the question is heard
      // with the first as its description.
      $('firstvisit-self').focus();
      let chosen = false;
      ways.forEach((name, way) => $(`firstvisit-${name}`).addEventListener('click', () => {
        if (chosen) return;
        chosen = true;
        choosesharing(way);
        resolve();
      }));
    });
  }

  // A line of the page's own about the browser, where a screen reader hears it; null hides it.
  function notice(text) {
    $('notice').textContent = text || '';
    $('notice').hidden = !text;
  }

  // One tab of the browser plays at a time, as the memory and the settings are one: a second tab
  // says so and starts once the first has closed. Resolves when this tab may start.
  function onlytab() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((resolve) => {
      // The lock is held while the tab lives.
      const hold = () => {
        notice(null);
        resolve();
        return new Promise(() => {});
      };
      navigator.locks.request('vandrel-player', {ifAvailable: true}, (lock) => {
        if (lock) return hold();
        notice(own('othertab'));
        document.title = `Vandrel – ${own('othertab')}`;
        return navigator.locks.request('vandrel-player', hold);
      });
    });
  }

  async function main() {
    // The page is there as soon as its own texts are; the module and its data files (a megabyte
    // and more) load once it has been drawn, while the first visit asks.
    owntexts = await fetch('texts.json').then((r) => r.json());
    await onlytab();
    const visit = store.get('sharing') === null ? firstvisit() : null;
    await new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn)));
    const loading = vandrelModule.load();
    loading.catch(() => {});
    if (visit) await visit;
    applysharing();
    $('page').hidden = false;
    labeltouchkeys();
    closewindow($('firstvisit'));
    await loading;
    await voiceslisted;
    await startplayer();
  }

  // The browser lists its voices a moment after the page loads (a speech service may take
  // seconds): the player starts once the browser has said its list, or after five seconds without
  // a word from it, so that it reports no voice only when there is none. The wait begins with the
  // page, beside the module's loading.
  function voicesready() {
    if (typeof speechSynthesis === 'undefined') return Promise.resolve();
    return new Promise((resolve) => {
      if (speechSynthesis.getVoices().length) return resolve();
      setTimeout(resolve, 5000);
      speechSynthesis.addEventListener('voiceschanged', resolve, {once: true});
    });
  }
  const voiceslisted = voicesready();

  document.addEventListener('keydown', onkeydown, true);
  document.addEventListener('keyup', onkeyup, true);
  $('box-ok').addEventListener('click', answerbox);
  $('settings-ok').addEventListener('click', () => answersettings(true));
  for (const id of ['settings-ok', 'settings-cancel'])
    $(id).addEventListener('focus', () => { if (state.dialog && state.dialog.kind === 'voices') voicefocus(4, $(id).textContent); });
  $('settings-cancel').addEventListener('click', () => answersettings(false));
  $('ramfile').addEventListener('change', () => {
    const file = $('ramfile').files[0];
    $('ramfile').value = '';
    if (file) loadramfile(file);
  });
  // The memory of a run in progress is kept when the tab is hidden or closed.
  document.addEventListener('visibilitychange', () => { if (document.hidden && state.menu.running) keepram(); });
  window.addEventListener('pagehide', () => { if (state.menu.running) keepram(); syncstorage(); });
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => { /* offline use is a bonus */ });

  window.vandrel = {
    // Asked for, it loads the module (the page itself loads it once it has been drawn).
    get ready() { return vandrelModule.load().then(() => true); },
    runScript: (script, options) => vandrelModule.runScript(script, options),
    // The page's speech output, for a check that listens to it.
    speech,
    ram: () => {
      const held = memory();
      return held ? held.slice() : store.ram() || new Uint8Array(65536);
    },
  };
  // A page that cannot start says why, where a screen reader hears it.
  main().catch((error) => {
    const said = document.createElement('p');
    said.setAttribute('role', 'alert');
    said.textContent = `Vandrel: ${error && error.message ? error.message : error}`;
    document.body.prepend(said);
  });
})();
