// The settings file "Talvernix.ini": parsing, applying and formatting its lines.
#include "app/core/SettingsFile.h"

#include <algorithm>
#include <climits>

#include "platform/FileStore.h"
#include "platform/NumberReader.h"

namespace talvernix {
namespace {

// Turns the settings text into a state and back without keeping any state of its own.
// parseSettingsText cuts the text into pieces and keeps those that begin with a known key, in file
// order; applySettingsLines then lays them over a state the caller supplies, so a key absent from
// the file leaves its field as it was. formatSettings goes the other way and spells the keys out
// itself, so a key changed in kKeys must be changed there too or its line is no longer read back.
// The file functions at the end only pass bytes to and from the platform layer.
constexpr size_t kReadPiece = 198;

struct KeyName {
  SettingsKey key;
  std::string_view name;  // including "="
};

// Because each name ends in "=", no name is the beginning of another, and a piece matches at most
// one entry.
constexpr std::array<KeyName, 14> kKeys{{{SettingsKey::P001, "P001="},
                                         {SettingsKey::P002, "P002="},
                                         {SettingsKey::P003, "P003="},
                                         {SettingsKey::P004, "P004="},
                                         {SettingsKey::Categ, "Categ="},
                                         {SettingsKey::Web, "Web="},
                                         {SettingsKey::RB1, "RB1="},
                                         {SettingsKey::RB2, "RB2="},
                                         {SettingsKey::Top, "TOP="},
                                         {SettingsKey::Left, "LEFT="},
                                         {SettingsKey::Wid, "WID="},
                                         {SettingsKey::Hi, "HI="},
                                         {SettingsKey::FontStep, "FontStep="},
                                         {SettingsKey::MyClub, "MyClub="}}};

char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (lowerAscii(line[i]) != lowerAscii(key[i])) return false;
  return true;
}

// Saturates instead of wrapping where long is wider than int: 3000000000 becomes INT_MAX, not a
// negative position.
int toInt(long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// The pieces a text-mode stream hands out 198 bytes at a time (CR LF already read as LF).
std::vector<std::string> readPieces(std::string_view fileText) {
  std::string text;
  text.reserve(fileText.size());
  for (size_t i = 0; i < fileText.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays in the value. Doing this before the
    // cutting keeps the CR out of the 198 bytes.
    if (fileText[i] == '\r' && i + 1 < fileText.size() && fileText[i + 1] == '\n') continue;
    text.push_back(fileText[i]);
  }
  std::vector<std::string> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && end - pos < kReadPiece) {
      // The increment inside the test keeps the LF in its piece and makes every piece at least one
      // byte long, so the outer loop advances. A "Web=" line with 194 bytes of value fills a piece
      // exactly, and its LF becomes a piece of its own that matches no key. With 195 bytes, the
      // last one starts the next piece and is lost to the address.
      if (text[end++] == '\n') break;
    }
    pieces.emplace_back(text.substr(pos, end - pos));
    pos = end;
  }
  return pieces;
}

}  // namespace

std::vector<SettingsLine> parseSettingsText(std::string_view fileText) {
  std::vector<SettingsLine> lines;
  for (std::string piece : readPieces(fileText)) {
    // The first byte is never taken for the line end.
    if (piece.size() >= 2 && piece.back() == '\n') piece.pop_back();
    for (const KeyName& k : kKeys) {
      if (!startsWithIgnoringCase(piece, k.name)) continue;
      std::string value = piece.substr(k.name.size());
      // Braced initializers run left to right, so the number is read before value is moved from.
      // Text that yields no number counts as 0.
      lines.push_back({k.key, readLong(value).value_or(0), std::move(value)});
    }
  }
  return lines;
}

// With repeated keys the last line wins. "RB1=1" followed by "RB2=1" ends with only squareLayout
// set.
SettingsState applySettingsLines(const std::vector<SettingsLine>& lines, SettingsState state) {
  for (const SettingsLine& line : lines) {
    const bool on = line.number != 0;
    switch (line.key) {
      case SettingsKey::P001:
      case SettingsKey::P002:
      case SettingsKey::P003:
      case SettingsKey::P004:
        // Relies on P001 to P004 being consecutive in SettingsKey: P003 gives index 2.
        state.panelShown[static_cast<size_t>(line.key) - static_cast<size_t>(SettingsKey::P001)] =
            on;
        break;
      case SettingsKey::Categ:
        // Compared as long before the cast, so a huge number cannot be cut down to 0 or 1.
        state.category = (line.number == 0 || line.number == 1) ? static_cast<int>(line.number) : 1;
        break;
      case SettingsKey::Web:
        state.webAddress = line.text;
        break;
      case SettingsKey::RB1:
        state.verticalLayout = on;
        if (on) state.squareLayout = false;
        break;
      case SettingsKey::RB2:
        state.squareLayout = on;
        if (on) state.verticalLayout = false;
        break;
      case SettingsKey::Top:
        state.top = toInt(line.number);
        break;
      case SettingsKey::Left:
        state.left = toInt(line.number);
        break;
      case SettingsKey::Wid:
        state.width = toInt(line.number);
        break;
      case SettingsKey::Hi:
        state.height = toInt(line.number);
        break;
      case SettingsKey::FontStep:
        // Clamped while still a long, so the cast always fits: 1000 becomes 50.
        state.fontStep = static_cast<int>(std::clamp(line.number, -kFontStepLimit, kFontStepLimit));
        break;
      case SettingsKey::MyClub:
        state.myClub = line.text;
        break;
    }
  }
  return state;
}

std::string formatSettings(const SettingsState& s) {
  std::string out;
  auto line = [&out](std::string_view key, std::string_view value) {
    out.append(key);
    out.append(value);
    out.append("\r\n");
  };
  auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  line("P001=", flag(s.panelShown[0]));
  line("P002=", flag(s.panelShown[1]));
  line("P003=", flag(s.panelShown[2]));
  line("P004=", flag(s.panelShown[3]));
  line("Categ=", std::to_string(s.category));
  line("Web=", s.webAddress);
  line("RB1=", flag(s.verticalLayout));
  line("RB2=", flag(s.squareLayout));
  line("TOP=", std::to_string(s.top));
  line("LEFT=", std::to_string(s.left));
  line("WID=", std::to_string(s.width));
  line("HI=", std::to_string(s.height));
  line("FontStep=", std::to_string(s.fontStep));
  // A line end inside the name would start a line of its own.
  line("MyClub=", std::string_view(s.myClub).substr(0, s.myClub.find_first_of("\r\n")));
  return out;
}

std::optional<std::string> readSettingsFile(const std::filesystem::path& path,
                                            std::error_code& error) {
  return readRegularFile(path, kSettingsLimit, error);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  constexpr std::uintmax_t kLimit = 256u * 1024 * 1024;
  std::error_code ignored;
  // The error is dropped, so the caller learns only that there is no content, not why.
  return readRegularFile(path, kLimit, ignored);
}

bool replaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
  // replaceFile's result tests true on failure, hence the negation.
  return !replaceFile(path, bytes);
}

}  // namespace talvernix
