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

// The view, the group and the matchday (or the data's date for the latest tables), so that no
// two pictures of different views or groups take one name.
function pictureName(extension) {
  const group = state.overall ? '' : `_${state.groups[selectedPanel - 1] || ''}`;
  const when = state.asOf > 0 ? `第${state.asOf}節終了時` : state.date;
  return `Talvernix_${state.viewName}${group}_${when}.${extension}`.replace(/[\\/:*?"<>|\s]+/g, '_');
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

// The pixels a saved picture has a CSS pixel: the screen's, and never fewer than two, so that
// the picture stays sharp when shown larger; a picture too large for a phone's canvas gets two.
function pictureRatio(size) {
  const ratio = Math.max(2, window.devicePixelRatio || 1);
  return size.width * size.height * ratio * ratio > 16e6 ? 2 : ratio;
}

// The size the selected panel's chart is drawn at (tables have their own), or null with no
// table on show.
function selectedSize() {
  if (!state || !state.hasGames) {
    notice(kText.selectTableFirst);
    return null;
  }
  const picture = document.querySelector(`#panels .panel[data-panel="${selectedPanel}"] .picture`);
  if (!picture) return null;
  return { width: Number(picture.dataset.width), height: Number(picture.dataset.height) };
}

// The selected table as a PNG, handed to then(blob, name); nothing when there is none.
function pngPicture(then) {
  const size = selectedSize();
  if (!size) return;
  const canvas = document.createElement('canvas');
  const shown = paintPanel(canvas, selectedPanel, size, true, pictureRatio);
  if (!shown) return;
  window.talvernixPage.lastPicture = { width: shown.width, height: shown.height,
                                       ratio: shown.pixels.width / shown.width };
  const name = pictureName('png');
  canvas.toBlob((png) => then(png, name), 'image/png');
}

function savePicture(format) {
  if (format === 'png') {
    pngPicture(download);
    return;
  }
  const size = selectedSize();
  if (!size) return;
  const text = core.panelSvg(selectedPanel, size.width, size.height, true);
  download(new Blob([text], { type: 'image/svg+xml' }), pictureName('svg'));
}

// "共有": the system's share sheet where the browser can hand it a file, else a download.
function sharePicture() {
  pngPicture((png, name) => {
    const file = new File([png], name, { type: 'image/png' });
    if (!(navigator.canShare && navigator.canShare({ files: [file] }))) {
      download(png, name);
      return;
    }
    navigator.share({ files: [file], title: name }).catch((error) => {
      // Closing the sheet is no failure; a sheet that could not open leaves the download.
      if (!error || error.name !== 'AbortError') download(png, name);
    });
  });
}
