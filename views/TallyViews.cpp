// Stub: filled in by the builder's author.
#include "views/ViewBuilder.h"

namespace talvernix {

void buildHomeAwayView(ViewContext&) {}
void buildCategoryView(ViewContext&) {}

}  // namespace talvernix
