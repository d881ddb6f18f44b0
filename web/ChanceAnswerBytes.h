// A chance answer's figures as bytes, for a Web Worker that makes them from the tallies (each
// table's figures take a fit of their own) and hands them to the page's core: both are the same
// build, so the doubles go as their own bytes and come out the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standings/Chances.h"

namespace talvernix {

std::string chanceAnswerBytes(const ChanceAnswer& answer);
// nullopt for bytes that are not a whole answer.
std::optional<ChanceAnswer> chanceAnswerFromBytes(std::string_view bytes);

}  // namespace talvernix
