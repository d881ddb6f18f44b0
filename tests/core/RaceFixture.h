// Small races for the chart tests: four clubs on points (two of them level at the end, two in
// J3) and three on places.
#pragma once

#include <utility>
#include <vector>

#include "platform/Text.h"
#include "views/RaceChart.h"

namespace talvernix {

inline RaceLine raceLine(const char* utf8Name, std::vector<int> values, int division = 1) {
  return RaceLine{cp932(utf8Name), division, std::move(values)};
}

inline RaceChart pointsRace() {
  return RaceChart{
      false,
      4,
      {raceLine("浦和レッズ", {3, 6, 9, 10}), raceLine("鹿島アントラーズ", {1, 4, 7, 8}, 2),
       raceLine("FC岐阜", {3, 3, 4, 7}, 3), raceLine("いわてグルージャ盛岡", {0, 3, 6, 7}, 3)}};
}

inline RaceChart placesRace() {
  return RaceChart{true,
                   3,
                   {raceLine("浦和レッズ", {2, 1, 1}), raceLine("鹿島アントラーズ", {1, 2, 2}),
                    raceLine("FC岐阜", {3, 3, 3}, 3)}};
}

}  // namespace talvernix
