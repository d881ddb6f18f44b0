// --- Start ---

function firstPaint() {
  if (!state.hasGames) return;
  requestAnimationFrame(() => { timings.firstTable = performance.now(); });
}

// (func (result v128) i32.const 0 i8x16.splat): valid where the browser has WebAssembly SIMD.
const kSimdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1,
                                   0, 10, 8, 1, 6, 0, 65, 0, 253, 15, 11]);

// The core built with SIMD where the browser runs it; the same figures without, in more time.
function startCore() {
  const simd = WebAssembly.validate(kSimdProbe);
  window.talvernixPage.core = simd ? 'simd' : 'plain';
  return simd ? TalvernixCoreSimd() : TalvernixCore();
}

// A worker started on the first request, kept for the next.
let coreWorker = null;
window.talvernixPage.askWorker = (name, args) => {
  if (!coreWorker) coreWorker = new CoreWorker();
  return coreWorker.call(name, args);
};

function start() {
  startCore().then((module) => {
    core = coreCalls(module);
    menuRows = core.menu();
    window.talvernixPage.menu = menuRows;
    buildMenus();
    const settings = loadSettings();
    document.querySelector(`input[name="layout"][value="${settings.layout}"]`).checked = true;
    core.setCategory(settings.category);
    core.setMyClub(settings.myClub);
    loadStored();
    show();
    firstPaint();
    if (!state.hasGames) $('paste-panel').hidden = !isPhone();
    notice(state.messages);
    document.body.dataset.ready = 'true';
  }, () => notice(kText.coreFailed));
  wireEvents();
}

start();
