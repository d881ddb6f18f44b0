// The settings file "Talvernix.ini": parsing, applying and formatting its lines.
#include "app/core/SettingsFile.h"

#include <algorithm>
#include <climits>

#include "platform/FileStore.h"
#include "platform/NumberReader.h"

namespace talvernix {
namespace {

constexpr size_t kReadPiece = 198;

std::string flag(bool on) {
  return on ? "1" : "0";
}

int toInt(long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// A text value: a control character would split the line it is written in, so a value with one
// is never taken from the file nor written to it.
void takeText(std::string& field, const SettingsLine& line) {
  if (!hasControlCharacter(line.text)) field = line.text;
}
std::string textValue(const std::string& field) {
  return hasControlCharacter(field) ? std::string() : field;
}

void takePanel(SettingsState& s, size_t k, const SettingsLine& line) {
  s.panelShown[k] = line.number != 0;
}

// One row per key, in the order of the file: its name, its value without the line (as written),
// how a line is applied and what is written.
struct KeyRow {
  std::string_view name;  // including "="
  std::string_view byDefault;
  void (*apply)(SettingsState&, const SettingsLine&);
  std::string (*value)(const SettingsState&);
};

constexpr std::array<KeyRow, 14> kKeys{{
    {"P001=", "1", [](SettingsState& s, const SettingsLine& l) { takePanel(s, 0, l); },
     [](const SettingsState& s) { return flag(s.panelShown[0]); }},
    {"P002=", "1", [](SettingsState& s, const SettingsLine& l) { takePanel(s, 1, l); },
     [](const SettingsState& s) { return flag(s.panelShown[1]); }},
    {"P003=", "1", [](SettingsState& s, const SettingsLine& l) { takePanel(s, 2, l); },
     [](const SettingsState& s) { return flag(s.panelShown[2]); }},
    {"P004=", "1", [](SettingsState& s, const SettingsLine& l) { takePanel(s, 3, l); },
     [](const SettingsState& s) { return flag(s.panelShown[3]); }},
    {"Categ=", "1",
     [](SettingsState& s, const SettingsLine& l) {
       s.category = (l.number == 0 || l.number == 1) ? static_cast<int>(l.number) : 1;
     },
     [](const SettingsState& s) { return std::to_string(s.category); }},
    {"Web=", "", [](SettingsState& s, const SettingsLine& l) { takeText(s.webAddress, l); },
     [](const SettingsState& s) { return textValue(s.webAddress); }},
    // Checking one layout button unchecks the other; unchecking leaves the other alone.
    {"RB1=", "1",
     [](SettingsState& s, const SettingsLine& l) {
       s.verticalLayout = l.number != 0;
       if (s.verticalLayout) s.squareLayout = false;
     },
     [](const SettingsState& s) { return flag(s.verticalLayout); }},
    {"RB2=", "0",
     [](SettingsState& s, const SettingsLine& l) {
       s.squareLayout = l.number != 0;
       if (s.squareLayout) s.verticalLayout = false;
     },
     [](const SettingsState& s) { return flag(s.squareLayout); }},
    {"TOP=", "0", [](SettingsState& s, const SettingsLine& l) { s.top = toInt(l.number); },
     [](const SettingsState& s) { return std::to_string(s.top); }},
    {"LEFT=", "0", [](SettingsState& s, const SettingsLine& l) { s.left = toInt(l.number); },
     [](const SettingsState& s) { return std::to_string(s.left); }},
    {"WID=", "0", [](SettingsState& s, const SettingsLine& l) { s.width = toInt(l.number); },
     [](const SettingsState& s) { return std::to_string(s.width); }},
    {"HI=", "0", [](SettingsState& s, const SettingsLine& l) { s.height = toInt(l.number); },
     [](const SettingsState& s) { return std::to_string(s.height); }},
    {"FontStep=", "0",
     [](SettingsState& s, const SettingsLine& l) {
       s.fontStep = static_cast<int>(std::clamp(l.number, -kFontStepLimit, kFontStepLimit));
     },
     [](const SettingsState& s) { return std::to_string(s.fontStep); }},
    {"MyClub=", "", [](SettingsState& s, const SettingsLine& l) { takeText(s.myClub, l); },
     [](const SettingsState& s) { return textValue(s.myClub); }},
}};

SettingsLine lineOf(size_t key, std::string_view value) {
  return {key, readLong(value).value_or(0), std::string(value)};
}

char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (lowerAscii(line[i]) != lowerAscii(key[i])) return false;
  return true;
}

// The pieces a text-mode stream hands out 198 bytes at a time (CR LF already read as LF).
std::vector<std::string> readPieces(std::string_view fileText) {
  std::string text;
  text.reserve(fileText.size());
  for (size_t i = 0; i < fileText.size(); ++i) {
    if (fileText[i] == '\r' && i + 1 < fileText.size() && fileText[i + 1] == '\n') continue;
    text.push_back(fileText[i]);
  }
  std::vector<std::string> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && end - pos < kReadPiece) {
      if (text[end++] == '\n') break;
    }
    pieces.emplace_back(text.substr(pos, end - pos));
    pos = end;
  }
  return pieces;
}

}  // namespace

SettingsState::SettingsState() {
  for (size_t k = 0; k < kKeys.size(); ++k) kKeys[k].apply(*this, lineOf(k, kKeys[k].byDefault));
}

std::vector<std::string_view> settingsKeyNames() {
  std::vector<std::string_view> names;
  for (const KeyRow& row : kKeys) names.push_back(row.name);
  return names;
}

bool hasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

std::vector<SettingsLine> parseSettingsText(std::string_view fileText) {
  std::vector<SettingsLine> lines;
  for (std::string piece : readPieces(fileText)) {
    // The first byte is never taken for the line end.
    if (piece.size() >= 2 && piece.back() == '\n') piece.pop_back();
    for (size_t k = 0; k < kKeys.size(); ++k) {
      if (startsWithIgnoringCase(piece, kKeys[k].name))
        lines.push_back(lineOf(k, std::string_view(piece).substr(kKeys[k].name.size())));
    }
  }
  return lines;
}

SettingsState applySettingsLines(const std::vector<SettingsLine>& lines, SettingsState state) {
  for (const SettingsLine& line : lines)
    if (line.key < kKeys.size()) kKeys[line.key].apply(state, line);
  return state;
}

std::string formatSettings(const SettingsState& state) {
  std::string out;
  for (const KeyRow& row : kKeys) {
    out.append(row.name);
    out.append(row.value(state));
    out.append("\r\n");
  }
  return out;
}

std::optional<std::string> readSettingsFile(const std::filesystem::path& path,
                                            std::error_code& error) {
  return readRegularFile(path, kSettingsLimit, error);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  constexpr std::uintmax_t kLimit = 256u * 1024 * 1024;
  std::error_code ignored;
  return readRegularFile(path, kLimit, ignored);
}

std::error_code replaceOwnFile(const std::filesystem::path& path, std::string_view bytes) {
  return replaceFile(path, bytes, std::nullopt, AtLink::ReplaceLink);
}

}  // namespace talvernix
