// Stub: filled in by the views author.
#include "views/ViewBuilder.h"

namespace talvernix {

void setupGrids(ViewContext&) {}
void showView(ViewContext&) {}

}  // namespace talvernix
