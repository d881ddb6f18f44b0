// --- A second core in a Web Worker, for work too long for the page's thread ---

// The worker's script is the core's script (the build the page runs) followed by the worker's
// own part (web/page/worker.js, with core.js); both stand in the page as texts, so the worker
// is started from the page's one file without a request. It is made once and kept for every
// worker the page starts.
let workerUrl = null;

function workerScript() {
  if (workerUrl) return workerUrl;
  const coreScript = $(window.talvernixPage.core === 'simd' ? 'core-simd' : 'core-plain');
  workerUrl = URL.createObjectURL(new Blob([coreScript.textContent, '\n',
                                            $('worker-script').textContent],
                                           { type: 'text/javascript' }));
  return workerUrl;
}

// A worker with a core of its own, answering one request at a time in order: call(name, args)
// runs coreCalls(...)[name](...args) there and resolves to the answer.
class CoreWorker {
  constructor() {
    this.worker = new Worker(workerScript());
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
    if (this.failed) return Promise.reject(new Error(this.failed));
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ id, name, args });
    });
  }

  fail(message) {
    this.failed = message;
    for (const request of this.waiting.values()) request.reject(new Error(message));
    this.waiting.clear();
  }

  stop() {
    this.worker.terminate();
    this.fail('the worker was stopped');
  }
}

// The chances' blocks played out over workers, one range of blocks each: as many workers as the
// browser has cores besides the page's own (at least one, at most one a block), kept for the
// next request. The blocks have streams of their own, so any split gives the same figures.
class ChanceWorkers {
  constructor(blocks) {
    this.blocks = blocks;
    const cores = navigator.hardwareConcurrency || 2;
    this.slots = Array.from({ length: Math.min(blocks, Math.max(1, cores - 1)) },
                            () => ({ worker: new CoreWorker(), busy: false }));
  }

  // A worker still busy with an earlier request is stopped for a fresh one: its work is for a
  // state no longer on show.
  stopBusy() {
    for (const slot of this.slots) {
      if (!slot.busy) continue;
      slot.worker.stop();
      slot.worker = new CoreWorker();
      slot.busy = false;
    }
  }

  // The request's tallies, one part a worker in block order.
  play(request) {
    this.stopBusy();
    const count = this.slots.length;
    return Promise.all(this.slots.map((slot, i) => this.call(slot, 'chancePlay', [
      request, Math.floor(this.blocks * i / count), Math.floor(this.blocks * (i + 1) / count)])));
  }

  call(slot, name, args) {
    const { worker } = slot;
    slot.busy = true;
    const done = () => { if (slot.worker === worker) slot.busy = false; };
    const answer = worker.call(name, args);
    answer.then(done, done);
    return answer;
  }

  stop() {
    for (const slot of this.slots) slot.worker.stop();
  }
}
