// --- Showing the season ---

const kPhoneWidth = 700;
// A phone or a tablet: a narrow screen or a finger for a pointer, as the page's style says.
const touchQuery = window.matchMedia(`(max-width: ${kPhoneWidth}px), (pointer: coarse)`);

function layout() {
  return document.querySelector('input[name="layout"]:checked').value;
}

function isPhone() {
  return window.innerWidth <= kPhoneWidth;
}

function isTouch() {
  return touchQuery.matches;
}

// Builds the view on show and shows it. The chances a view waits for are played out in workers
// meanwhile, and the view shows "計算中…" until they are in; settled (and where workers cannot
// start), the build plays them out here first.
function show(settle = chanceWorkers === false) {
  const started = performance.now();
  if (settle) core.build(); else core.buildWaiting();
  timings.build = performance.now() - started;
  timings.paint = 0;
  timings.replay = 0;
  state = core.state();
  showControls();
  showPanels();
  timings.show = performance.now() - started;
  askChances();
}

// Playing the season out 40,000 times here is a moment on a PC, longer on a phone: the page
// says so first, and then builds and shows the view. With workers, it shows at once.
function showAnnounced(then = () => {}, settle = chanceWorkers === false) {
  if (!settle || !core.buildSimulates()) {
    show();
    then();
    return;
  }
  document.body.classList.add('busy');
  statusNote(kText.simulating);
  requestAnimationFrame(() => setTimeout(() => {
    show(true);
    then();
  }, 0));
}

// --- The chances, played out in workers ---

// The workers (worker-bridge.js), started for the first request; false where the browser cannot
// start them.
let chanceWorkers = null;
// Every request handed out has a generation of its own: only the last one's parts are added up
// (the core checks no more than their sizes) and only its answer is taken.
let chanceGeneration = 0;
// The request under way: { generation, request, answer (a promise of the answer's bytes) }.
let chanceWork = null;

const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

function startChanceWorkers() {
  if (chanceWorkers !== null) return chanceWorkers;
  try {
    chanceWorkers = new ChanceWorkers(core.chanceBlocks());
  } catch (error) {
    chanceWorkers = false;
  }
  return chanceWorkers;
}

// The chances the view on show waits for go to the workers; any other request before it is
// superseded, and the workers still busy with it stop. The same request under way already (a
// command that left the chances as they were) goes on for this one.
function askChances() {
  const request = core.chanceRequest();
  const earlier = chanceWork;
  const generation = ++chanceGeneration;
  chanceWork = request.length > 0 ? { generation, request } : null;
  document.body.classList.toggle('busy', chanceWork !== null);
  if (!chanceWork) {
    if (earlier && chanceWorkers) chanceWorkers.stopBusy();
    return;
  }
  statusNote(kText.simulating);
  if (!startChanceWorkers()) {
    chanceWork = null;
    showAnnounced(() => notice(state.messages));
    return;
  }
  const work = chanceWork;
  work.answer = earlier && sameBytes(request, earlier.request) ? earlier.answer : answerOf(request);
  timings.chancesAsked = performance.now();
  work.answer.then(() => {
    if (work.generation !== chanceGeneration) return;
    chanceWork = null;
    timings.chancesMade = performance.now();
    if (core.chanceSettle() !== 1) {
      showAnnounced(() => notice(state.messages), true);
      return;
    }
    // Shown in a task of its own: the page answers anything waiting first.
    setTimeout(() => { if (generation === chanceGeneration) showChances(); }, 0);
  }, () => {
    // A worker that stopped on its own (not superseded): the page plays the chances out itself.
    if (work.generation !== chanceGeneration) return;
    chanceWork = null;
    chanceWorkers.stop();
    chanceWorkers = false;
    showAnnounced(() => notice(state.messages));
  });
}

// The workers play the blocks out and the page's core adds their tallies up (the request on
// show is this one's while its work is under way); the figures are then made from them.
function answerOf(request) {
  const answer = chanceWorkers.play(request).then((parts) => {
    if (!chanceWork || chanceWork.answer !== answer) throw new Error('superseded');
    timings.chancesIn = performance.now();
    if (!parts.every((part) => core.chanceTake(part) === 0)) throw new Error('parts not taken');
  });
  return answer;
}

// The view again with its chances in; a note the page gave meanwhile stays.
function showChances() {
  const legend = $('legend');
  const note = legend.classList.contains('note') && legend.textContent !== kText.simulating
      ? legend.textContent : null;
  show();
  if (note !== null) statusNote(note);
  notice(state.messages);
}

let offeredOptions = '';

function showControls() {
  $('category').value = String(state.category);
  const asOf = $('as-of');
  const options = ['<option value="0">最新</option>']
      .concat(state.offered.map((m) => `<option value="${m}">第${m}節</option>`)).join('');
  if (options !== offeredOptions) {  // made anew, the box costs a layout of its own
    offeredOptions = options;
    asOf.innerHTML = options;
  }
  asOf.value = String(state.asOf);
  asOf.disabled = !state.hasGames;
  $('date').textContent = state.date;
  $('title').textContent = state.hasGames ? state.title : '結果表示';
  $('legend').textContent = state.legend;
  $('legend').classList.remove('note');
  $('lines').textContent = state.status;
  const canUndo = previousText !== null;
  $('undo-button').disabled = !canUndo;
  $('undo-item').disabled = !canUndo;
  for (const item of document.querySelectorAll('#view-menu [data-view]')) {
    const code = Number(item.dataset.view);
    item.disabled = !state.hasGames || state.disabledItems.includes(code);
    item.classList.toggle('current', code === state.view);
  }
}

function showPanels() {
  document.body.dataset.view = String(state.view);
  document.body.dataset.category = String(state.category);
  const panels = $('panels');
  panels.className = layout() + (state.overall ? ' overall' : '') + (state.chart ? ' charts' : '');
  if (!state.hasGames) {
    $('prompt').hidden = false;
    for (const p of panels.querySelectorAll('.panel')) p.remove();
    return;
  }
  $('prompt').hidden = true;
  const count = state.panels;
  let sections = [...panels.querySelectorAll('.panel')];
  // A new view opens at its top and left edge, not where the last one was scrolled to.
  const shownView = `${state.category} ${state.view}`;
  if (shownView !== lastShownView) {
    lastShownView = shownView;
    window.scrollTo(0, 0);
    for (const picture of panels.querySelectorAll('.picture')) picture.scrollLeft = 0;
  }
  const tops = sections.map((section) => section.getBoundingClientRect().top);
  while (sections.length > count) sections.pop().remove();
  while (sections.length < count) {
    const section = document.createElement('section');
    section.className = 'panel';
    section.innerHTML = '<div class="panel-head"><h2 class="panel-title"></h2>' +
        '<button type="button" class="panel-menu" aria-haspopup="true">表の操作</button></div>' +
        '<div class="picture"></div>';
    panels.appendChild(section);
    sightObserver.observe(section);
    sections.push(section);
  }
  if (selectedPanel > count) selectedPanel = 1;
  sections.forEach((section, i) => {
    const k = i + 1;
    section.dataset.panel = String(k);
    section.classList.toggle('selected', k === selectedPanel);
    section.querySelector('.panel-title').textContent = state.titles[i] || '';
  });
  drawPanels(sections, tops);
}

let lastShownView = '';

// The panels on screen are drawn at once; the others when they come near the screen (a phone
// shows one at a time), unless another command has drawn them anew by then.
// Whether a panel is on screen is read from the layout the last frame left (reading it after
// the panels have changed would cost a layout of its own).
function drawPanels(sections, tops) {
  const now = sections.filter((section, i) => tops[i] === undefined || tops[i] < window.innerHeight);
  for (const section of sections) {
    if (now.includes(section)) continue;
    section.dataset.stale = 'true';
    // Observed afresh, a panel already near the screen is reported again.
    sightObserver.unobserve(section);
    sightObserver.observe(section);
  }
  drawSections(now);
}

const sightObserver = new IntersectionObserver((entries) => {
  const due = entries.filter((e) => e.isIntersecting && e.target.dataset.stale === 'true' &&
                                    e.target.isConnected).map((e) => e.target);
  if (due.length > 0 && state && state.hasGames) drawSections(due);
}, { rootMargin: '25% 0px' });

// The charts' sizes are read from the layout before any panel is drawn: read after a canvas
// has changed, each would cost a layout of its own.
function drawSections(sections) {
  const sizes = sections.map((section) => (state.chart ? chartSize(section) : { width: 0, height: 0 }));
  sections.forEach((section, i) => {
    delete section.dataset.stale;
    drawPanel(section, Number(section.dataset.panel), sizes[i]);
  });
}

function chartSize(section) {
  const width = Math.max(section.clientWidth - 2, 240);
  if (isPhone()) return { width, height: Math.round(Math.max(220, width * 0.62)) };
  const rows = layout() === 'tiled' ? Math.ceil(state.panels / 2) : state.panels;
  const free = window.innerHeight - $('bar').offsetHeight - $('status').offsetHeight - 8;
  const height = Math.floor(free / rows) - section.querySelector('.panel-head').offsetHeight - 4;
  return { width, height: Math.max(height, 200) };
}

// The core's picture of panel k painted on a canvas: tables at their own size, charts at the
// size given. The size a chart was drawn at stays with it for clicks on it. A copy of the
// table's leading columns stands over them and stays at the left while the table scrolls
// sideways.
function drawPanel(section, k, size) {
  const picture = section.querySelector('.picture');
  picture.dataset.width = String(size.width);
  picture.dataset.height = String(size.height);
  picture.dataset.leading = '0';
  let canvas = picture.querySelector('canvas.whole');
  if (!canvas) {
    picture.innerHTML = '<div class="sheet"><canvas class="whole"></canvas>' +
        '<canvas class="leading" hidden></canvas></div>';
    canvas = picture.querySelector('canvas.whole');
    picture.addEventListener('scroll', () => copyLeading(picture), { passive: true });
  }
  const shown = paintPanel(canvas, k, size, false);
  if (!shown) return;
  canvas.parentElement.style.width = `${shown.width}px`;
  canvas.parentElement.style.height = `${shown.height}px`;
  picture.dataset.leading = String(shown.leading || 0);
  const leading = picture.querySelector('canvas.leading');
  leading.hidden = !(shown.leading > 0 && shown.leading < shown.width);
  if (leading.hidden) return;
  const scale = shown.width / shown.pixels.width;  // CSS pixels a canvas pixel
  const width = Math.min(Math.ceil(shown.leading / scale), shown.pixels.width);
  if (leading.width !== width || leading.height !== shown.pixels.height) {
    leading.width = width;
    leading.height = shown.pixels.height;
  }
  leading.style.width = `${width * scale}px`;
  leading.style.height = `${shown.height}px`;
  // Copied when the table is first scrolled sideways: a view opens at its left edge, where the
  // copy shows nothing the table does not, and the copy costs as much as drawing the table.
  leading.dataset.stale = 'true';
  leading.style.visibility = 'hidden';
  if (picture.scrollLeft > 0) copyLeading(picture);
}

function copyLeading(picture) {
  const leading = picture.querySelector('canvas.leading');
  if (!leading || leading.hidden || !leading.dataset.stale || picture.scrollLeft === 0) return;
  delete leading.dataset.stale;
  const ctx = leading.getContext('2d');
  ctx.clearRect(0, 0, leading.width, leading.height);
  ctx.drawImage(picture.querySelector('canvas.whole'), 0, 0, leading.width, leading.height, 0, 0,
                leading.width, leading.height);
  leading.style.visibility = '';
}

// The core's picture of panel k in the top left corner of the canvas, sharp on screens of any
// pixel ratio. A whole picture (saved as an image) gets a canvas of its own size, at the ratio
// wholeRatio(size in CSS pixels) gives; on screen a
// canvas only grows, since chromium makes a new bitmap for every new size (about a millisecond
// for a large one), and the sheet around it shows as much as the picture. Returns the picture's
// size in CSS pixels, null for no picture.
function paintPanel(canvas, k, size, whole, wholeRatio) {
  const started = performance.now();
  const drawing = core.panelPaint(k, size.width, size.height, whole);
  timings.paint += performance.now() - started;
  if (!drawing) return null;
  const replayStarted = performance.now();
  const width = drawing.width;
  const height = drawing.height - drawing.top;
  const ratio = whole ? wholeRatio({ width, height }) : (window.devicePixelRatio || 1);
  const pictureWidth = Math.ceil(width * ratio);
  const pictureHeight = Math.ceil(height * ratio);
  const canvasWidth = whole ? pictureWidth : Math.max(pictureWidth, canvas.width);
  const canvasHeight = whole ? pictureHeight : Math.max(pictureHeight, canvas.height);
  if (canvas.width !== canvasWidth || canvas.height !== canvasHeight) {
    canvas.width = canvasWidth;
    canvas.height = canvasHeight;
  }
  // The picture's whole pixels span its size on screen, as on a canvas of its own size.
  const span = (pixels, picturePixels, css) =>
    `${picturePixels > 0 ? pixels * css / picturePixels : pixels / ratio}px`;
  canvas.style.width = span(canvasWidth, pictureWidth, width);
  canvas.style.height = span(canvasHeight, pictureHeight, height);
  const ctx = canvas.getContext('2d');
  ctx.setTransform(ratio, 0, 0, ratio, 0, -drawing.top * ratio);
  replay(ctx, drawing.commands, drawing.texts);
  timings.replay += performance.now() - replayStarted;
  return { width, height, leading: drawing.leading,
           pixels: { width: pictureWidth, height: pictureHeight } };
}

function drawCharts() {
  const sections = [...document.querySelectorAll('#panels .panel')];
  drawPanels(sections, sections.map((section) => section.getBoundingClientRect().top));
}

// A click on a club's line or name marks it in every chart; again, or away from the clubs,
// clears the mark.
function chartClick(event) {
  if (!state || !state.chart) return;
  const picture = event.target.closest('.picture');
  const canvas = picture && picture.querySelector('canvas');
  if (!canvas) return;
  const box = canvas.getBoundingClientRect();
  const k = Number(picture.parentElement.dataset.panel);
  if (core.chartClick(k, event.clientX - box.left, event.clientY - box.top,
                      Number(picture.dataset.width), Number(picture.dataset.height)))
    drawCharts();
}

// A tap on a table's row (on its leading columns only, nameOnly) makes the row's club my club.
function tableTap(event, nameOnly) {
  if (!state || !state.hasGames || state.chart) return;
  const picture = event.target.closest('.picture');
  const canvas = picture && picture.querySelector('canvas.whole');
  if (!canvas) return;
  const box = canvas.getBoundingClientRect();
  const onLeading = event.target.classList.contains('leading') ||
      event.clientX - box.left < Number(picture.dataset.leading || 0);
  if (nameOnly && !onLeading) return;
  const k = Number(picture.parentElement.dataset.panel);
  if (core.tapClub(k, event.clientX - box.left, event.clientY - box.top)) chooseMyClub(null);
}

// My club chosen (null: the core has it already) or cleared (''): kept in the page's storage
// and marked in every table.
function chooseMyClub(name) {
  if (name !== null) core.setMyClub(name);
  showAnnounced(saveSettings);
}

function selectPanel(k) {
  selectedPanel = k;
  for (const section of document.querySelectorAll('#panels .panel'))
    section.classList.toggle('selected', Number(section.dataset.panel) === k);
}

// A view command: the core decides the view, builds it, and the page shows it.
function chooseViewItem(code) {
  if (!state || !state.hasGames) return;
  const started = performance.now();
  if (!core.chooseViewItem(code)) return;
  showAnnounced(() => {
    requestAnimationFrame(() => { timings.lastSwitch = performance.now() - started; });
  });
}
