// Fitting the stored window rectangle to the screens.
#include "presentation/WindowPlacement.h"

#include <algorithm>

namespace talvernix {
namespace {

// Stored values reach the int range's ends; sums are taken in 64 bits.
long long overlap(const ScreenRect& a, const ScreenRect& b) {
  const long long w = std::min<long long>(1LL * a.left + a.width, 1LL * b.left + b.width) -
                      std::max<long long>(a.left, b.left);
  const long long h = std::min<long long>(1LL * a.top + a.height, 1LL * b.top + b.height) -
                      std::max<long long>(a.top, b.top);
  return (w > 0 && h > 0) ? w * h : 0;
}

int fitLength(int wanted, int minimum, int available) {
  return std::clamp(wanted, std::min(minimum, available), available);
}

}  // namespace

ScreenRect fitWindowToScreens(const ScreenRect& wanted, const std::vector<ScreenRect>& areas) {
  ScreenRect out = wanted;
  std::vector<ScreenRect> usable;
  for (const ScreenRect& a : areas)
    if (a.width > 0 && a.height > 0) usable.push_back(a);
  if (usable.empty()) {
    out.width = std::max(wanted.width, kMinWindowWidth);
    out.height = std::max(wanted.height, kMinWindowHeight);
    return out;
  }
  const ScreenRect* area = &usable.front();
  long long best = 0;
  for (const ScreenRect& a : usable) {
    const long long o = overlap(wanted, a);
    if (o > best) {
      best = o;
      area = &a;
    }
  }
  out.width = fitLength(wanted.width, kMinWindowWidth, area->width);
  out.height = fitLength(wanted.height, kMinWindowHeight, area->height);
  out.left = std::clamp(wanted.left, area->left, area->left + area->width - out.width);
  out.top = std::clamp(wanted.top, area->top, area->top + area->height - out.height);
  return out;
}

}  // namespace talvernix
