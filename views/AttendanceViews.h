// Order of the all-clubs attendance rows.
#pragma once

#include "views/ViewContext.h"

namespace talvernix {

// Highest average home attendance first; 0 when the averages are equal.
int compareAverageAttendance(const AttendanceRow& a, const AttendanceRow& b);

}  // namespace talvernix
