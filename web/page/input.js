// --- New data: a paste, a file, the stored data, the step back ---

const encoder = new TextEncoder();

// Takes the result of a call that offered data to the core; true when the data changed.
function took(status, noGamesText) {
  if (status === kTooLarge) {
    notice(kText.tooLarge(core.textLimit()));
    return false;
  }
  if (status === kUnreadable) {
    notice(kText.unreadable(core.reason()));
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
  if (changed) {
    closePastePanel();
    statusNote(kText.pasteRead(state.games, state.date));
  }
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

// The stored data at the start; a value that is not this page's is reported, never shown.
function loadStored() {
  const stored = readStored();
  if (stored === null) {
    notice(kText.storedForeign);
    return;
  }
  previousText = stored.previous;
  if (stored.data === null) return;
  if (core.load(storedToBytes(stored.data), true) !== kTaken) {
    notice(kText.storedNoGames);
    return;
  }
  shownText = stored.data;
}

// The data this tab showed before the last paste or file comes back; the data it replaces takes
// its place one step back, so a second "元に戻す" undoes the first.
function undo() {
  if (previousText === null) {
    notice(kText.noPrevious);
    return;
  }
  if (core.load(storedToBytes(previousText), true) !== kTaken) {
    notice(kText.storedNoGames);
    return;
  }
  const problems = storeSwapped();
  show();
  statusNote(kText.undone);
  notice(problems.concat(state.messages));
}

// Another tab stored new data: this one shows it too, and its step back is what it showed.
function followOtherTab(event) {
  if (!core || (event.key !== kStore.key && event.key !== null)) return;
  const stored = readStored();
  if (stored === null) {
    statusNote(kText.storedForeign.split('\n')[0]);
    return;
  }
  if (stored.data === null || stored.data === shownText) return;
  if (core.load(storedToBytes(stored.data), true) !== kTaken) return;
  previousText = shownText;
  shownText = stored.data;
  showAnnounced(() => {
    statusNote(kText.otherTab);
    notice(state.messages);
  });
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
  key: showKey,
  share: sharePicture,
  'clear-my-club': () => core && chooseMyClub(''),
};

// The view's key in a box of its own: on a phone the status line is far below the tables.
function showKey() {
  if (!state || !state.hasGames) return;
  notice([state.legend, state.key]);
}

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
    // A finger has no right button: the pop-up menu opens from a button on the table.
    const panelMenu = event.target.closest('.panel-menu');
    if (panelMenu) {
      closeMenus();
      selectPanel(Number(panelMenu.closest('.panel').dataset.panel));
      const box = panelMenu.getBoundingClientRect();
      openPopup(box.left, box.bottom);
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
      // A finger taps a club's name; a mouse double-clicks any cell of its row, as in the window.
      if (isTouch()) tableTap(event, true);
    }
  });
  $('panels').addEventListener('dblclick', (event) => {
    if (!isTouch()) tableTap(event, false);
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
  window.addEventListener('storage', followOtherTab);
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
