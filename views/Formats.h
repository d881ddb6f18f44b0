// Number and result-mark texts shared by the tally and attendance views.
#pragma once

#include <string>

namespace talvernix {

// "#,##0": digits grouped by three with commas, no decimals ("12,345", "0", "-1,000").
std::string formatThousands(long long value);

// The full-width mark of a result code (CP932): 0 "◆", 1 "▲", 2 "△", 3 "〇";
// empty for any other code.
const std::string& resultMark(int code);

// A share of the simulated seasons as a whole percent: "" for none, "<1" below one half, ">99"
// short of certain, "100" only when certain.
std::string chancePercentText(double share);

// "45.3": one decimal, without the C library's locale.
std::string tenthsText(double value);

}  // namespace talvernix
