// Fitting the window that the settings file places to the screens' usable areas.
#include "presentation/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace talvernix {
namespace {

// Checks how fitWindowToScreens moves and resizes a stored window rectangle, given as left, top,
// width and height, for a list of usable screen areas. One table drives the test: the stored
// rectangle and the areas go in, and the result must equal the expected rectangle. The two screens
// stand side by side, the right one starting at x = 1920 where the left one ends.
const ScreenRect kLeftScreen{0, 0, 1920, 1040};
const ScreenRect kRightScreen{1920, 0, 1280, 1024};

TEST(WindowPlacement, StoredPlacesAreKeptOrBroughtOntoAScreen) {
  struct Case {
    std::string name;
    ScreenRect stored;
    std::vector<ScreenRect> areas;
    ScreenRect expected;
  };
  // A window past the right or bottom edge is pulled back until it just fits: 1920 - 1000 = 920
  // and 1040 - 800 = 240. At x = 1800 with width 1000, 120 pixels lie on the left screen and 880
  // on the right, so the right screen takes it.
  const std::vector<Case> cases = {
      {"fits", {30, 40, 1000, 800}, {kLeftScreen}, {30, 40, 1000, 800}},
      {"larger than the screen", {5, 6, INT_MAX, INT_MAX}, {kLeftScreen}, {0, 0, 1920, 1040}},
      {"no size", {10, 20, 0, 0}, {kLeftScreen}, {10, 20, kMinWindowWidth, kMinWindowHeight}},
      {"negative size",
       {10, 20, -800, -600},
       {kLeftScreen},
       {10, 20, kMinWindowWidth, kMinWindowHeight}},
      {"far off to the right and below",
       {INT_MAX, INT_MAX, 1000, 800},
       {kLeftScreen},
       {920, 240, 1000, 800}},
      {"far off to the left and above",
       {INT_MIN, -70, 1000, 800},
       {kLeftScreen},
       {0, 0, 1000, 800}},
      {"hanging over the right edge", {1500, 100, 1000, 800}, {kLeftScreen}, {920, 100, 1000, 800}},
      {"on the second screen",
       {2000, 50, 1000, 800},
       {kLeftScreen, kRightScreen},
       {2000, 50, 1000, 800}},
      {"mostly on the second screen",
       {1800, 50, 1000, 800},
       {kLeftScreen, kRightScreen},
       {1920, 50, 1000, 800}},
      {"a screen smaller than the minimum", {0, 0, 100, 100}, {{0, 0, 400, 300}}, {0, 0, 400, 300}},
      {"no screen known", {-5, -5, 0, 2000}, {}, {-5, -5, kMinWindowWidth, 2000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect got = fitWindowToScreens(c.stored, c.areas);
    EXPECT_EQ(got, c.expected) << got.left << "," << got.top << " " << got.width << "x"
                               << got.height;
  }
}

}  // namespace
}  // namespace talvernix
