'use strict';
window.vandrel = {
  ready: vandrelModule.load().then(() => true),
  runScript: (script, options) => vandrelModule.runScript(script, options),
};
