// The settings file "Talvernix.ini": reading its lines into control values and writing the
// fourteen lines back. No Qt here, so the format can be tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace talvernix {

enum class SettingsKey {
  P001,
  P002,
  P003,
  P004,
  Categ,
  Web,
  RB1,
  RB2,
  Top,
  Left,
  Wid,
  Hi,
  FontStep,
  MyClub
};

// One line that matched a key: the number read from its value and the value's raw bytes.
struct SettingsLine {
  SettingsKey key;
  long number = 0;
  std::string text;  // CP932, byte for byte up to the end of the line
};

// The values the file stores, as the controls hold them.
struct SettingsState {
  std::array<bool, 4> panelShown{true, true, true, true};  // the group check boxes
  int category = 1;                                        // item index of the category box
  std::string webAddress;                                  // CP932
  bool verticalLayout = true;                              // "4 x 1 （縦）", stored as RB1
  bool squareLayout = false;                               // "2 x 2 （タイル）", stored as RB2
  int top = 0;
  int left = 0;
  int width = 0;   // outer width of the window
  int height = 0;  // outer height of the window
  // Presses of "文字：大" (negative: "文字：小") from the design font. Files written before the
  // key existed lack it and keep the design font.
  int fontStep = 0;
  std::string myClub;  // CP932; empty: none
};

// A step read from the file is kept within this many presses either way.
constexpr long kFontStepLimit = 50;

// Lines in file order; text read in pieces of at most 198 bytes, as the file was always read.
std::vector<SettingsLine> parseSettingsText(std::string_view fileText);

// Applies the lines in file order to a state, with the controls' own rules: checking one radio
// button unchecks the other, unchecking leaves the other alone. A category other than 0 or 1
// reads as 1 ("J2･J3").
SettingsState applySettingsLines(const std::vector<SettingsLine>& lines, SettingsState state);

// The twelve lines the file has always held, then "FontStep=" and "MyClub="; CR LF line ends.
std::string formatSettings(const SettingsState& state);

// The longest address a "Web=" line gives back whole: the file is read 198 bytes at a time.
constexpr std::size_t kLongestWebAddress = 194;

// Twelve short lines; a larger file is not a settings file.
constexpr std::uintmax_t kSettingsLimit = 1024 * 1024;

// The settings file's bytes when it is a regular file of at most kSettingsLimit bytes.
std::optional<std::string> readSettingsFile(const std::filesystem::path& path,
                                            std::error_code& error);

// A regular file of at most 256 MB, whole.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// replaceFile of platform/FileStore.h: a failed write leaves the old file whole. false when
// anything failed.
bool replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

}  // namespace talvernix
