// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speech output: texts go to eSpeak NG in a worker, and the samples that come back are
// scheduled back to back on the page's own Web Audio output. The core hears, in order, when a
// text's first samples are scheduled, when the text is synthesised, and when all is heard. An
// output that does not play (no sound device, a context the browser keeps suspended) counts a text
// as heard once its time has passed, so that the game goes on; silent() hears of it once.
'use strict';

function vandrelSpeechOutput(report, silent = () => {}) {
  let worker = null;
  let context = null;
  let gain = null;
  // Texts sent and not yet heard to their end, oldest first; the end of the scheduled samples.
  let pending = [];
  let nodes = new Set();
  let scheduledend = 0;
  let stalled = false;

  function start() {
    if (!worker) {
      worker = new Worker('speechworker.js', {type: 'module'});
      worker.onmessage = (event) => arrived(event.data);
    }
    if (!context) {
      // The smallest buffer the output allows: an echo is heard as soon as it can be.
      context = new AudioContext({latencyHint: 0});
      gain = context.createGain();
      gain.connect(context.destination);
    }
  }

  function arrived({id, rate, samples, done}) {
    const text = pending.find((t) => t.id === id);
    if (!text) return;  // reset meanwhile
    if (done) {
      text.synthesised = true;
      report(id, 1);
      drainedcheck();
      return;
    }
    const buffer = context.createBuffer(1, samples.length, rate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const node = context.createBufferSource();
    node.buffer = buffer;
    const level = context.createGain();
    level.gain.value = text.gain;
    node.connect(level).connect(gain);
    const at = Math.max(context.currentTime, scheduledend);
    node.start(at);
    scheduledend = at + buffer.duration;
    nodes.add(node);
    const ended = () => {
      if (!nodes.delete(node)) return;
      drainedcheck();
    };
    node.onended = ended;
    // The buffer's time on the clock of the page, and a moment for the output to wake.
    const due = (at - context.currentTime + buffer.duration) * 1000 + 500;
    setTimeout(() => {
      if (!nodes.has(node) || (context.state === 'running' && context.currentTime >= at + buffer.duration)) return;
      if (!stalled) silent();
      stalled = true;
      ended();
    }, due);
    if (!text.started) {
      text.started = true;
      report(id, 0);
    }
  }

  // Everything synthesised has been heard: the audio has stopped.
  function drainedcheck() {
    if (!pending.length || nodes.size || !pending.every((t) => t.synthesised)) return;
    const last = pending[pending.length - 1];
    pending = [];
    // The next text starts when it arrives: on an output that does not play, the clock stands still.
    scheduledend = 0;
    report(last.id, 2);
  }

  return {
    speak(id, text, voice, speed, pitch, level) {
      start();
      pending.push({id, gain: level, started: false, synthesised: false});
      worker.postMessage({id, text, voice, speed, pitch});
    },
    reset() {
      pending = [];
      for (const node of nodes) {
        node.onended = null;
        node.stop();
      }
      nodes = new Set();
      scheduledend = 0;
    },
    // The output's context, for whoever wants to hear what it plays.
    context: () => context,
  };
}
