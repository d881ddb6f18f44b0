// Every call into the core, in one place: the page and the worker reach the core only through
// these functions. Answers come back as copies and parsed JSON, never as views of the core's
// memory, which the next call may move or overwrite.
const kTaken = 0;
const kNoGames = 1;
const kTooLarge = 2;
const kUnreadable = 3;

function coreCalls(module) {
  const utf8 = (at) => module.UTF8ToString(at);
  const json = (at) => JSON.parse(utf8(at));

  // Bytes handed to the core for one call, in memory of its own that the call gives back.
  function withBytes(bytes, call) {
    const at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    try {
      return call(at, bytes.length);
    } finally {
      module._free(at);
    }
  }

  // A call's answer as bytes (tx_answer_size() of them), copied out of the core's memory.
  const answerBytes = (at) => module.HEAPU8.slice(at, at + module._tx_answer_size());

  return {
    textLimit: () => module._tx_text_limit(),
    // A pasted text's UTF-8 bytes; kTaken, kNoGames, kTooLarge or kUnreadable.
    paste: (bytes) => withBytes(bytes, (at, n) => module._tx_paste(at, n)),
    // Why the last text offered was refused, in the window's words.
    reason: () => utf8(module._tx_reason()),
    // A file's bytes, or (stored) the data as the page stored it; answers as paste.
    load: (bytes, stored) => withBytes(bytes, (at, n) => module._tx_load(at, n, stored ? 1 : 0)),
    // The data on show as stored (CP932 bytes).
    gameBytes: () => {
      const at = module._tx_game_text();
      return module.HEAPU8.slice(at, at + module._tx_game_text_size());
    },
    setCategory: (category) => module._tx_set_category(category),
    chooseMatchday: (matchday) => module._tx_choose_matchday(matchday),
    chooseViewItem: (code) => module._tx_choose_view_item(code) !== 0,
    // Builds after playing out here whatever chances the view waits for.
    build: () => module._tx_build(),
    buildSimulates: () => module._tx_build_simulates() !== 0,
    // Builds without them: a view that waits for its chances shows "計算中…".
    buildWaiting: () => module._tx_build_waiting(),
    chanceBlocks: () => module._tx_chance_blocks(),
    // The chances the view on show waits for, as bytes (none: it waits for nothing). Each call
    // hands out a new request and drops the parts taken for the one before.
    chanceRequest: () => answerBytes(module._tx_chance_request()),
    // A worker's part: a request's blocks [first, end) played out, as the tallies' bytes.
    chancePlay: (request, first, end) =>
      withBytes(request, (at, n) => answerBytes(module._tx_chance_play(at, n, first, end))),
    // One part's tallies for the last request handed out: 0, or -1 for bytes not its own.
    chanceTake: (tallies) => withBytes(tallies, (at, n) => module._tx_chance_take(at, n)),
    // The parts taken make the answer for the last request handed out: 1 when kept for the
    // state on show (build again), 0 when dropped, -1 with no request under way.
    chanceSettle: () => module._tx_chance_settle(),
    menu: () => json(module._tx_menu()),
    state: () => json(module._tx_state()),
    tableText: (panel) => utf8(module._tx_table_text(panel)),
    panelSvg: (panel, width, height, whole) =>
      utf8(module._tx_panel_svg(panel, width, height, whole ? 1 : 0)),
    // Panel k painted as drawing commands (web/PageCanvas.h): its size, the band above the table
    // left out on screen, the width of the table's leading columns, the commands and their texts;
    // null for no picture.
    panelPaint: (panel, width, height, whole) => {
      const drawing = json(module._tx_panel_paint(panel, width, height, whole ? 1 : 0));
      if (!drawing) return null;
      const heap = module.HEAPU8;
      return {
        width: drawing.width,
        height: drawing.height,
        top: drawing.top,
        leading: drawing.leading,
        commands: new Float64Array(heap.buffer.slice(drawing.commands,
                                                     drawing.commands + 8 * drawing.count)),
        texts: new TextDecoder().decode(heap.subarray(drawing.texts,
                                                      drawing.texts + drawing.textBytes)),
      };
    },
    chartClick: (panel, x, y, width, height) =>
      module._tx_chart_click(panel, x, y, width, height) !== 0,
    // A tap at (x, y) on panel k's table, from its top left corner: the club of that row becomes
    // my club. Its name, or '' when the row stands for no club (nothing changes).
    tapClub: (panel, x, y) => utf8(module._tx_tap_club(panel, Math.floor(x), Math.floor(y))),
    // My club by name ('' for none), as the page's storage keeps it.
    setMyClub: (name) =>
      withBytes(new TextEncoder().encode(name), (at, n) => module._tx_set_my_club(at, n)),
    myClub: () => utf8(module._tx_my_club()),
  };
}
