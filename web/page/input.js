// --- New data: a paste, a file, the stored data, the step back ---

const encoder = new TextEncoder();

// Takes the result of a call that offered data to the core; true when the data changed.
function took(status, noGamesText) {
  if (status === kTooLarge) {
    notice(kText.tooLarge(core.textLimit()));
    return false;
  }
  if (status !== kTaken) {
    notice(noGamesText);
    return false;
  }
  const problems = storeData(core.gameBytes());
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
  if (text.length > core.textLimit()) {
    notice(kText.tooLarge(core.textLimit()));
    return false;
  }
  const changed = took(core.paste(encoder.encode(text)), kText.noGames);
  if (changed) closePastePanel();
  return changed;
}

function takeFile(file) {
  if (!core) return;
  if (file.size > core.textLimit()) {
    notice(kText.tooLarge(core.textLimit()));
    return;
  }
  file.arrayBuffer().then((buffer) => {
    const changed = took(core.load(new Uint8Array(buffer), false), kText.fileNoGames(file.name));
    if (changed) closePastePanel();
  }, () => notice(kText.fileUnreadable(file.name)));
}

function loadStored() {
  const stored = storageItem(kStore.data);
  if (stored === null) return;
  if (core.load(storedToBytes(stored), true) !== kTaken) notice(kText.storedNoGames);
}

// The data before the last paste or file comes back; the data it replaces takes its place one
// step back, so a second "元に戻す" undoes the first.
function undo() {
  const previous = storageItem(kStore.previous);
  if (previous === null) {
    notice(kText.noPrevious);
    return;
  }
  if (core.load(storedToBytes(previous), true) !== kTaken) {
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
    core.setCategory(Number($('category').value));
    showAnnounced(saveSettings);
  });
  $('as-of').addEventListener('change', () => {
    core.chooseMatchday(Number($('as-of').value));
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
