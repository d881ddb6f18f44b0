// Stand-in for GetSystemMetrics: frame, scroll bar, menu and caption sizes and the usable screen.
#pragma once

#include "platform/SystemMetrics.h"

class QWidget;

namespace talvernix {

// Read at the moment of the call, from the style and the screen that shows the window.
SystemMetrics querySystemMetrics(const QWidget* window);

}  // namespace talvernix
