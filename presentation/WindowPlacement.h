// Where the window goes when the settings file places it: stored positions and sizes are kept
// where they are usable and brought onto a screen where they are not.
#pragma once

#include <vector>

namespace talvernix {

// Outer rectangle of the window, or the usable area of a screen, in screen pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// Smallest outer size in which the tool strip and a table can still be used.
constexpr int kMinWindowWidth = 480;
constexpr int kMinWindowHeight = 320;

// The window wholly on the screen area it overlaps most (the first area when it overlaps none),
// no larger than that area and no smaller than the minimum (or the area, when that is smaller).
// Without any area the size is only kept at the minimum.
ScreenRect fitWindowToScreens(const ScreenRect& wanted, const std::vector<ScreenRect>& areas);

}  // namespace talvernix
