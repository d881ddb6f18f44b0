// Stub: filled in by the views author.
#include "views/ViewFrame.h"

namespace talvernix {

int groupCount(const ViewContext&) { return 0; }
int selectGroup(ViewContext&, int) { return 0; }
void writeClubLabel(ViewContext&, int, const TeamRecord&) {}
void buildMatchEntries(ViewContext&, const TeamRecord&, bool) {}
int compareMatchEntries(const MatchEntry&, const MatchEntry&) { return 0; }
void clearGridCells(GridModel&) {}
void fitColumnWidth(ViewContext&, int) {}
int digitWidth(const ViewContext&) { return 0; }

}  // namespace talvernix
