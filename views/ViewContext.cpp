// The view state of one window.
#include "views/ViewContext.h"

namespace talvernix {

ViewContext::ViewContext(const GroupLists& g, const ClubDirectory& c, const TextMeasure& m)
    : groups(g), clubs(c), measure(m) {}

}  // namespace talvernix
