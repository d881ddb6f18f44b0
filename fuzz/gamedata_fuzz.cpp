// libFuzzer entry of the gamedata target; the work is in FuzzCases.h.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzCases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!talvernix::fuzz::runGameData(bytes)) std::abort();
  return 0;
}
