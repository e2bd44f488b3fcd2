// SPDX-License-Identifier: GPL-3.0-or-later
// eSpeak NG in a worker of the page: synthesising a sentence takes a good part of a tenth of a
// second, which the page's thread must not wait for. Each text comes back as chunks of 16-bit
// samples as eSpeak NG makes them, then a message that it is done.
import createEspeak from './espeak-ng.js';

const engine = createEspeak().then((m) => new m.eSpeakNGWorker());
let voice = '';

self.onmessage = async (event) => {
  const {id, text, voice: wanted, speed, pitch} = event.data;
  const espeak = await engine;
  if (wanted !== voice) {
    espeak.set_voice(wanted);
    voice = wanted;
  }
  espeak.set_rate(speed);
  espeak.set_pitch(pitch);
  const rate = espeak.get_samplerate();
  espeak.synthesize(text, (samples) => {
    if (samples.length) self.postMessage({id, rate, samples}, [samples.buffer]);
    return false;
  });
  self.postMessage({id, done: true});
};
