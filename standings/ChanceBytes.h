// The chances' request and the tallies of its parts as bytes, for a worker that shares no memory
// with the season (a Web Worker): the request goes in, the tallies of some blocks come out, and
// the season's side adds them up (ChanceTally::add) and makes the answer (chanceAnswerOf).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standings/Chances.h"

namespace talvernix {

std::string chanceRequestBytes(const ChanceRequest& request);
// nullopt for bytes that are not a whole request.
std::optional<ChanceRequest> chanceRequestFromBytes(std::string_view bytes);

std::string chanceTallyBytes(std::span<const ChanceTally> tallies);
std::optional<std::vector<ChanceTally>> chanceTallyFromBytes(std::string_view bytes);

// One worker's whole call: the request's bytes and blocks [firstBlock, endBlock) in, the tallies'
// bytes out (empty for bytes that are not a request). Stateless.
std::string playChanceBytes(std::string_view requestBytes, int firstBlock, int endBlock);

}  // namespace talvernix
