// Stub: filled in by the builder's author.
#include "views/ViewBuilder.h"

namespace talvernix {

void buildGoalCountView(ViewContext&) {}
void buildGoalDifferenceView(ViewContext&) {}
void buildHeadToHeadView(ViewContext&) {}

}  // namespace talvernix
