// Normalising pasted clipboard text before it is stored as the game data file.
#pragma once

#include <string>
#include <string_view>

namespace talvernix {

// Half-width forms, then each PK result ("(PK") joined to its game's line as the next field.
std::string normalizePastedText(std::string_view clipboardText);

}  // namespace talvernix
