// SPDX-License-Identifier: GPL-3.0-or-later
// Put into the page before its scripts: whatever any audio context sends to its output is also
// heard by an analyser, and each context keeps how many loud samples it has seen and the loudest.
window.__heard = new Map();
const connect = AudioNode.prototype.connect;
AudioNode.prototype.connect = function (target, ...rest) {
  if (target instanceof AudioDestinationNode && !window.__heard.has(target.context)) {
    const ear = target.context.createAnalyser();
    ear.fftSize = 2048;
    const record = {peak: 0, loud: 0};
    window.__heard.set(target.context, record);
    const data = new Float32Array(ear.fftSize);
    setInterval(() => {
      ear.getFloatTimeDomainData(data);
      for (const v of data) {
        if (Math.abs(v) > 0.01) {
          record.loud++;
          record.peak = Math.max(record.peak, Math.abs(v));
        }
      }
    }, 20);
    target.context.__ear = ear;
  }
  if (target instanceof AudioDestinationNode) connect.call(this, target.context.__ear);
  return connect.call(this, target, ...rest);
};
