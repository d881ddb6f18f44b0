// The page's own part: its controls, the clipboard, files, the browser's storage and putting the
// core's pictures on screen. Everything about the season (parse, ranking, views, their colours
// and charts) is the core's, reached through the calls of core.js.
// The page's script is these parts joined in the order web/CMakeLists.txt lists them, in one
// scope; this one holds what they share.
const kText = {
  noGames: '貼付けたテキストに試合データ（2026特別）がありません。\n\n' +
      'データは置き換えていません（表示中のデータはそのままです）',
  noText: '貼り付けるテキストがありません',
  fileNoGames: (name) => `ファイル「${name}」に試合データ（2026特別）がありません。\n\n` +
      'データは置き換えていません（表示中のデータはそのままです）',
  fileUnreadable: (name) => `ファイル「${name}」を読み込めません`,
  unreadable: (reason) => `テキストを読めません：${reason}\n\n` +
      'データは置き換えていません（表示中のデータはそのままです）',
  tooLarge: (limit) => `テキストが大きすぎます（${Math.floor(limit / 1048576)} MB まで）。\n\n` +
      'データは置き換えていません（表示中のデータはそのままです）',
  storedNoGames: 'ブラウザに保存されていたデータに試合がありません',
  notStored: 'データをこのブラウザに保存できません（保存できる容量を超えています）。\n\n' +
      '表は表示していますが、ページを開き直すと失われます',
  storageOff: 'このブラウザではデータを保存できません（ストレージが無効になっています）。\n\n' +
      '表は表示していますが、ページを開き直すと失われます',
  storedForeign: 'ブラウザに保存されていたデータは、このページのものでないか壊れています。表示していません。\n\n' +
      '次の貼付け・読込で置き換えます',
  otherTab: '別のタブで保存されたデータを表示しています',
  previousNotKept: '前のデータを残せません（保存できる容量を超えています）。「元に戻す」は使えません',
  noPrevious: '元に戻すデータがありません',
  undone: '前のデータに戻しました',
  copied: 'クリップボードに貼り付けました',
  notCopied: 'クリップボードに書き込めません',
  selectTableFirst: '表をクリックしてから再実行',
  coreFailed: 'このブラウザではプログラムを動かせません（WebAssembly）',
  simulating: '計算中…',
  pasteRead: (games, date) => `${games}試合を読み込みました（${date}）`,
};

const $ = (id) => document.getElementById(id);

let core = null;       // the core's calls (core.js), once the core has started
let menuRows = [];     // the view table's rows, in menu order
let state = null;      // what the core reports after the last build
let selectedPanel = 1; // the table that "表のCOPY" copies
// chancesAsked, chancesIn and chancesMade: when the last request went to the workers, when its
// parts came back and when its figures were made.
const timings = { firstTable: null, lastSwitch: null, build: 0, paint: 0, replay: 0, show: 0,
                  chancesAsked: null, chancesIn: null, chancesMade: null };
// What the page's tests and benchmark read: the view table's rows and the timings.
window.talvernixPage = { timings, menu: menuRows };

// --- Messages ---

// Each message once, however often the core said it.
function notice(lines) {
  const text = [...new Set(Array.isArray(lines) ? lines : [lines])].filter((l) => l).join('\n\n');
  if (!text) return;
  $('notice-text').textContent = text;
  $('notice').hidden = false;
  $('notice-ok').focus();
}

function statusNote(text) {
  $('legend').textContent = text;
  $('legend').classList.add('note');
}
