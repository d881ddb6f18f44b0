// The browser page's speed, in one run: the core's parse + rank + all views in WebAssembly
// against the native Season_bench and Views_bench, then the page in headless chromium, opened
// with the sample season in its storage (to the first table painted) and switching views.
// With --page-only, the page part alone, of one page or of several measured in turns (a
// round of every switch each), so that builds compared see the same load on a shared machine.
//
// usage (bench/README.md): node bench/web_bench.mjs NATIVE_BENCH_DIR WASM_BENCH_JS PAGE SAMPLE
//                          node bench/web_bench.mjs --page-only SAMPLE PAGE [PAGE...]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const puppeteer = require(path.resolve(path.dirname(new URL(import.meta.url).pathname),
                                       '../tests/web/node_modules/puppeteer-core'));

const pageOnly = process.argv[2] === '--page-only';
const [nativeDir, wasmJs, samplePath, pagePaths] = pageOnly
  ? [null, null, process.argv[3], process.argv.slice(4)]
  : [process.argv[2], process.argv[3], process.argv[5], process.argv.slice(4, 5)];
if (!samplePath || pagePaths.length === 0) {
  console.error('usage: node bench/web_bench.mjs NATIVE_BENCH_DIR WASM_BENCH_JS PAGE SAMPLE\n' +
                '       node bench/web_bench.mjs --page-only SAMPLE PAGE [PAGE...]');
  process.exit(2);
}
const repetitions = 7;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// --- The core: native (Google Benchmark's CPU time) and WebAssembly (the process's CPU time).

// The median CPU time of each benchmark the filter selects, by name (a benchmark that counts
// every thread's time, as the views' does for the chances' simulation, under its plain name).
function nativeMicroseconds(program, filter) {
  const out = execFileSync(path.join(nativeDir, program), [
    `--benchmark_filter=${filter}`, `--benchmark_repetitions=${repetitions}`,
    '--benchmark_report_aggregates_only=true', '--benchmark_format=json'], { encoding: 'utf8' });
  const times = {};
  for (const run of JSON.parse(out).benchmarks.filter((b) => b.aggregate_name === 'median'))
    times[run.run_name.replace(/\/process_time$/, '')] = run.cpu_time * { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
  return times;
}

function cpuMicroseconds() {
  const u = process.cpuUsage();
  return u.user + u.system;
}

// Median over the repetitions of the CPU time of one call, each repetition at least 0.2 s.
function wasmMicroseconds(work) {
  work(1);
  let calls = 1;
  for (;;) {
    const start = cpuMicroseconds();
    work(calls);
    if (cpuMicroseconds() - start >= 2e5) break;
    calls *= 2;
  }
  const times = [];
  for (let r = 0; r < repetitions; ++r) {
    const start = cpuMicroseconds();
    work(calls);
    times.push((cpuMicroseconds() - start) / calls);
  }
  return median(times);
}

// The core's figures, or null with --page-only.
async function measureCore() {
  const WasmBench = require(path.resolve(wasmJs));
  const wasm = await WasmBench();
  const games = wasm.ccall('wasm_bench_open', 'number', ['string'], [samplePath]);
  if (games === 0) throw new Error(`${samplePath} cannot be read`);
  // The page parses a text it holds in memory: the native figure leaves the file read out too.
  const season = nativeMicroseconds('Season_bench', 'BM_LoadParseRankSample|BM_LoadSample');
  return {
    native: {
      parse: season.BM_LoadParseRankSample - season.BM_LoadSample,
      views: nativeMicroseconds('Views_bench', 'BM_ShowEveryView').BM_ShowEveryView,
    },
    wasm: {
      parse: wasmMicroseconds((n) => wasm._wasm_bench_parse_rank(n)),
      views: wasmMicroseconds((n) => wasm._wasm_bench_every_view(n)),
    },
  };
}
const core = pageOnly ? null : await measureCore();

// --- The page in headless chromium.

const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
              '--no-first-run', '--disable-gpu', '--disable-dev-shm-usage'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const stored = fs.readFileSync(samplePath).toString('latin1');

// The page on a desktop, and on a phone: 390x844 at 3x with touch, its CPU a quarter as fast
// (the DevTools protocol's throttling), where a view switch is to show the panel in sight within
// 50 ms.
const devices = {
  desktop: { label: '1400x1000', viewport: { width: 1400, height: 1000 }, throttle: 1, goal: '' },
  phone: {
    label: 'phone 390x844 3x, CPU 4x slower',
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    throttle: 4,
    goal: 'under 50 ms',
  },
};

// A browser of its own for each page and device, its storage holding the sample season.
async function openPage(pagePath, device) {
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args });
  const page = await browser.newPage();
  await page.setViewport(devices[device].viewport);
  const url = pathToFileURL(path.resolve(pagePath)).href;
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
  await page.evaluate((s) => {
    localStorage.clear();
    localStorage.setItem('talvernix.data', s);
  }, stored);
  if (devices[device].throttle > 1) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: devices[device].throttle });
  }
  return { pagePath, device, browser, page, url, firstTable: [], switches: [] };
}

// From the start of the page's navigation to the frame after its first table was painted.
async function openAgain(p) {
  await p.page.goto(p.url);
  await p.page.waitForFunction(() => window.talvernixPage && window.talvernixPage.timings.firstTable);
  return p.page.evaluate(() => window.talvernixPage.timings.firstTable);
}

// Every main-menu view of the category once, by its F-key or menu item: the page's work for
// the command (the core's build, its drawing and the canvases) and the time to the next frame,
// by the clock; and the CPU time of the page's main thread from the command to that frame, which
// a busy machine does not stretch.
async function switchRound(p, category) {
  const { page } = p;
  if (!p.cdp) {
    p.cdp = await page.createCDPSession();
    await p.cdp.send('Performance.enable');
    p.menu = await page.evaluate(() => window.talvernixPage.menu.filter((r) => r.place === 1));
  }
  const threadTime = async () =>
    (await p.cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ThreadTime').value * 1e3;
  if ((await page.$eval('#category', (e) => e.value)) !== category)
    await page.select('#category', category);
  for (const row of p.menu) {
    if (await page.$eval(`#view-menu [data-view="${row.code}"]`, (e) => e.disabled)) continue;
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const cpuBefore = await threadTime();
    const times = await page.evaluate(async (code, key) => {
      const start = performance.now();
      if (key)
        document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      else
        document.querySelector(`#view-menu [data-view="${code}"]`).click();
      const work = performance.now() - start;
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
      await frame();
      // Views 13 and 14 computed afresh show a note in this frame and the view after it: the
      // switch counts to the view's frame.
      if (document.body.classList.contains('busy')) {
        while (document.body.classList.contains('busy'))
          await new Promise((resolve) => setTimeout(resolve, 0));
        await frame();
      }
      return { work, frame: performance.now() - start };
    }, row.code, row.shortcut);
    const cpu = (await threadTime()) - cpuBefore;
    p.switches.push({ category, code: row.code, ...times, cpu });
  }
}

const pages = [];
for (const device of Object.keys(devices))
  for (const pagePath of pagePaths) pages.push(await openPage(pagePath, device));
for (let r = 0; r < repetitions + 1; ++r) {
  for (const p of pages) {
    const time = await openAgain(p);
    if (r > 0) p.firstTable.push(time);
  }
}
for (const category of ['1', '0']) {
  for (let r = 0; r < repetitions; ++r) {
    for (const p of pages) await switchRound(p, category);
  }
}
for (const p of pages) await p.browser.close();

// --- The figures.

const ms = (x) => `${x.toFixed(1)} ms`;
const us = (x) => `${x.toFixed(0)} us`;
console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}, ${os.cpus().length} CPUs`);
if (core) {
  const nativeTotal = core.native.parse + core.native.views;
  const wasmTotal = core.wasm.parse + core.wasm.views;
  console.log('| Measure | Native | WebAssembly | Ratio | Goal |');
  console.log('|---|---|---|---|---|');
  console.log(`| parse + rank (BM_LoadParseRankSample less BM_LoadSample) | ${us(core.native.parse)} | ${us(core.wasm.parse)} | ${(core.wasm.parse / core.native.parse).toFixed(2)} | |`);
  console.log(`| every view of both categories (BM_ShowEveryView) | ${us(core.native.views)} | ${us(core.wasm.views)} | ${(core.wasm.views / core.native.views).toFixed(2)} | |`);
  console.log(`| parse + rank + all views | ${us(nativeTotal)} | ${us(wasmTotal)} | ${(wasmTotal / nativeTotal).toFixed(2)} | within 2x |`);
}
for (const p of pages) {
  const { switches, firstTable } = p;
  const works = switches.map((s) => s.work);
  const frames = switches.map((s) => s.frame);
  const cpus = switches.map((s) => s.cpu);
  const byView = new Map();
  for (const s of switches) {
    const key = `${s.category === '0' ? 'J1' : 'J2J3'} ${s.code}`;
    byView.set(key, [...(byView.get(key) || []), s.cpu]);
  }
  const views = [...byView.entries()].map(([k, v]) => [k, median(v)]);
  const slowest = [...views].sort((a, b) => b[1] - a[1]);
  console.log('');
  if (pagePaths.length > 1) console.log(p.pagePath);
  const { label, goal } = devices[p.device];
  const desktop = p.device === 'desktop';
  console.log(`| Page (headless chromium, ${label}) | Median | Max | Goal |`);
  console.log('|---|---|---|---|');
  console.log(`| opening with the sample stored, to the first table painted | ${ms(median(firstTable))} | ${ms(Math.max(...firstTable))} | ${desktop ? 'under 300 ms' : ''} |`);
  console.log(`| view switch: the page's work (build, drawing, canvases) | ${ms(median(works))} | ${ms(Math.max(...works))} | |`);
  console.log(`| view switch: to the next frame, the panel in sight shown | ${ms(median(frames))} | ${ms(Math.max(...frames))} | ${goal} |`);
  console.log(`| view switch: main thread's CPU time to the next frame | ${ms(median(cpus))} | ${ms(Math.max(...cpus))} | ${desktop ? 'under 16 ms' : ''} |`);
  console.log(`slowest views (median CPU time): ${slowest.slice(0, 5).map(([k, v]) => `${k} ${ms(v)}`).join(', ')}`);
  console.log(`every view (median CPU time, ms): ${views.map(([k, v]) => `${k} ${v.toFixed(1)}`).join(', ')}`);
}
