// The worker's own part: a second core, started from the script before this one, answering the
// page's requests (worker-bridge.js) with coreCalls (core.js).
const started = (typeof TalvernixCoreSimd === 'function' ? TalvernixCoreSimd : TalvernixCore)()
    .then((module) => coreCalls(module));

self.onmessage = (event) => {
  const { id, name, args } = event.data;
  started.then((calls) => {
    if (typeof calls[name] !== 'function') throw new Error(`no call ${name}`);
    const answer = calls[name](...args);
    // Bytes are handed over, not copied.
    self.postMessage({ id, answer }, answer instanceof Uint8Array ? [answer.buffer] : []);
  }).catch((error) => self.postMessage({ id, error: String(error && error.message || error) }));
};
