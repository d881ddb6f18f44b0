// The seasons a test plays the chances out with where its point holds for any number of them:
// fewer under the sanitizers (their build sets TALVERNIX_TEST_CHANCE_SEASONS), else all of them.
#pragma once

#include "standings/Chances.h"

namespace talvernix {

#ifdef TALVERNIX_TEST_CHANCE_SEASONS
inline constexpr int kTestChanceSeasons = TALVERNIX_TEST_CHANCE_SEASONS;
#else
inline constexpr int kTestChanceSeasons = kChanceSeasons;
#endif

}  // namespace talvernix
