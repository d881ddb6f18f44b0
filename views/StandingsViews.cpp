// Stub: filled in by the builder's author.
#include "views/ViewBuilder.h"

namespace talvernix {

void buildLatestStandings(ViewContext&) {}
void buildOverallRanking(ViewContext&) {}

}  // namespace talvernix
