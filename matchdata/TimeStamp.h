// Time stamps for the names of dated copies and captures.
#pragma once

#include <string>
#include <string_view>

namespace talvernix {

// "YYYYMMDD_S", S the second of the day without leading zeros: 14:05:09 on 2026-03-15 gives
// "20260315_50709".
std::string makeTimeStampText(int year, int month, int day, int hour, int minute, int second);

// The dated copy of the data file: "TX" + stamp + ".j23".
std::string datedCopyName(std::string_view stamp);

// The notice strip's text "File名   日付_S" + extension (UTF-8).
std::string timeStampNoticeText(int secondOfDay, std::string_view extension);

}  // namespace talvernix
