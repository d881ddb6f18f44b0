// --- Copy and pictures ---

let copyRequested = false;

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
  const text = core.tableText(selectedPanel);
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
  event.clipboardData.setData('text/plain', core.tableText(selectedPanel));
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
    const text = core.panelSvg(selectedPanel, size.width, size.height, true);
    download(new Blob([text], { type: 'image/svg+xml' }), pictureName('svg'));
    return;
  }
  const canvas = document.createElement('canvas');
  paintPanel(canvas, selectedPanel, size, true);
  canvas.toBlob((png) => download(png, pictureName('png')), 'image/png');
}
