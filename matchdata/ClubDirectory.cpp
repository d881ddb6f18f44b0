// The built-in club directory: the clubs of the J2/J3 category and their division.
#include "matchdata/ClubDirectory.h"

#include "platform/NumberReader.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

// Names as the results page writes them after the half-width mapping; the order matters,
// since the first entry that begins with a name decides.
constexpr std::string_view kDirectoryText =
    "FC大阪.3/いわき.2/愛媛.3/横浜FC.2/岐阜.3/宮崎.2/金沢.3/熊本.3/群馬.3/甲府.2/高知.3/"
    "今治.2/札幌.2/山形.2/山口.3/讃岐.3/滋賀.3/鹿児島.3/秋田.2/松本.3/湘南.2/新潟.2/仙台.2/"
    "相模原.3/大宮.2/大分.2/長野.3/鳥取.3/鳥栖.2/藤枝.2/徳島.2/栃木C.2/栃木SC.3/奈良.3/八戸.2/"
    "磐田.2/富山.2/福島.3/北九州.3/琉球.3";

}  // namespace

ClubDirectory::ClubDirectory() {
  const std::string text = cp932(kDirectoryText);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('/', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) entries_.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
}

int ClubDirectory::divisionOf(std::string_view name) const {
  const size_t n = name.size();
  for (const std::string& entry : entries_) {
    if (entry.size() < n || std::string_view(entry).substr(0, n) != name) continue;
    // The division digit follows the name and its one-byte separator.
    const size_t digitAt = n + 1;
    return digitAt < entry.size() ? atolInt(std::string_view(entry).substr(digitAt)) : 0;
  }
  return 1;
}

}  // namespace talvernix
