// --- The browser's storage ---
// The data on show and the data this tab showed before it (one step back for "元に戻す") stand
// under one key, in one value with a format name, a version and a checksum of each: a value
// another page wrote there, or one damaged, is told apart and never shown as the season. Every
// page opened from disk shares this storage. Bytes are kept as a string of one character per
// byte.

const kStore = {
  key: 'talvernix.v2',
  settings: 'talvernix.settings',  // category and layout
  // Where earlier versions kept the data and the step back: read once and moved to the key.
  oldData: 'talvernix.data',
  oldPrevious: 'talvernix.previous',
};
const kStoreFormat = 'talvernix-data';
const kStoreVersion = 2;

// This tab's data, as stored: what it shows, and what it showed before (null: nothing).
let shownText = null;
let previousText = null;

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

// FNV-1a over the characters, as 8 hex digits.
function checksum(text) {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193);
  }
  return (h >>> 0).toString(16).padStart(8, '0');
}

// The browser's storage, or null where it is turned off (reading it then throws).
function localStore() {
  try {
    return window.localStorage || null;
  } catch (e) {
    return null;
  }
}

function isFull(error) {
  return Boolean(error) && (error.name === 'QuotaExceededError' ||
                            error.name === 'NS_ERROR_DOM_QUOTA_REACHED' || error.code === 22);
}

function storageItem(key) {
  const store = localStore();
  try {
    return store ? store.getItem(key) : null;
  } catch (e) {
    return null;
  }
}

function encodeStored(data, previous) {
  return JSON.stringify({
    format: kStoreFormat, version: kStoreVersion,
    data, dataSum: checksum(data),
    previous, previousSum: previous === null ? null : checksum(previous),
  });
}

// What the key holds: { data, previous } (null for none), or null when the value is not this
// page's (foreign, damaged or of a later version).
function decodeStored(value) {
  if (value === null) return { data: null, previous: null };
  let v;
  try {
    v = JSON.parse(value);
  } catch (e) {
    return null;
  }
  const text = (t, sum) => typeof t === 'string' && sum === checksum(t);
  if (!v || v.format !== kStoreFormat || v.version !== kStoreVersion || !text(v.data, v.dataSum) ||
      !(v.previous === null || text(v.previous, v.previousSum)))
    return null;
  return { data: v.data, previous: v.previous };
}

// Writes the value; '' when it is stored, else 'full' or 'off'.
function writeStored(data, previous) {
  const store = localStore();
  if (!store) return 'off';
  try {
    store.setItem(kStore.key, encodeStored(data, previous));
    return '';
  } catch (e) {
    return isFull(e) ? 'full' : 'off';
  }
}

// The stored data, with the keys of earlier versions moved to the key once.
function readStored() {
  const value = storageItem(kStore.key);
  if (value !== null) return decodeStored(value);
  const old = storageItem(kStore.oldData);
  if (old === null) return { data: null, previous: null };
  const moved = { data: old, previous: storageItem(kStore.oldPrevious) };
  if (writeStored(moved.data, moved.previous) === '') {
    try {
      localStore().removeItem(kStore.oldData);
      localStore().removeItem(kStore.oldPrevious);
    } catch (e) { /* read again next time, and moved again */ }
  }
  return moved;
}

function notStoredText(fault) {
  return fault === 'off' ? kText.storageOff : kText.notStored;
}

// The new data goes on show and to the storage, what this tab showed one step back. Where the
// storage is full the step back gives way; where even that fails, what was stored stays exactly
// as it was. Returns the messages of what could not be kept.
function storeData(bytes) {
  const text = bytesToStored(bytes);
  if (text === shownText) return [];
  const before = shownText;
  shownText = text;
  previousText = before;
  const fault = writeStored(text, before);
  if (fault === '') return [];
  if (fault === 'full' && before !== null && writeStored(text, null) === '') {
    previousText = null;
    return [kText.previousNotKept];
  }
  return [notStoredText(fault)];
}

// The step back becomes the data on show, and the data it replaces the step back.
function storeSwapped() {
  [shownText, previousText] = [previousText, shownText];
  const fault = writeStored(shownText, previousText);
  return fault === '' ? [] : [notStoredText(fault)];
}

// Without a layout chosen, the one that fits: the groups two by two where two tables stand side
// by side, else one under another.
function loadSettings() {
  const fitting = window.innerWidth >= 1000 ? 'tiled' : 'vertical';
  try {
    const s = JSON.parse(storageItem(kStore.settings) || '{}');
    const layout = s.layout === 'tiled' || s.layout === 'vertical' ? s.layout : fitting;
    const myClub = typeof s.myClub === 'string' ? s.myClub : '';
    return { category: s.category === 0 ? 0 : 1, layout, myClub };
  } catch (e) {
    return { category: 1, layout: fitting, myClub: '' };
  }
}

function saveSettings() {
  try {
    localStorage.setItem(kStore.settings, JSON.stringify({
      category: state.category, layout: layout(), myClub: core ? core.myClub() : '',
    }));
  } catch (e) { /* the settings are a convenience */ }
}
