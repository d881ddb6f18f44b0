// The window metrics the layout arithmetic needs: what GetSystemMetrics reports, in pixels.
#pragma once

namespace talvernix {

struct SystemMetrics {
  int cxFrame = 0;
  int cyFrame = 0;
  int cxHScroll = 0;
  int cyHScroll = 0;
  int cyMenu = 0;
  int cyCaption = 0;
  int cxFullScreen = 0;
  int cyFullScreen = 0;
};

}  // namespace talvernix
