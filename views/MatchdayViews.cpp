// Stub: filled in by the builder's author.
#include "views/ViewBuilder.h"

namespace talvernix {

void buildPointsView(ViewContext&) {}
void buildResultsView(ViewContext&) {}
void buildStreakView(ViewContext&) {}

}  // namespace talvernix
