// Time stamps: the date as eight digits and the second of the day.
#include "matchdata/TimeStamp.h"

#include <cstdio>

namespace talvernix {

std::string makeTimeStampText(int year, int month, int day, int hour, int minute, int second) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d_%d", year, month, day,
                hour * 3600 + minute * 60 + second);
  return buffer;
}

std::string datedCopyName(std::string_view stamp) {
  return "TX" + std::string(stamp) + ".j23";
}

std::string timeStampNoticeText(int secondOfDay, std::string_view extension) {
  static const std::string kPrefix = "File名   日付_";
  return kPrefix + std::to_string(secondOfDay) + std::string(extension);
}

}  // namespace talvernix
