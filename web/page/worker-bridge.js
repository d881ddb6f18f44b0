// --- A second core in a Web Worker, for work too long for the page's thread ---

// The worker's script is the core's script (the build the page runs) followed by the worker's
// own part (web/page/worker.js, with core.js); both stand in the page as texts, so the worker
// is started from the page's one file without a request.
function workerScript() {
  const coreScript = $(window.talvernixPage.core === 'simd' ? 'core-simd' : 'core-plain');
  return new Blob([coreScript.textContent, '\n', $('worker-script').textContent],
                  { type: 'text/javascript' });
}

// A worker with a core of its own, answering one request at a time in order: call(name, args)
// runs coreCalls(...)[name](...args) there and resolves to the answer.
class CoreWorker {
  constructor() {
    const url = URL.createObjectURL(workerScript());
    this.worker = new Worker(url);
    URL.revokeObjectURL(url);
    this.waiting = new Map();
    this.next = 1;
    this.worker.onmessage = (event) => {
      const { id, answer, error } = event.data;
      const request = this.waiting.get(id);
      if (!request) return;
      this.waiting.delete(id);
      if (error === undefined) request.resolve(answer); else request.reject(new Error(error));
    };
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.fail(event.message || 'the worker stopped');
    };
  }

  call(name, args = []) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ id, name, args });
    });
  }

  fail(message) {
    for (const request of this.waiting.values()) request.reject(new Error(message));
    this.waiting.clear();
  }

  stop() {
    this.worker.terminate();
    this.fail('the worker was stopped');
  }
}
