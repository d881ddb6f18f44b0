// The page's own part: its controls, the clipboard, files, the browser's storage and putting the
// core's pictures on screen. Everything about the season (parse, ranking, views, their colours
// and charts) is the core's, reached through the calls of web/TalvernixWeb.cpp.
'use strict';
(() => {
  const kStore = {
    data: 'talvernix.data',          // the data on show, its CP932 bytes one per character
    previous: 'talvernix.previous',  // the data before the last paste or file, one step back
    settings: 'talvernix.settings',  // category and layout
  };
  const kTaken = 0;
  const kNoGames = 1;
  const kTooLarge = 2;
  const kMenuMain = 1;
  const kPhoneWidth = 700;

  const kText = {
    noGames: '貼付けたテキストに試合データ（2026特別）がありません。\n\n' +
        'データは置き換えていません（表示中のデータはそのままです）',
    noText: '貼り付けるテキストがありません',
    fileNoGames: (name) => `ファイル「${name}」に試合データ（2026特別）がありません。\n\n` +
        'データは置き換えていません（表示中のデータはそのままです）',
    fileUnreadable: (name) => `ファイル「${name}」を読み込めません`,
    tooLarge: (limit) => `テキストが大きすぎます（${Math.floor(limit / 1048576)} MB まで）。\n\n` +
        'データは置き換えていません（表示中のデータはそのままです）',
    storedNoGames: 'ブラウザに保存されていたデータに試合がありません',
    notStored: 'データをこのブラウザに保存できません（保存できる容量を超えています）。\n\n' +
        '表は表示していますが、ページを開き直すと失われます',
    previousNotKept: '前のデータを残せません（保存できる容量を超えています）。「元に戻す」は使えません',
    noPrevious: '元に戻すデータがありません',
    undone: '前のデータに戻しました',
    copied: 'クリップボードに貼り付けました',
    notCopied: 'クリップボードに書き込めません',
    selectTableFirst: '表をクリックしてから再実行',
    coreFailed: 'このブラウザではプログラムを動かせません（WebAssembly）',
    simulating: '計算中…',
  };

  const $ = (id) => document.getElementById(id);
  const encoder = new TextEncoder();

  let core = null;       // the WebAssembly module
  let menuRows = [];     // the view table's rows, in menu order
  let state = null;      // what the core reports after the last build
  let selectedPanel = 1; // the table that "表のCOPY" copies
  let copyRequested = false;
  const timings = { firstTable: null, lastSwitch: null, build: 0, paint: 0, replay: 0, show: 0 };
  // What the page's tests and benchmark read: the view table's rows and the timings.
  window.talvernixPage = { timings, menu: menuRows };

  // --- Calls into the core ---

  function withBytes(bytes, call) {
    const at = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, at);
    try {
      return call(at, bytes.length);
    } finally {
      core._free(at);
    }
  }

  function readState() {
    state = JSON.parse(core.UTF8ToString(core._tx_state()));
  }

  function gameBytes() {
    const at = core._tx_game_text();
    return core.HEAPU8.slice(at, at + core._tx_game_text_size());
  }

  function tableText(panel) {
    return core.UTF8ToString(core._tx_table_text(panel));
  }

  // --- The browser's storage: bytes kept as a string of one character per byte ---

  function bytesToStored(bytes) {
    let out = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      out += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return out;
  }

  function storedToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function storageItem(key) {
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  // The new data becomes the stored one and what it replaces is kept one step back. Returns the
  // messages of what could not be kept.
  function storeData(bytes) {
    const stored = bytesToStored(bytes);
    const old = storageItem(kStore.data);
    if (old === stored) return [];
    try {
      localStorage.setItem(kStore.data, stored);
    } catch (e) {
      // The step back is worth less than the data on show: make room and try once more.
      try {
        localStorage.removeItem(kStore.previous);
        localStorage.setItem(kStore.data, stored);
        return [kText.previousNotKept];
      } catch (e2) {
        return [kText.notStored];
      }
    }
    if (old === null) return [];
    try {
      localStorage.setItem(kStore.previous, old);
    } catch (e) {
      try { localStorage.removeItem(kStore.previous); } catch (e2) { /* nothing kept back */ }
      return [kText.previousNotKept];
    }
    return [];
  }

  function loadSettings() {
    try {
      const s = JSON.parse(storageItem(kStore.settings) || '{}');
      return { category: s.category === 0 ? 0 : 1, layout: s.layout === 'tiled' ? 'tiled' : 'vertical' };
    } catch (e) {
      return { category: 1, layout: 'vertical' };
    }
  }

  function saveSettings() {
    try {
      localStorage.setItem(kStore.settings, JSON.stringify({ category: state.category, layout: layout() }));
    } catch (e) { /* the settings are a convenience */ }
  }

  // --- Messages ---

  function notice(lines) {
    const text = (Array.isArray(lines) ? lines : [lines]).filter((l) => l).join('\n\n');
    if (!text) return;
    $('notice-text').textContent = text;
    $('notice').hidden = false;
    $('notice-ok').focus();
  }

  function statusNote(text) {
    $('legend').textContent = text;
    $('legend').classList.add('note');
  }

  // --- New data: a paste, a file, the stored data, the step back ---

  // Takes the result of a call that offered data to the core; true when the data changed.
  function took(status, noGamesText) {
    if (status === kTooLarge) {
      notice(kText.tooLarge(core._tx_text_limit()));
      return false;
    }
    if (status !== kTaken) {
      notice(noGamesText);
      return false;
    }
    const problems = storeData(gameBytes());
    show();
    notice(problems.concat(state.messages));
    return true;
  }

  function takePaste(text) {
    if (!core) return false;
    if (!text) {
      notice(kText.noText);
      return false;
    }
    // A text longer in characters than the limit is longer in bytes too.
    if (text.length > core._tx_text_limit()) {
      notice(kText.tooLarge(core._tx_text_limit()));
      return false;
    }
    const bytes = encoder.encode(text);
    const changed = took(withBytes(bytes, (at, n) => core._tx_paste(at, n)), kText.noGames);
    if (changed) closePastePanel();
    return changed;
  }

  function takeFile(file) {
    if (!core) return;
    if (file.size > core._tx_text_limit()) {
      notice(kText.tooLarge(core._tx_text_limit()));
      return;
    }
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const changed = took(withBytes(bytes, (at, n) => core._tx_load(at, n, 0)),
                           kText.fileNoGames(file.name));
      if (changed) closePastePanel();
    }, () => notice(kText.fileUnreadable(file.name)));
  }

  function loadStored() {
    const stored = storageItem(kStore.data);
    if (stored === null) return;
    const status = withBytes(storedToBytes(stored), (at, n) => core._tx_load(at, n, 1));
    if (status !== kTaken) notice(kText.storedNoGames);
  }

  // The data before the last paste or file comes back; the data it replaces takes its place one
  // step back, so a second "元に戻す" undoes the first.
  function undo() {
    const previous = storageItem(kStore.previous);
    if (previous === null) {
      notice(kText.noPrevious);
      return;
    }
    const status = withBytes(storedToBytes(previous), (at, n) => core._tx_load(at, n, 1));
    if (status !== kTaken) {
      notice(kText.storedNoGames);
      return;
    }
    const current = storageItem(kStore.data);
    try {
      localStorage.setItem(kStore.data, previous);
      if (current !== null) localStorage.setItem(kStore.previous, current);
    } catch (e) { /* both were stored before: the same room holds them swapped */ }
    show();
    statusNote(kText.undone);
    notice(state.messages);
  }

  // --- Showing the season ---

  function layout() {
    return document.querySelector('input[name="layout"]:checked').value;
  }

  function isPhone() {
    return window.innerWidth <= kPhoneWidth;
  }

  function show() {
    const started = performance.now();
    core._tx_build();
    timings.build = performance.now() - started;
    timings.paint = 0;
    timings.replay = 0;
    readState();
    showControls();
    showPanels();
    timings.show = performance.now() - started;
  }

  // The first build of views 13 and 14 for other games plays the season out 40,000 times: a
  // moment here, longer on a phone. The page says so first, and then builds and shows the view.
  function showAnnounced(then = () => {}) {
    if (!core._tx_build_simulates()) {
      show();
      then();
      return;
    }
    document.body.classList.add('busy');
    statusNote(kText.simulating);
    requestAnimationFrame(() => setTimeout(() => {
      document.body.classList.remove('busy');
      show();
      then();
    }, 0));
  }

  function showControls() {
    $('category').value = String(state.category);
    const asOf = $('as-of');
    const options = ['<option value="0">最新</option>']
        .concat(state.offered.map((m) => `<option value="${m}">第${m}節</option>`));
    asOf.innerHTML = options.join('');
    asOf.value = String(state.asOf);
    asOf.disabled = !state.hasGames;
    $('date').textContent = state.date;
    $('title').textContent = state.hasGames ? state.title : '結果表示';
    $('legend').textContent = state.legend;
    $('legend').classList.remove('note');
    $('lines').textContent = state.status;
    const canUndo = storageItem(kStore.previous) !== null;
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
    const tops = sections.map((section) => section.getBoundingClientRect().top);
    while (sections.length > count) sections.pop().remove();
    while (sections.length < count) {
      const section = document.createElement('section');
      section.className = 'panel';
      section.innerHTML = '<h2 class="panel-title"></h2><div class="picture"></div>';
      panels.appendChild(section);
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

  // The panels on screen are drawn at once; those below it right after the frame that shows
  // the others, unless another command has drawn them anew by then.
  let drawGeneration = 0;
  // Whether a panel is on screen is read from the layout the last frame left (reading it after
  // the panels have changed would cost a layout of its own).
  function drawPanels(sections, tops) {
    const generation = ++drawGeneration;
    const now = sections.filter((section, i) => tops[i] === undefined || tops[i] < window.innerHeight);
    const later = sections.filter((section) => !now.includes(section));
    drawSections(now);
    if (later.length === 0) return;
    requestAnimationFrame(() => setTimeout(() => {
      if (generation === drawGeneration) drawSections(later);
    }, 0));
  }

  // The charts' sizes are read from the layout before any panel is drawn: read after a canvas
  // has changed, each would cost a layout of its own.
  function drawSections(sections) {
    const sizes = sections.map((section) => (state.chart ? chartSize(section) : { width: 0, height: 0 }));
    sections.forEach((section, i) => drawPanel(section, Number(section.dataset.panel), sizes[i]));
  }

  function chartSize(section) {
    const width = Math.max(section.clientWidth - 2, 240);
    if (isPhone()) return { width, height: Math.round(Math.max(220, width * 0.62)) };
    const rows = layout() === 'tiled' ? Math.ceil(state.panels / 2) : state.panels;
    const free = window.innerHeight - $('bar').offsetHeight - $('status').offsetHeight - 8;
    const height = Math.floor(free / rows) - section.querySelector('.panel-title').offsetHeight - 4;
    return { width, height: Math.max(height, 200) };
  }

  // The core's picture of panel k painted on a canvas: tables at their own size, charts at the
  // size given. The size a chart was drawn at stays with it for clicks on it.
  function drawPanel(section, k, size) {
    const picture = section.querySelector('.picture');
    picture.dataset.width = String(size.width);
    picture.dataset.height = String(size.height);
    let canvas = picture.querySelector('canvas');
    if (!canvas) {
      picture.textContent = '';
      const sheet = document.createElement('div');
      sheet.style.overflow = 'hidden';
      canvas = document.createElement('canvas');
      sheet.appendChild(canvas);
      picture.appendChild(sheet);
    }
    const shown = paintPanel(canvas, k, size, false);
    if (shown) {
      canvas.parentElement.style.width = `${shown.width}px`;
      canvas.parentElement.style.height = `${shown.height}px`;
    }
  }

  const colors = new Map();
  function cssColor(c) {
    let css = colors.get(c);
    if (!css) {
      const r = c & 0xff;
      const g = (c >> 8) & 0xff;
      const b = (c >> 16) & 0xff;
      css = `rgb(${r},${g},${b})`;
      colors.set(c, css);
    }
    return css;
  }

  // Widths of texts in a canvas font, kept across drawings: views share most of their texts.
  const textWidths = new Map();
  function textWidth(ctx, font, s) {
    const key = `${font}\u0000${s}`;
    let width = textWidths.get(key);
    if (width === undefined) {
      if (textWidths.size > 50000) textWidths.clear();
      width = ctx.measureText(s).width;
      textWidths.set(key, width);
    }
    return width;
  }

  // Whether a text drawn from x on the baseline stays inside the rectangle (the glyphs' top at
  // the core's ascent of 0.88 of the size, their bottom one size below it).
  function fitsIn(ctx, font, s, x, baseline, size, left, top, right, bottom) {
    const textTop = baseline - 0.88 * size;
    return x >= left && textTop >= top && textTop + size <= bottom &&
        x + textWidth(ctx, font, s) <= right;
  }

  // Carries out the core's drawing commands for panel k (web/PageCanvas.h lists them) in the top
  // left corner of the canvas, sharp on screens of any pixel ratio. A whole picture (saved as an
  // image) gets a canvas of its own size; on screen a canvas only grows, since chromium makes a
  // new bitmap for every new size (about a millisecond for a large one), and the sheet around it
  // shows as much as the picture. Returns the picture's size in CSS pixels, null for no picture.
  function paintPanel(canvas, k, size, whole) {
    const started = performance.now();
    const drawing = JSON.parse(core.UTF8ToString(core._tx_panel_paint(k, size.width, size.height,
                                                                         whole ? 1 : 0)));
    timings.paint += performance.now() - started;
    if (!drawing) return null;
    const replayStarted = performance.now();
    const ratio = whole ? 1 : (window.devicePixelRatio || 1);
    const width = drawing.width;
    const height = drawing.height - drawing.top;
    const ctx = canvas.getContext('2d');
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
    const ops = new Float64Array(core.HEAPU8.buffer, drawing.commands, drawing.count);
    const texts = new TextDecoder().decode(core.HEAPU8.subarray(drawing.texts,
                                                                 drawing.texts + drawing.textBytes));
    ctx.setTransform(ratio, 0, 0, ratio, 0, -drawing.top * ratio);
    ctx.textBaseline = 'alphabetic';
    ctx.lineCap = 'butt';
    let font = '';
    let fontSize = 0;
    let clips = 0;
    let fill = -1;
    const fillWith = (c) => {
      if (c !== fill) {
        fill = c;
        ctx.fillStyle = cssColor(c);
      }
    };
    let at = 0;
    const text = (units) => {
      const t = texts.slice(at, at + units);
      at += units;
      return t;
    };
    let i = 0;
    while (i < ops.length) {
      switch (ops[i++]) {
        case 1: {  // FillRect
          fillWith(ops[i]);
          ctx.fillRect(ops[i + 1], ops[i + 2], ops[i + 3] - ops[i + 1], ops[i + 4] - ops[i + 2]);
          i += 5;
          break;
        }
        case 2: {  // Text in a cell
          const s = text(ops[i + 8]);
          // The core clips where the text may reach past the cell; where the font's own width
          // keeps it inside, the clip changes no pixel and is left out (it is the costly part).
          const clipped = ops[i + 3] === 1 &&
              !fitsIn(ctx, font, s, ops[i + 1], ops[i + 2], fontSize, ops[i + 4], ops[i + 5],
                      ops[i + 6], ops[i + 7]);
          const fillBefore = fill;
          if (clipped) {
            ctx.save();
            ctx.beginPath();
            ctx.rect(ops[i + 4], ops[i + 5], ops[i + 6] - ops[i + 4], ops[i + 7] - ops[i + 5]);
            ctx.clip();
          }
          fillWith(ops[i]);
          ctx.fillText(s, ops[i + 1], ops[i + 2]);
          if (clipped) {
            ctx.restore();  // the fill style too: the next fill is often the one from before
            fill = fillBefore;
          }
          i += 9;
          break;
        }
        case 3: {  // One-pixel line, its end point left out
          const [x1, y1, x2, y2] = [ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4]];
          fillWith(ops[i]);
          if (x1 === x2) {
            ctx.fillRect(x1, y2 > y1 ? y1 : y2 + 1, 1, Math.abs(y2 - y1));
          } else if (y1 === y2) {
            ctx.fillRect(x2 > x1 ? x1 : x2 + 1, y1, Math.abs(x2 - x1), 1);
          } else {
            ctx.strokeStyle = cssColor(ops[i]);
            ctx.lineWidth = 1;
            ctx.setLineDash([]);
            ctx.beginPath();
            ctx.moveTo(x1 + 0.5, y1 + 0.5);
            ctx.lineTo(x2 + 0.5, y2 + 0.5);
            ctx.stroke();
          }
          i += 5;
          break;
        }
        case 4: {  // Font
          const families = text(ops[i + 3]);
          fontSize = ops[i];
          font = `${ops[i + 2] ? 'italic ' : ''}${ops[i + 1] ? 'bold ' : ''}${ops[i]}px ${families}`;
          ctx.font = font;
          i += 4;
          break;
        }
        case 5: {  // Polyline
          const count = ops[i + 4];
          ctx.save();
          ctx.strokeStyle = cssColor(ops[i]);
          ctx.lineWidth = ops[i + 1];
          ctx.lineJoin = 'round';
          ctx.globalAlpha = ops[i + 3];
          ctx.setLineDash(ops[i + 2] ? [ops[i + 1] * 4, ops[i + 1] * 2] : []);
          ctx.beginPath();
          for (let p = 0; p < count; ++p) {
            const x = ops[i + 5 + 2 * p];
            const y = ops[i + 6 + 2 * p];
            if (p === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y);
          }
          ctx.stroke();
          ctx.restore();
          fill = -1;
          i += 5 + 2 * count;
          break;
        }
        case 6: {  // Dot
          ctx.save();
          ctx.fillStyle = cssColor(ops[i]);
          ctx.globalAlpha = ops[i + 4];
          ctx.beginPath();
          ctx.arc(ops[i + 1], ops[i + 2], ops[i + 3], 0, 2 * Math.PI);
          ctx.fill();
          ctx.restore();
          fill = -1;
          i += 5;
          break;
        }
        case 7: {  // Free text
          const s = text(ops[i + 4]);
          fillWith(ops[i]);
          if (ops[i + 3] < 1) ctx.globalAlpha = ops[i + 3];
          ctx.fillText(s, ops[i + 1], ops[i + 2]);
          if (ops[i + 3] < 1) ctx.globalAlpha = 1;
          i += 5;
          break;
        }
        case 8: {  // Clip
          ++clips;
          ctx.save();
          ctx.beginPath();
          ctx.rect(ops[i], ops[i + 1], ops[i + 2] - ops[i], ops[i + 3] - ops[i + 1]);
          ctx.clip();
          i += 4;
          break;
        }
        case 9:
          if (clips > 0) {
            --clips;
            ctx.restore();
          }
          fill = -1;
          break;
        default:
          i = ops.length;  // a command this page does not know: stop rather than misdraw
      }
    }
    while (clips-- > 0) ctx.restore();  // a clip left open would hold the next drawing in
    timings.replay += performance.now() - replayStarted;
    return { width, height };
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
    if (core._tx_chart_click(k, event.clientX - box.left, event.clientY - box.top,
                             Number(picture.dataset.width), Number(picture.dataset.height)))
      drawCharts();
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
    if (!core._tx_choose_view_item(code)) return;
    showAnnounced(() => {
      requestAnimationFrame(() => { timings.lastSwitch = performance.now() - started; });
    });
  }

  // --- Menus ---

  function buildMenus() {
    const viewMenu = $('view-menu');
    viewMenu.innerHTML = '';
    for (const row of menuRows) {
      if (row.place !== kMenuMain) continue;
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.dataset.view = String(row.code);
      item.dataset.name = row.name;
      item.textContent = row.caption;
      if (row.shortcut) {
        const key = document.createElement('kbd');
        key.textContent = row.shortcut;
        item.appendChild(key);
      }
      viewMenu.appendChild(item);
    }
  }

  function closeMenus() {
    for (const m of document.querySelectorAll('.menu.open')) m.classList.remove('open');
    $('popup').hidden = true;
  }

  function openPopup(x, y) {
    const popup = $('popup');
    const items = menuRows.filter((row) => row.inPopup).map((row) => {
      const enabled = state.popup.includes(row.code);
      return `<button type="button" role="menuitem" data-view="${row.code}"` +
          `${enabled ? '' : ' disabled'}>${row.caption}</button>`;
    });
    items.push('<hr>', '<button type="button" role="menuitem" data-command="copy">表のCOPY<kbd>Ctrl+C</kbd></button>');
    popup.innerHTML = items.join('');
    popup.hidden = false;
    const left = Math.min(x, window.innerWidth - popup.offsetWidth - 4);
    const top = Math.min(y, window.innerHeight - popup.offsetHeight - 4);
    popup.style.left = `${Math.max(left, 0)}px`;
    popup.style.top = `${Math.max(top, 0)}px`;
  }

  // --- Copy and pictures ---

  function copyTable() {
    if (!state || !state.hasGames) {
      notice(kText.selectTableFirst);
      return;
    }
    copyRequested = true;
    let done = false;
    try {
      done = document.execCommand('copy');
    } finally {
      copyRequested = false;
    }
    if (done) {
      statusNote(kText.copied);
      return;
    }
    const text = tableText(selectedPanel);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(() => statusNote(kText.copied),
                                               () => notice(kText.notCopied));
    } else {
      notice(kText.notCopied);
    }
  }

  function onCopy(event) {
    if (!state || !state.hasGames) return;
    // Text the user selected in a field or on the page copies as usual; Ctrl+C elsewhere and
    // "表のCOPY" copy the selected table.
    const target = event.target;
    const inField = target && (target.tagName === 'TEXTAREA' || target.tagName === 'INPUT');
    if (!copyRequested && (inField || String(window.getSelection()) !== '')) return;
    event.clipboardData.setData('text/plain', tableText(selectedPanel));
    event.preventDefault();
    if (!copyRequested) statusNote(kText.copied);
  }

  function pictureName(extension) {
    const title = state.overall ? state.title : `${state.titles[selectedPanel - 1]}_${state.title}`;
    const asOf = state.asOf > 0 ? `_第${state.asOf}節` : '';
    return `Talvernix_${title}${asOf}.${extension}`.replace(/[\\/:*?"<>|\s]+/g, '_');
  }

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function savePicture(format) {
    if (!state || !state.hasGames) {
      notice(kText.selectTableFirst);
      return;
    }
    const picture = document.querySelector(`#panels .panel[data-panel="${selectedPanel}"] .picture`);
    if (!picture) return;
    const size = { width: Number(picture.dataset.width), height: Number(picture.dataset.height) };
    if (format === 'svg') {
      const text = core.UTF8ToString(core._tx_panel_svg(selectedPanel, size.width, size.height, 1));
      download(new Blob([text], { type: 'image/svg+xml' }), pictureName('svg'));
      return;
    }
    const canvas = document.createElement('canvas');
    paintPanel(canvas, selectedPanel, size, true);
    canvas.toBlob((png) => download(png, pictureName('png')), 'image/png');
  }

  // --- The paste panel ---

  function openPastePanel() {
    $('paste-panel').hidden = false;
    $('paste-box').focus();
  }

  function closePastePanel() {
    $('paste-panel').hidden = true;
    $('paste-box').value = '';
  }

  // --- Events ---

  const commands = {
    'paste-panel': () => ($('paste-panel').hidden ? openPastePanel() : closePastePanel()),
    open: () => $('file-input').click(),
    undo: () => core && undo(),
    copy: copyTable,
    'save-png': () => savePicture('png'),
    'save-svg': () => savePicture('svg'),
  };

  function wireEvents() {
    document.addEventListener('click', (event) => {
      const title = event.target.closest('.menu-title');
      if (title) {
        const menu = title.parentElement;
        const wasOpen = menu.classList.contains('open');
        closeMenus();
        if (!wasOpen) menu.classList.add('open');
        return;
      }
      const item = event.target.closest('button[data-view], button[data-command]');
      if (item && !item.disabled) {
        closeMenus();
        if (item.dataset.view) chooseViewItem(Number(item.dataset.view));
        else commands[item.dataset.command]();
        return;
      }
      if (!event.target.closest('.menu-items')) closeMenus();
      const section = event.target.closest('#panels .panel');
      if (section) {
        selectPanel(Number(section.dataset.panel));
        chartClick(event);
      }
    });

    $('panels').addEventListener('contextmenu', (event) => {
      const section = event.target.closest('.panel');
      if (!section) return;
      event.preventDefault();
      closeMenus();
      selectPanel(Number(section.dataset.panel));
      openPopup(event.clientX, event.clientY);
    });

    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        closeMenus();
        $('notice').hidden = true;
        return;
      }
      if (/^F[1-9]$/.test(event.key) && !event.ctrlKey && !event.altKey) {
        const row = menuRows.find((r) => r.shortcut === event.key);
        if (!row) return;
        event.preventDefault();
        const item = document.querySelector(`#view-menu [data-view="${row.code}"]`);
        if (item && !item.disabled) chooseViewItem(row.code);
        return;
      }
      if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'r') {
        event.preventDefault();
        commands.open();
      }
    });

    $('notice-ok').addEventListener('click', () => { $('notice').hidden = true; });
    document.addEventListener('copy', onCopy);
    document.addEventListener('paste', (event) => {
      event.preventDefault();
      takePaste(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    });
    $('paste-button').addEventListener('click', () => takePaste($('paste-box').value));
    $('paste-cancel').addEventListener('click', closePastePanel);
    $('file-input').addEventListener('change', (event) => {
      const file = event.target.files[0];
      event.target.value = '';
      if (file) takeFile(file);
    });

    let dragDepth = 0;
    document.addEventListener('dragenter', (event) => {
      event.preventDefault();
      if (++dragDepth === 1) $('drop-hint').hidden = false;
    });
    document.addEventListener('dragleave', () => {
      if (--dragDepth <= 0) {
        dragDepth = 0;
        $('drop-hint').hidden = true;
      }
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      dragDepth = 0;
      $('drop-hint').hidden = true;
      const file = event.dataTransfer && event.dataTransfer.files[0];
      if (file) takeFile(file);
    });

    $('category').addEventListener('change', () => {
      core._tx_set_category(Number($('category').value));
      showAnnounced(saveSettings);
    });
    $('as-of').addEventListener('change', () => {
      core._tx_choose_matchday(Number($('as-of').value));
      showAnnounced();
    });
    for (const radio of document.querySelectorAll('input[name="layout"]')) {
      radio.addEventListener('change', () => {
        showPanels();
        saveSettings();
      });
    }
    let resizeTimer = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizeTimer);
      resizeTimer = setTimeout(() => { if (state && state.chart) drawCharts(); }, 100);
    });
  }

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

  function start() {
    startCore().then((module) => {
      core = module;
      menuRows = JSON.parse(core.UTF8ToString(core._tx_menu()));
      window.talvernixPage.menu = menuRows;
      buildMenus();
      const settings = loadSettings();
      document.querySelector(`input[name="layout"][value="${settings.layout}"]`).checked = true;
      core._tx_set_category(settings.category);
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
})();
