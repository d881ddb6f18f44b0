// Stub: filled in by the match-data author.
#include "matchdata/ClubDirectory.h"

namespace talvernix {

ClubDirectory::ClubDirectory() {}
int ClubDirectory::divisionOf(std::string_view) const { return 1; }

}  // namespace talvernix
