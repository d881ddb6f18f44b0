// The built talvernix.html in the system's chromium (or Firefox ESR with TALVERNIX_BROWSER=firefox),
// headless, opened from file://: a fan's paste,
// every view of both categories against talvernix-tables, the boxes, keys and menus, storage
// across a reload, "元に戻す", bad pastes, files, pictures, and no request leaving the page.
//
// usage: node page_test.mjs PAGE TABLES_EXE TEST_DATA_DIR SAMPLES_DIR SCREENS_DIR
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, tablesExe, dataDir, samplesDir, screensDir] = process.argv.slice(2);
if (!screensDir) {
  console.error('usage: node page_test.mjs PAGE TABLES_EXE TEST_DATA_DIR SAMPLES_DIR SCREENS_DIR');
  process.exit(2);
}
if (!fs.existsSync(pagePath)) {
  console.error(`${pagePath} is not built: scripts/build-web builds it`);
  process.exit(1);
}
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;
const clipboardText = fs.readFileSync(path.join(dataDir, 'e2e_clipboard.txt'), 'utf8');
const expectedStored = fs.readFileSync(path.join(dataDir, 'e2e_expected.J23'));
const sampleFile = path.join(samplesDir, 'GameData.J23');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'talvernix-web-'));
const desktop = { width: 1400, height: 1000 };
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

const browserName = process.env.TALVERNIX_BROWSER === 'firefox' ? 'firefox' : 'chrome';
let browser;
let page;
const requests = [];
const pageErrors = [];

function launchArgs() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-gpu', '--no-default-browser-check', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Chromium, or with TALVERNIX_BROWSER=firefox Firefox ESR over WebDriver BiDi.
function launch() {
  if (browserName === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
    });
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: launchArgs(),
  });
}

// What Firefox cannot be asked through the WebDriver protocol: a test that needs it is skipped
// there, with the reason printed.
const notInFirefox = (reason) => (browserName === 'firefox' ? `Firefox: ${reason}` : false);

before(async () => {
  browser = await launch();
  page = await watchedPage();
  await open();
});

// A new tab at the desktop's size whose requests and script errors the last test checks.
async function watchedPage() {
  const tab = await browser.newPage();
  await tab.setViewport(desktop);
  tab.on('request', (r) => requests.push(r.url()));
  tab.on('pageerror', (e) => pageErrors.push(e.message));
  return tab;
}

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

async function open() {
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready]');
  // Records what every copy puts on the clipboard, after the page has set it.
  await page.evaluate(() => {
    window.addEventListener('copy', (e) => { window.lastCopy = e.clipboardData.getData('text/plain'); });
  });
}

// A paste event carrying the text (Firefox leaves a constructed event's clipboard data empty,
// so the event is given the text itself).
async function paste(text) {
  await page.evaluate((t) => {
    const event = new ClipboardEvent('paste', { bubbles: true, cancelable: true });
    Object.defineProperty(event, 'clipboardData', { value: { getData: () => t } });
    document.dispatchEvent(event);
  }, text);
}

async function dropFile(file, name) {
  const base64 = fs.readFileSync(file).toString('base64');
  await page.evaluate((b64, fileName) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const data = new DataTransfer();
    data.items.add(new File([bytes], fileName));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, base64, name);
}

// A drop is read after the event: done once the storage holds as many bytes as the file.
async function dropFileStored(file) {
  await dropFile(file, path.basename(file));
  await page.waitForFunction((n) => JSON.parse(localStorage.getItem('talvernix.v2') || '{"data":""}').data.length === n,
                             {}, fs.statSync(file).size);
}

// The stored value, whole, and the data on show in it (its CP932 bytes one per character).
function storedValue(tab = page) {
  return tab.evaluate(() => localStorage.getItem('talvernix.v2'));
}

async function storedData(tab = page) {
  const value = await storedValue(tab);
  return value === null ? null : JSON.parse(value).data;
}

// The stored data's bytes, as the exporter reads them from a file.
async function storedFile(name) {
  const stored = await storedData();
  assert.ok(stored, 'nothing is stored');
  const file = path.join(work, name);
  fs.writeFileSync(file, Buffer.from(stored, 'latin1'));
  return file;
}

function tables(file, args) {
  return execFileSync(tablesExe, [...args, file], { encoding: 'utf8' });
}

async function notice() {
  return page.evaluate(() => (document.getElementById('notice').hidden ? '' :
      document.getElementById('notice-text').textContent));
}

async function dismissNotice() {
  await page.evaluate(() => { document.getElementById('notice').hidden = true; });
}

async function viewOnShow() {
  return Number(await page.evaluate(() => document.body.dataset.view));
}

// The text Ctrl+C puts on the clipboard with panel k selected.
async function copyPanel(k) {
  await clickTitle(k);
  await page.evaluate(() => { window.lastCopy = null; });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  return page.evaluate(() => window.lastCopy);
}

// A click on the name above panel k, the panel brought to the middle of the screen first, clear
// of the tool strip and the status line.
async function clickTitle(k, options = {}) {
  const selector = `#panels .panel[data-panel="${k}"] .panel-title`;
  await page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
  await page.click(selector, options);
}

async function panelCount() {
  return page.evaluate(() => document.querySelectorAll('#panels .panel').length);
}

// Views 13 and 14 are shown a frame after the command when the page first computes them.
async function settled() {
  await page.waitForFunction(() => !document.body.classList.contains('busy'));
}

// The panels below the screen are drawn right after the frame that shows the others.
async function panelsDrawn() {
  await page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(resolve), 0))));
}

async function chooseCategory(category) {
  await page.select('#category', String(category));
  await settled();
}

// A main-menu item by its F-key where it has one, else by the menu; a pop-up item from the
// table's pop-up menu.
async function chooseItem(row) {
  await giveItem(row);
  await settled();
}

// The same command, not waiting for the chances it may ask for.
async function giveItem(row) {
  if (row.place === 1 && row.shortcut) {
    await page.keyboard.press(row.shortcut);
  } else if (row.place === 1) {
    await page.click('#menus .menu:nth-child(2) .menu-title');
    await page.click(`#view-menu [data-view="${row.code}"]`);
  } else {
    await clickTitle(1, { button: 'right' });
    await page.click(`#popup [data-view="${row.code}"]`);
  }
}

test('a paste of the copied match list fills the tables and is stored as the window stores it', async () => {
  assert.equal(await panelCount(), 0);
  await paste(clipboardText);
  assert.equal(await notice(), '');
  assert.equal(await panelCount(), 4);
  assert.match(await page.$eval('#legend', (e) => e.textContent), /^\d+試合を読み込みました（.+現在）$/);
  // Two tables side by side fit a desktop's width: the groups stand two by two.
  assert.equal(await page.$eval('#panels', (e) => e.className.split(' ')[0]), 'tiled');
  const file = await storedFile('pasted.J23');
  assert.ok(fs.readFileSync(file).equals(expectedStored), 'the stored data differs from the window\'s');
});

// A worker started from the page's one file, under the page's own security policy, runs a
// second core.
test('a Web Worker started from the page answers from a core of its own', async () => {
  const limit = await page.evaluate(() => window.talvernixPage.askWorker('textLimit'));
  assert.equal(limit, 16 * 1024 * 1024);
});

// Every view reached from the menus as a fan reaches them: each main-menu item, then breadth first
// the pop-up items that each view reached enables. choose(row) picks an item; popupItems() lists
// the codes the pop-up enables on the view on show; reached(trail) is told of each new view.
async function reachEveryView({ choose, popupItems, reached }) {
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  const checked = new Set();
  const paths = [];
  const check = async (trail) => {
    const view = await viewOnShow();
    if (checked.has(view)) return;
    checked.add(view);
    paths.push(trail);
    await reached(view);
  };
  const replay = async (trail) => { for (const row of trail) await choose(row); };
  for (const row of menu.filter((r) => r.place === 1)) {
    const enabled = await page.$eval(`#view-menu [data-view="${row.code}"]`, (e) => !e.disabled);
    if (!enabled) continue;
    await choose(row);
    await check([row]);
  }
  for (let i = 0; i < paths.length; ++i) {
    await replay(paths[i]);
    const view = await viewOnShow();
    const enabled = await popupItems();
    for (const row of menu.filter((r) => r.inPopup && enabled.includes(r.code))) {
      if ((await viewOnShow()) !== view) await replay(paths[i]);
      await choose(row);
      if ((await viewOnShow()) !== view) await check([...paths[i], row]);
    }
  }
  return { menu, reached: [...checked].sort() };
}

// The copy of each table of the view on show (panels, or all of them) equals the exporter's.
async function copiesAsExporter(file, category, view, { asOf = 0, panels } = {}) {
  const overall = (await page.evaluate(() => window.talvernixPage.menu)).find((r) => r.code === view).overall;
  const count = await panelCount();
  assert.equal(count, overall ? 1 : category === 0 ? 2 : 4, `view ${view}`);
  for (const k of panels || Array.from({ length: count }, (_, i) => i + 1)) {
    const args = ['--category', category === 0 ? 'J1' : 'J2J3', '--view', String(view)];
    if (!overall) args.push('--group', String(k));
    if (asOf) args.push('--as-of', String(asOf));
    assert.equal(await copyPanel(k), tables(file, args), `view ${view} panel ${k} as of ${asOf}`);
  }
}

// The copy of every table of every view equals the exporter's on the stored data.
for (const category of [1, 0]) {
  test(`every view of ${category === 0 ? 'J1' : 'J2J3'} copies as talvernix-tables prints it`, async () => {
    await chooseCategory(category);
    const file = await storedFile(`views-${category}.J23`);
    const { menu, reached } = await reachEveryView({
      choose: chooseItem,
      popupItems: async () => {
        await clickTitle(1, { button: 'right' });
        const enabled = await page.$$eval('#popup button[data-view]:not(:disabled)',
                                          (items) => items.map((e) => Number(e.dataset.view)));
        await page.keyboard.press('Escape');
        return enabled;
      },
      reached: (view) => copiesAsExporter(file, category, view),
    });
    const expected = menu.filter((r) => category === 1 || !r.j1Fallback).map((r) => r.code);
    assert.deepEqual(reached, expected.sort(), 'views reached from the menus');
  });
}

test('the matchday box shows the tables as of a matchday; the category box switches groups', async () => {
  await chooseCategory(1);
  await page.keyboard.press('F1');
  const file = await storedFile('asof.J23');
  const offered = await page.$$eval('#as-of option', (os) => os.map((o) => o.textContent));
  assert.equal(offered[0], '最新');
  assert.ok(offered.includes('第3節'), offered.join(' '));
  await page.select('#as-of', '3');
  await settled();
  assert.equal(await copyPanel(2), tables(file, ['--view', '10', '--group', '2', '--as-of', '3']));
  await page.keyboard.press('F2');
  assert.equal(await viewOnShow(), 20);
  assert.equal(await copyPanel(1), tables(file, ['--view', '20', '--group', '1', '--as-of', '3']));
  await chooseCategory(0);
  const titles = await page.$$eval('#panels .panel-title', (ts) => ts.map((t) => t.textContent));
  // As the exporter's --titles: the group and, with a matchday chosen, the round it ended.
  assert.deepEqual(titles, ['J1 EAST（第3節終了時）', 'J1 WEST（第3節終了時）']);
  await page.select('#as-of', '0');
  await settled();
  assert.equal(await copyPanel(2), tables(file, ['--category', 'J1', '--view', '20', '--group', '2']));
  await chooseCategory(1);
  await page.keyboard.press('F1');
});

// The build decides the pop-up's items: switched to J1 from 勝敗マーク表示, the view falls back
// and the items of the view asked for stay enabled, as in the window.
test('the pop-up after a switch to J1 enables what the build left enabled', async () => {
  await chooseCategory(1);
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  await chooseItem(menu.find((r) => r.code === 60));
  await chooseItem(menu.find((r) => r.code === 61));
  await chooseCategory(0);
  await clickTitle(1, { button: 'right' });
  assert.equal(await page.$eval('#popup [data-view="61"]', (e) => e.disabled), false);
  await page.keyboard.press('Escape');
  await chooseCategory(1);
  await page.keyboard.press('F1');
});

test('"表のCOPY" copies the selected table and says so', async () => {
  const file = await storedFile('button.J23');
  await clickTitle(3);
  await page.evaluate(() => { window.lastCopy = null; });
  await page.click('#tools [data-command="copy"]');
  assert.equal(await page.evaluate(() => window.lastCopy), tables(file, ['--view', '10', '--group', '3']));
  assert.equal(await page.$eval('#legend', (e) => e.textContent), 'クリップボードに貼り付けました');
  await clickTitle(4, { button: 'right' });
  await page.click('#popup [data-command="copy"]');
  assert.equal(await page.evaluate(() => window.lastCopy), tables(file, ['--view', '10', '--group', '4']));
});

test('a paste without games and a text over the limit change nothing and say so', async () => {
  const before = await storedData();
  const table = await copyPanel(1);
  for (const [text, message] of [['ただのテキスト\r\nhello', '試合データ（2026特別）がありません'],
                                 ['', '貼り付けるテキストがありません']]) {
    await paste(text);
    assert.match(await notice(), new RegExp(message));
    await dismissNotice();
  }
  await page.evaluate(() => {
    const event = new ClipboardEvent('paste', { bubbles: true, cancelable: true });
    const text = 'x'.repeat(16 * 1024 * 1024 + 1);
    Object.defineProperty(event, 'clipboardData', { value: { getData: () => text } });
    document.dispatchEvent(event);
  });
  assert.match(await notice(), /テキストが大きすぎます（16 MB まで）/);
  await dismissNotice();
  assert.equal(await storedData(), before);
  assert.equal(await copyPanel(1), table);
});

test('the data survives a reload with its category and layout', async () => {
  await chooseCategory(0);
  await page.click('input[name="layout"][value="tiled"]');
  const table = await copyPanel(2);
  await open();
  assert.equal(await page.$eval('#category', (e) => e.value), '0');
  assert.equal(await page.$eval('#panels', (e) => e.className.split(' ')[0]), 'tiled');
  assert.equal(await copyPanel(2), table);
  await chooseCategory(1);
  await page.click('input[name="layout"][value="vertical"]');
});

test('a dropped data file loads, and "元に戻す" brings the pasted data back', async () => {
  const pasted = await storedData();
  await dropFileStored(sampleFile);
  assert.equal(await notice(), '');
  const dropped = await storedFile('dropped.J23');
  assert.ok(fs.readFileSync(dropped).equals(fs.readFileSync(sampleFile)), 'the file is stored as it is');
  assert.equal(await copyPanel(1), tables(sampleFile, ['--view', '10', '--group', '1']));
  await page.click('#undo-button');
  assert.equal(await storedData(), pasted);
  assert.equal(await copyPanel(1), tables(await storedFile('undone.J23'), ['--view', '10', '--group', '1']));
  assert.ok(fs.readFileSync(path.join(work, 'undone.J23')).equals(expectedStored));
  // A file without games replaces nothing.
  const junk = path.join(work, 'junk.J23');
  fs.writeFileSync(junk, 'no games here\r\n');
  await dropFile(junk, 'junk.J23');
  // A drop is read after the event: wait for its notice.
  await page.waitForFunction(() => !document.getElementById('notice').hidden);
  assert.match(await notice(), /ファイル「junk.J23」に試合データ（2026特別）がありません/);
  await dismissNotice();
  assert.equal(await storedData(), pasted);
});

// The copied list with J1's games left out (a game's line may go on over the next lines).
function j2j3GamesOnly(text) {
  let keep = true;
  return text.split(/\r?\n/).filter((line) => {
    if (line.startsWith('2026特別\t')) keep = line.includes('J2･J3');
    return keep;
  }).join('\r\n');
}

test('a save the storage cannot take leaves it as it was; storage turned off is told as off', async () => {
  const before = await storedValue();
  const pasted = await storedData();
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'talvernix.v2') throw new DOMException('full', 'QuotaExceededError');
      return window.realSetItem.call(this, key, value);
    };
  });
  try {
    await dropFile(sampleFile, 'GameData.J23');
    await page.waitForFunction(() => !document.getElementById('notice').hidden);
    assert.match(await notice(), /保存できません（保存できる容量を超えています）/);
    await dismissNotice();
  } finally {
    await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  }
  assert.equal(await storedValue(), before, 'the stored data and the step back changed');
  assert.equal(await copyPanel(1), tables(sampleFile, ['--view', '10', '--group', '1']));
  await page.click('#undo-button');
  assert.equal(await storedData(), pasted);

  const desktopPage = page;
  page = await watchedPage();
  try {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
      });
    });
    await open();
    // J2･J3's games only on a page without data: the core's word on the groups without clubs
    // comes once, however many groups it names.
    await paste(j2j3GamesOnly(clipboardText));
    assert.equal(await panelCount(), 4);
    const said = await notice();
    assert.match(said, /ストレージが無効/);
    assert.doesNotMatch(said, /容量/);
    const paragraphs = said.split('\n\n');
    assert.ok(paragraphs.length > 2, said);
    assert.deepEqual(paragraphs, [...new Set(paragraphs)]);
  } finally {
    await page.close();
    page = desktopPage;
    await page.bringToFront();
  }
});

test('a tab shows what another tab stored, and its "元に戻す" goes back to what it showed', async () => {
  await page.keyboard.press('F1');
  const other = await watchedPage();
  const thisTab = page;
  try {
    page = other;
    await open();
    await dropFile(sampleFile, 'GameData.J23');
    await page.waitForFunction((n) => JSON.parse(localStorage.getItem('talvernix.v2')).data.length === n, {},
                               fs.statSync(sampleFile).size);
  } finally {
    page = thisTab;
  }
  try {
    await page.waitForFunction(() => document.getElementById('legend').textContent ===
                               '別のタブで保存されたデータを表示しています');
  } finally {
    await other.close();
    await page.bringToFront();
  }
  assert.equal(await copyPanel(1), tables(sampleFile, ['--view', '10', '--group', '1']));
  await paste(clipboardText);
  await page.click('#undo-button');
  assert.ok(fs.readFileSync(await storedFile('followed.J23')).equals(fs.readFileSync(sampleFile)),
            'undo did not bring back what this tab showed');
});

test('a stored value that is not the page\'s is reported and not shown; data stored by earlier versions is read', async () => {
  const kept = await storedValue();
  const damaged = JSON.parse(kept);
  damaged.data = damaged.data.slice(0, -10);
  for (const value of ['hello', JSON.stringify(damaged)]) {
    await page.evaluate((v) => localStorage.setItem('talvernix.v2', v), value);
    await open();
    assert.match(await notice(), /このページのものでないか壊れています/, value.slice(0, 20));
    assert.equal(await panelCount(), 0);
    await dismissNotice();
  }
  await page.evaluate((data, previous) => {
    localStorage.removeItem('talvernix.v2');
    localStorage.setItem('talvernix.data', data);
    localStorage.setItem('talvernix.previous', previous);
  }, expectedStored.toString('latin1'), fs.readFileSync(sampleFile).toString('latin1'));
  await open();
  assert.equal(await notice(), '');
  assert.equal(await panelCount(), 4);
  assert.equal(await storedData(), expectedStored.toString('latin1'));
  assert.deepEqual(await page.evaluate(() => [localStorage.getItem('talvernix.data'),
                                              localStorage.getItem('talvernix.previous')]), [null, null]);
  await page.click('#undo-button');
  assert.equal(await storedData(), fs.readFileSync(sampleFile).toString('latin1'));
  await page.evaluate((v) => localStorage.setItem('talvernix.v2', v), kept);
  await open();
});

// Puppeteer asks the browser to intercept file choosers with the first wait and does not wait for
// the answer, so a key pressed at once can open a chooser nobody intercepts (headless cancels it).
// Pressing again once the interception stands is what a fan would do too.
async function fileChooserFromCtrlR() {
  for (let attempt = 1; ; ++attempt) {
    const chosen = page.waitForFileChooser({ timeout: 5000 }).catch((error) => error);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyR');
    await page.keyboard.up('Control');
    const result = await chosen;
    if (!(result instanceof Error)) return result;
    if (attempt === 3 || result.name !== 'TimeoutError') throw result;
  }
}

test('a data file chosen in the open dialog loads: CP932 as stored, or UTF-8 as pasted', async () => {
  const utf8File = path.join(work, 'copied-list.txt');
  fs.writeFileSync(utf8File, clipboardText);
  for (const [file, stored] of [[sampleFile, fs.readFileSync(sampleFile)], [utf8File, expectedStored]]) {
    await (await fileChooserFromCtrlR()).accept([file]);
    await page.waitForFunction((n) => JSON.parse(localStorage.getItem('talvernix.v2')).data.length === n, {},
                               stored.length);
    assert.ok(fs.readFileSync(await storedFile('chosen.J23')).equals(stored), file);
  }
});

test('"表を画像で保存" saves the selected table as PNG and SVG',
     { skip: notInFirefox('where downloads go is set through the DevTools protocol') }, async () => {
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await clickTitle(2);
  for (const [command, signature] of [['save-png', '\x89PNG'], ['save-svg', '<svg']]) {
    await page.click('#menus .menu:nth-child(3) .menu-title');
    await page.click(`#menus [data-command="${command}"]`);
    const extension = command.slice(5);
    let saved = [];
    // A download is written after the command returns: up to 20 s on a slow machine.
    for (let i = 0; i < 400 && saved.length === 0; ++i) {
      await new Promise((r) => setTimeout(r, 50));
      saved = fs.readdirSync(downloads).filter((f) => f.endsWith(`.${extension}`));
    }
    assert.equal(saved.length, 1, `no .${extension} saved`);
    assert.match(saved[0], /EAST-B/);
    const head = fs.readFileSync(path.join(downloads, saved[0])).subarray(0, 200).toString('latin1');
    assert.ok(head.includes(signature), `${saved[0]} starts ${JSON.stringify(head.slice(0, 20))}`);
  }
});

test('a saved picture\'s name says the view, the group and the matchday', async () => {
  await page.evaluate(() => {
    window.savedNames = [];
    window.realClick = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) window.savedNames.push(this.download); else window.realClick.call(this);
    };
  });
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  let matchday = '';
  const save = async () => {
    await clickTitle(2);
    const n = await page.evaluate(() => window.savedNames.length);
    await page.click('#menus .menu:nth-child(3) .menu-title');
    await page.click('#menus [data-command="save-png"]');
    await page.waitForFunction((count) => window.savedNames.length > count, {}, n);
  };
  try {
    await chooseCategory(1);
    await page.keyboard.press('F2');
    await save();
    await chooseItem(menu.find((r) => r.code === 21));
    await save();
    matchday = await page.$eval('#as-of', (e) => e.options[e.options.length - 1].value);
    await page.select('#as-of', matchday);
    await settled();
    await save();
    await page.select('#as-of', '0');
    await settled();
  } finally {
    await page.evaluate(() => { HTMLAnchorElement.prototype.click = window.realClick; });
  }
  const names = await page.evaluate(() => window.savedNames);
  assert.match(names[0], /^Talvernix_勝点一覧_EAST-B_\d\d_\d\d_\d\d\(.\)現在\.png$/);
  assert.match(names[1], /^Talvernix_相手クラブ名表示_EAST-B_.*現在\.png$/);
  assert.equal(names[2], `Talvernix_相手クラブ名表示_EAST-B_第${matchday}節終了時.png`);
  await page.keyboard.press('F1');
});

test('a click on a club in a race chart marks it; a second click clears the mark', async () => {
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  await chooseItem(menu.find((r) => r.code === 25));
  await clickTitle(1);
  const picture = () => page.$eval('#panels .panel[data-panel="1"] canvas', (c) => c.toDataURL());
  // The sheet shows the chart; its canvas may be larger, kept from larger pictures before.
  const box = await page.$eval('#panels .panel[data-panel="1"] .sheet', (c) => {
    const r = c.getBoundingClientRect();
    const drawn = c.closest('.picture').dataset;
    return { x: r.left, y: r.top, width: Math.min(r.width, Number(drawn.width)),
             height: Math.min(r.height, Number(drawn.height)) };
  });
  const plain = await picture();
  // The clubs' names stand at the right end of their lines: down that column to the first name.
  let at = null;
  for (const fromRight of [40, 20, 70]) {
    for (let y = 4; y < box.height && !at; y += 6) {
      await page.mouse.click(box.x + box.width - fromRight, box.y + y);
      if ((await picture()) !== plain) at = { x: box.x + box.width - fromRight, y: box.y + y };
    }
    if (at) break;
  }
  assert.ok(at !== null, 'no click on the names marked a club');
  await page.mouse.click(at.x, at.y);
  assert.equal(await picture(), plain);
  await page.keyboard.press('F1');
});

// --- A phone: 390x844 at 3x, a touch screen ---

// body() run in a tab of its own, sharing the stored data: setUp() prepares the tab before the
// page opens in it.
async function inOwnTab(setUp, body) {
  const desktopPage = page;
  page = await watchedPage();
  try {
    await setUp();
    await open();
    await body();
  } finally {
    await page.close();
    page = desktopPage;
    await page.bringToFront();
  }
}

// body() run in a tab of its own at the phone's size.
function onPhone(body) {
  return inOwnTab(() => page.setViewport(phone), body);
}

async function tap(selector) {
  await page.waitForSelector(selector, { visible: true });
  await page.tap(selector);
}

// A view item by taps alone: the main menu, or the pop-up menu of the first table's button.
async function tapItem(row) {
  if (row.place === 1) {
    await tap('#menus .menu:nth-child(2) .menu-title');
  } else {
    await tap('#panels .panel[data-panel="1"] .panel-menu');
  }
  await tap(`${row.place === 1 ? '#view-menu' : '#popup'} [data-view="${row.code}"]`);
  await settled();
}

// A finger's sideways swipe on the element.
async function swipeLeft(selector, distance) {
  const at = await page.$eval(selector, (e) => {
    e.scrollIntoView({ block: 'center' });
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + Math.min(r.height / 2, 100) };
  });
  if (browserName === 'firefox') {
    console.log('# Firefox: a touch swipe sent over WebDriver BiDi does not scroll; the table is ' +
                'scrolled as the swipe would');
    await page.$eval(selector, (e, d) => e.scrollBy(d, 0), distance);
    await panelsDrawn();  // the scroll's event comes with the next frame
    return;
  }
  const steps = 10;
  await page.touchscreen.touchStart(at.x + distance / 2, at.y);
  for (let i = 1; i <= steps; ++i) await page.touchscreen.touchMove(at.x + distance / 2 - distance * i / steps, at.y);
  await page.touchscreen.touchEnd();
}

test('on a phone the club column stays in sight after a swipe, and a new view opens at its left edge and top', async () => {
  await onPhone(async () => {
    const menu = await page.evaluate(() => window.talvernixPage.menu);
    await tapItem(menu.find((r) => r.code === 10));
    const picture = '#panels .panel[data-panel="1"] .picture';
    const tops = await page.$$eval('#panels .panel', (ps) => ps.map((p) => p.getBoundingClientRect().top));
    assert.ok(tops[1] > tops[0] && tops[2] > tops[1], 'the groups stand one under another');
    await swipeLeft(picture, 250);
    const after = await page.$eval(picture, (e) => {
      const leading = e.querySelector('canvas.leading').getBoundingClientRect();
      return { scrolled: e.scrollLeft, left: e.getBoundingClientRect().left, leadingLeft: leading.left,
               leadingWidth: leading.width,
               shown: getComputedStyle(e.querySelector('canvas.leading')).visibility === 'visible' };
    });
    assert.ok(after.scrolled > 50, `the swipe scrolled the table ${after.scrolled} px`);
    assert.ok(after.shown, 'the club column is not shown over the scrolled table');
    assert.ok(Math.abs(after.leadingLeft - after.left) < 2 && after.leadingWidth > 40,
              `the club column stands at ${after.leadingLeft}, the table at ${after.left}`);
    await page.evaluate(() => window.scrollTo(0, 600));
    await tapItem(menu.find((r) => r.code === 20));
    assert.equal(await viewOnShow(), 20);
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    assert.deepEqual(await page.$$eval('#panels .picture', (ps) => ps.map((p) => p.scrollLeft)), [0, 0, 0, 0]);
  });
});

test('on a phone every view of the view table is reached by taps alone', async () => {
  await onPhone(async () => {
    const { menu, reached } = await reachEveryView({
      choose: tapItem,
      popupItems: async () => {
        await tap('#panels .panel[data-panel="1"] .panel-menu');
        const enabled = await page.$$eval('#popup button[data-view]:not(:disabled)',
                                          (items) => items.map((e) => Number(e.dataset.view)));
        await tap('#title');
        return enabled;
      },
      reached: async () => {},
    });
    assert.deepEqual(reached, menu.map((r) => r.code).sort());
  });
});

test('on a phone no touched control is under 44 px, and the key opens from a button', async () => {
  await onPhone(async () => {
    // Every control on show that a finger touches: a radio button's or box's label stands for it.
    const tooSmall = (when) => page.evaluate((w) => {
      const out = [];
      for (const e of document.querySelectorAll('button, select, textarea, input, label')) {
        if (e.tagName === 'INPUT' && e.closest('label')) continue;
        if (e.tagName === 'LABEL' && !e.querySelector('input')) continue;
        const r = e.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        if (r.width < 44 || r.height < 44)
          out.push(`${w}: ${e.tagName} "${e.textContent.trim().slice(0, 20)}" ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
      }
      return out;
    }, when);
    const found = [...await tooSmall('page')];
    for (const n of [1, 2, 3]) {
      await tap(`#menus .menu:nth-child(${n}) .menu-title`);
      found.push(...await tooSmall(`menu ${n}`));
      await tap('#title');
    }
    await tap('#panels .panel[data-panel="1"] .panel-menu');
    found.push(...await tooSmall('pop-up'));
    await tap('#title');
    await tap('#paste-toggle');
    found.push(...await tooSmall('paste panel'));
    await tap('#paste-cancel');
    await tapItem((await page.evaluate(() => window.talvernixPage.menu)).find((r) => r.code === 12));
    const legend = await page.$eval('#legend', (e) => e.textContent);
    assert.ok(legend.length > 0, 'view 12 has a legend');
    await tap('#key-button');
    assert.ok((await notice()).includes(legend), await notice());
    found.push(...await tooSmall('key'));
    await tap('#notice-ok');
    assert.deepEqual(found, []);
  });
});

// A phone's picture has the screen's pixels: "共有" hands a 3x PNG to the share sheet.
test('on a 3x phone "共有" hands the system a 3x picture', async () => {
  await onPhone(async () => {
    await page.evaluate(() => {
      navigator.canShare = (data) => Boolean(data && data.files);
      navigator.share = async (data) => {
        const file = data.files[0];
        window.shared = { name: file.name, type: file.type,
                          bytes: Array.from(new Uint8Array(await file.arrayBuffer()).subarray(0, 24)) };
      };
    });
    await tapItem((await page.evaluate(() => window.talvernixPage.menu)).find((r) => r.code === 10));
    await tap('#panels .panel[data-panel="2"] .panel-title');
    await tap('#share-button');
    await page.waitForFunction(() => window.shared);
    const { name, type, bytes } = await page.evaluate(() => window.shared);
    const drawn = await page.evaluate(() => window.talvernixPage.lastPicture);
    assert.equal(type, 'image/png');
    assert.match(name, /EAST-B/);
    const png = Buffer.from(bytes);
    assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
    assert.equal(drawn.ratio, 3);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [drawn.width * 3, drawn.height * 3]);
  });
});

// Pictures of the standings, a race chart and the places view at a desktop's and a phone's width.
test('on a phone a tap on a club\'s name makes it my club, kept over a reload and shown by the club page', async () => {
  const settings = () => page.evaluate(() => JSON.parse(localStorage.getItem('talvernix.settings') || '{}'));
  await onPhone(async () => {
    const menu = await page.evaluate(() => window.talvernixPage.menu);
    await tapItem(menu.find((r) => r.code === 10));
    const rows = (await copyPanel(1)).split('\r\n').filter((r) => r !== '');
    const club = rows[2].split('\t')[0].replace(/^\d+ /, '');
    const canvas = '#panels .panel[data-panel="1"] canvas.whole';
    const picture = () => page.$eval(canvas, (c) => c.toDataURL());
    const before = await picture();
    // The name of the table's second club: the middle of the leading column's third row.
    const at = await page.$eval(canvas, (c, count) => {
      c.scrollIntoView({ block: 'center' });
      const r = c.getBoundingClientRect();
      return { x: r.left + 12, y: r.top + (2.5 * r.height) / count };
    }, rows.length);
    await page.touchscreen.tap(at.x, at.y);
    await settled();
    assert.equal((await settings()).myClub, club);
    assert.notEqual(await picture(), before, 'the club\'s row is marked');

    await open();
    assert.equal((await settings()).myClub, club);
    await tapItem(menu.find((r) => r.code === 15));
    assert.equal(await viewOnShow(), 15);
    assert.ok((await copyPanel(1)).startsWith(`${club}\t`), 'the club page shows my club');

    await tap('#menus .menu:nth-child(3) .menu-title');
    await tap('[data-command="clear-my-club"]');
    await settled();
    assert.equal((await settings()).myClub, '');
    assert.ok((await copyPanel(1)).includes('マイクラブがありません'));
    await tapItem(menu.find((r) => r.code === 10));
  });
});

test('screenshots at a desktop and a phone width', async () => {
  fs.mkdirSync(screensDir, { recursive: true });
  await dropFile(sampleFile, 'GameData.J23');  // a season well under way
  for (const [size, viewport] of [['desktop', desktop], ['phone', phone]]) {
    await page.setViewport(viewport);  // a phone's touch screen reloads the page
    await page.waitForSelector('body[data-ready]');
    for (const [name, code] of [['standings', 10], ['chart', 25], ['places', 12]]) {
      const row = (await page.evaluate(() => window.talvernixPage.menu)).find((r) => r.code === code);
      if (row.shortcut) {
        await page.keyboard.press(row.shortcut);
      } else {
        await page.evaluate((c) => document.querySelector(`#view-menu [data-view="${c}"]`).click(), code);
      }
      assert.equal(await viewOnShow(), code);
      await panelsDrawn();
      // A panel is drawn when it comes near the screen: the whole page is brought past it first.
      if (size === 'phone') {
        for (const k of [1, 2, 3, 4]) {
          const panel = await page.$(`#panels .panel[data-panel="${k}"]`);
          if (!panel) break;
          await panel.evaluate((e) => e.scrollIntoView());
          await panelsDrawn();
        }
        await page.evaluate(() => window.scrollTo(0, 0));
      }
      await page.screenshot({ path: path.join(screensDir, `web-${name}-${size}.png`),
                              fullPage: size === 'phone' });
    }
  }
  await page.setViewport(desktop);
});

// A browser without WebAssembly SIMD runs the core built without it: the chances, the one part
// that SIMD speeds up, come out the same.
test('a browser without WebAssembly SIMD gets the plain core and the same chances', async () => {
  assert.equal(await page.evaluate(() => window.talvernixPage.core), 'simd');
  await chooseCategory(1);
  const file = await storedFile('plain.J23');
  const simdPage = page;
  page = await watchedPage();
  try {
    await page.evaluateOnNewDocument(() => { WebAssembly.validate = () => false; });
    await open();
    assert.equal(await page.evaluate(() => window.talvernixPage.core), 'plain');
    const menu = await page.evaluate(() => window.talvernixPage.menu);
    for (const code of [13, 14]) {
      await chooseItem(menu.find((r) => r.code === code));
      assert.equal(await viewOnShow(), code);
      for (const k of [1, 4]) {
        assert.equal(await copyPanel(k),
                     tables(file, ['--view', String(code), '--group', String(k)]), `view ${code} panel ${k}`);
      }
    }
  } finally {
    await page.close();
    page = simdPage;
  }
});

// A panel's canvas keeps the size of the largest picture it has shown: a smaller one after it
// must look as it does on a page that never showed the larger one.
test('a table after larger pictures shows as on a freshly opened page', async () => {
  await chooseCategory(1);
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  const show = async (code) => {
    await chooseItem(menu.find((r) => r.code === code));
    assert.equal(await viewOnShow(), code);
    await panelsDrawn();
  };
  const firstPanel = async () => {
    const picture = await page.$('#panels .panel[data-panel="1"] .picture');
    await picture.evaluate((e) => e.scrollIntoView({ block: 'start' }));
    return picture.screenshot();
  };
  await open();
  await show(10);
  const fresh = await firstPanel();
  for (const code of [20, 25, 14]) await show(code);  // wider, then a chart, then taller
  await show(10);
  assert.ok((await firstPanel()).equals(fresh), 'the standings differ after larger pictures');
});

// The files of tests/data/reader, each a fan may bring, dropped on the page: each gives the season
// the window and the exporter read from it, or is refused with its reason, changing nothing.
test('every encoding and line end reads on the page as in the window and the exporter', async () => {
  await chooseCategory(1);
  await page.keyboard.press('F1');
  const readerDir = path.join(dataDir, 'reader');
  const season = fs.readFileSync(path.join(readerDir, 'season.J23')).toString('latin1');
  const sample = fs.readFileSync(sampleFile).toString('latin1');
  const stored = (data, options = {}) => page.waitForFunction(
      (d) => JSON.parse(localStorage.getItem('talvernix.v2')).data === d, options, data);
  const cases = fs.readFileSync(path.join(readerDir, 'cases.tsv'), 'utf8').split('\n')
      .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  for (const [name, expected] of cases) {
    const file = path.join(readerDir, name);
    await dropFile(sampleFile, 'GameData.J23');
    await stored(sample);
    await dropFile(file, name);
    if (expected === 'season.J23') {
      await stored(season, { timeout: 10000 });
      assert.equal(await copyPanel(1), tables(file, ['--view', '10', '--group', '1']), name);
    } else {
      await page.waitForFunction(() => !document.getElementById('notice').hidden);
      assert.match(await notice(), /を読めません：/, name);
      await dismissNotice();
      assert.equal(await storedData(), sample, name);
    }
  }
});

// --- The chances, played out in Web Workers ---

// The sample's J2･J3 groups on the page.
async function showSample() {
  await dropFileStored(sampleFile);
  await chooseCategory(1);
}

// The standings as of a matchday, then the view: its chances are not computed yet for that one.
async function showAsOf(matchday, code) {
  await page.keyboard.press('F1');
  await page.select('#as-of', String(matchday));
  await settled();
  const menu = await page.evaluate(() => window.talvernixPage.menu);
  await giveItem(menu.find((r) => r.code === code));
}

test('the chances compute in workers: the page runs no task over 50 ms meanwhile, and the figures are the exporter\'s', async () => {
  await showSample();
  const watched = await page.evaluate(() => {
    window.longTasks = [];
    if (!(PerformanceObserver.supportedEntryTypes || []).includes('longtask')) return false;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: 'longtask' });
    return true;
  });
  if (!watched) console.log(`# ${browserName}: no long task reports; the figures alone are checked`);
  // 13 and 14 share their chances: each as of a matchday of its own.
  for (const [code, asOf] of [[13, 4], [14, 3], [26, 4]]) {
    const asked = await page.evaluate(() => window.talvernixPage.timings.chancesAsked);
    await showAsOf(asOf, code);
    // The command's own task and the frame that shows "計算中…" are the command's, not the
    // seasons': watched from the frame after. The browser reports tasks from 50 ms on (its
    // clock rounded); none may last longer.
    const from = await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))));
    assert.ok(await page.evaluate(() => document.body.classList.contains('busy')), `view ${code} computes`);
    await settled();
    const t = await page.evaluate(() => window.talvernixPage.timings);
    assert.ok(t.chancesAsked > asked && t.chancesIn > from && t.chancesMade >= t.chancesIn, JSON.stringify(t));
    const long = (await page.evaluate(() => window.longTasks))
        .filter((task) => task.start >= from && task.start < t.chancesMade && task.duration > 50);
    assert.deepEqual(long, [], `view ${code}: long tasks while its chances computed (from ${from}, ${JSON.stringify(t)})`);
    await copiesAsExporter(sampleFile, 1, code, { asOf, panels: [1, 4] });
  }
  await page.keyboard.press('F1');
});

// Stale parts have the size of the new request's: only the generation tells them apart.
test('a matchday chosen while the chances compute supersedes them: the figures are the new matchday\'s', async () => {
  await showSample();
  await showAsOf(6, 13);
  assert.ok(await page.evaluate(() => document.body.classList.contains('busy')));
  await page.select('#as-of', '7');
  await settled();
  await copiesAsExporter(sampleFile, 1, 13, { asOf: 7 });
  // Nothing of the superseded work shows up later.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await copiesAsExporter(sampleFile, 1, 13, { asOf: 7, panels: [1] });
  await page.keyboard.press('F1');
});

// Three workers, each with a range of blocks of its own, or none (the page plays the seasons
// out itself, saying "計算中…" first): the same figures.
for (const [workers, setUp] of [
  ['three workers', () => Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => 4 })],
  ['no Web Workers', () => { delete window.Worker; }],
]) {
  test(`a browser with ${workers} gives the same chances, "計算中…" first`, () => inOwnTab(
    () => page.evaluateOnNewDocument(setUp), async () => {
      await showSample();
      await page.evaluate(() => {
        window.legends = [];
        new MutationObserver(() => window.legends.push(document.getElementById('legend').textContent))
          .observe(document.getElementById('legend'), { childList: true, characterData: true, subtree: true });
      });
      await showAsOf(5, 14);
      await settled();
      assert.ok((await page.evaluate(() => window.legends)).includes('計算中…'));
      await copiesAsExporter(sampleFile, 1, 14, { asOf: 5, panels: [2] });
    }));
}

test('the page makes no request beyond its own file, and no script error', () => {
  // blob: addresses are the page's own memory (the saved pictures).
  const outside = requests.filter((url) => url !== pageUrl && !/^(data|blob):/.test(url));
  assert.deepEqual(outside, []);
  assert.deepEqual(pageErrors, []);
});
