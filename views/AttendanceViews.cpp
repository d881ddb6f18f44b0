// Stub: filled in by the builder's author.
#include "views/ViewBuilder.h"

namespace talvernix {

void buildAttendanceView(ViewContext&) {}
void buildAllClubsAttendanceView(ViewContext&) {}

}  // namespace talvernix
