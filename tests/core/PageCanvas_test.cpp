// The page's drawing commands: what a later fill hides and what draws nothing are left out.
#include "web/PageCanvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Text.h"

using namespace talvernix;

namespace {

// The commands read back as one letter each (F fill, T text, L line, N font, C clip, P clip
// ended, X free text) and the cell texts drawn, in order.
struct Drawn {
  std::string ops;
  std::string texts;
};

// Walks the flat list of doubles: a code, then its operands. Strings lie one after another in
// texts() and a command holds only their length, so they must be taken in command order. A wrong
// operand count here would make the next operand read as a code.
Drawn readBack(const PageCanvas& canvas) {
  // Indexed by the numeric value of PageOp, so the letters follow the order of the enum; at()
  // throws for a code past the last letter.
  static const std::string kLetters = "?FTLNPXXCP";
  const std::vector<double>& c = canvas.commands();
  Drawn drawn;
  std::size_t i = 0;
  std::size_t at = 0;  // in texts(); the tests' texts are ASCII, a byte per UTF-16 unit
  const auto text = [&](double units) {
    const std::string t = canvas.texts().substr(at, static_cast<std::size_t>(units));
    at += static_cast<std::size_t>(units);
    return t;
  };
  while (i < c.size()) {
    const auto code = static_cast<PageOp>(c[i]);
    drawn.ops += kLetters.at(static_cast<std::size_t>(c[i++]));
    switch (code) {
      case PageOp::FillRect:
      case PageOp::Line:
      case PageOp::Dot:
        i += 5;
        break;
      case PageOp::Text:
        drawn.texts += (drawn.texts.empty() ? "" : "|") + text(c[i + 8]);
        i += 9;
        break;
      case PageOp::Font:
        // The string is not kept, but it has to be taken to move `at` past it, or the next cell
        // text would start inside it.
        text(c[i + 3]);
        i += 4;
        break;
      case PageOp::Polyline:
        // The fifth operand counts the points and two values follow for each: 3 points take 5 + 6
        // = 11.
        i += 5 + 2 * static_cast<std::size_t>(c[i + 4]);
        break;
      case PageOp::FreeText:
        text(c[i + 4]);
        i += 5;
        break;
      case PageOp::PushClip:
        i += 4;
        break;
      case PageOp::PopClip:
        break;
    }
  }
  return drawn;
}

const CellRect kCell{10, 20, 60, 40};

TEST(PageCanvas, LeavesOutOnlyWhatWouldNotShow) {
  struct Case {
    const char* name;
    std::function<void(PageCanvas&)> draw;
    Drawn expected;  // after the font the canvas starts with
  };
  const Case cases[] = {
      {"a cell drawn again keeps only its second drawing",
       [](PageCanvas& c) {
         // Each textRect is a fill and a text, F and T. The second fill covers the same rectangle,
         // so the first pair goes.
         c.textRect(kCell, 12, 22, "1");
         c.textRect(kCell, 30, 22, "2");
       },
       {"FT", "2"}},
      {"a larger fill hides the cell and the fill before it",
       [](PageCanvas& c) {
         c.fillRect(CellRect{12, 22, 20, 30});
         c.textRect(kCell, 12, 22, "1");
         c.fillRect(CellRect{0, 0, 100, 100});
       },
       {"F", ""}},
      {"a smaller fill hides nothing",
       [](PageCanvas& c) {
         c.textRect(kCell, 12, 22, "1");
         // One unit short of the cell's bottom edge at 40, so a strip of the cell would still
         // show.
         c.fillRect(CellRect{10, 20, 60, 39});
       },
       {"FTF", "1"}},
      {"a fill under a clip hides nothing drawn outside it",
       [](PageCanvas& c) {
         c.textRect(kCell, 12, 22, "1");
         c.pushClip(CellRect{10, 20, 30, 40});
         // The fill asks for the whole cell, but the clip ends at x = 30 and the cell reaches 60.
         c.fillRect(kCell);
         c.popClip();
       },
       {"FTCFP", "1"}},
      {"a fill under the same clip hides what was drawn under it",
       [](PageCanvas& c) {
         c.pushClip(CellRect{10, 20, 30, 40});
         c.textRect(kCell, 12, 22, "1");
         c.fillRect(kCell);
         c.popClip();
       },
       {"CFP", ""}},
      {"spaces at a text's end are left out, a text of spaces is not drawn",
       [](PageCanvas& c) {
         // Both the ASCII and the full-width space are cut at the end. The second cell keeps its
         // fill without a text, which gives the F F in the middle, and the leading space of the
         // third stays.
         c.textRect(kCell, 12, 22, cp932("3 　 "));
         c.textRect(CellRect{60, 20, 90, 40}, 62, 22, cp932("　 "));
         c.textRect(CellRect{90, 20, 120, 40}, 92, 22, " 1 2");
       },
       {"FTFFT", "3| 1 2"}},
      {"a font chosen in between stays for what follows",
       [](PageCanvas& c) {
         c.textRect(kCell, 12, 22, "1");
         c.setFont(CanvasFont{"Tahoma", 15, true, false});
         // This covers the whole cell, yet the cell's fill and text are expected to stay, because
         // a font command lies between them and this fill.
         c.fillRect(kCell);
       },
       {"FTNF", "1"}},
  };
  const FixedTextMeasure measure;
  for (const Case& c : cases) {
    PageCanvas canvas(measure, CanvasFont{});
    c.draw(canvas);
    const Drawn drawn = readBack(canvas);
    EXPECT_EQ(drawn.ops, "N" + c.expected.ops) << c.name;
    EXPECT_EQ(drawn.texts, c.expected.texts) << c.name;
  }
}

}  // namespace
