// The worker's own part: a second core, started from the script before this one, answering the
// page's requests (worker-bridge.js) with coreCalls (core.js).
const started = (typeof TalvernixCoreSimd === 'function' ? TalvernixCoreSimd : TalvernixCore)()
    .then((module) => coreCalls(module));

self.onmessage = (event) => {
  const { id, name, args } = event.data;
  started.then((calls) => {
    if (typeof calls[name] !== 'function') throw new Error(`no call ${name}`);
    self.postMessage({ id, answer: calls[name](...args) });
  }).catch((error) => self.postMessage({ id, error: String(error && error.message || error) }));
};
