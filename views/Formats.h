// Number and result-mark texts shared by the tally and attendance views.
#pragma once

#include <string>

namespace talvernix {

// "#,##0": digits grouped by three with commas, no decimals ("12,345", "0", "-1,000").
std::string formatThousands(long long value);

// The full-width mark of a result code (CP932): 0 "◆", 1 "▲", 2 "△", 3 "〇";
// empty for any other code.
const std::string& resultMark(int code);

}  // namespace talvernix
