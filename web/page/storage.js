// --- The browser's storage: bytes kept as a string of one character per byte ---

const kStore = {
  data: 'talvernix.data',          // the data on show, its CP932 bytes one per character
  previous: 'talvernix.previous',  // the data before the last paste or file, one step back
  settings: 'talvernix.settings',  // category and layout
};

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
