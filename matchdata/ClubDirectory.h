// The built-in directory of the 40 J2/J3 clubs and their division; any other club is division 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvernix {

class ClubDirectory {
 public:
  ClubDirectory();  // build

  // name is CP932. 2 or 3 for a listed club (first entry that begins with the name), else 1.
  int divisionOf(std::string_view name) const;

  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;  // "name.division", CP932
};

}  // namespace talvernix
