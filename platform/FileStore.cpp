// The steps of the file store that every platform shares: the program's own reasons, temporary
// and numbered names, links, and the leftovers of a killed write.
#include "platform/FileStore.h"

#include <chrono>
#include <random>

#include "platform/FileStoreParts.h"

namespace talvernix {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tvx-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr size_t kTempSuffixLength = 6;
constexpr int kMaxLinks = 40;

// The program's own reasons: English for the exporter and the logs, Japanese for the window.
struct OwnReason {
  FileErrc code;
  const char* english;
  const char* japanese;
};
constexpr OwnReason kOwnReasons[] = {
    {FileErrc::NotRegular, "not a regular file", "通常のファイルではありません"},
    {FileErrc::TooLarge, "too large", "大きすぎます"},
    {FileErrc::ReadOnly, "read-only file", "読み取り専用のファイルです"},
    {FileErrc::Busy, "another Talvernix is saving into this folder",
     "別のTalvernixがこのフォルダに保存中です"},
};

const OwnReason* ownReason(const std::error_code& error) {
  if (error.category() != fileErrorCategory()) return nullptr;
  for (const OwnReason& reason : kOwnReasons)
    if (static_cast<int>(reason.code) == error.value()) return &reason;
  return nullptr;
}

class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "talvernix-file"; }
  std::string message(int value) const override {
    const OwnReason* reason = ownReason({value, *this});
    return reason != nullptr ? reason->english : "file error";
  }
};

std::string randomSuffix() {
  static std::mt19937_64 engine{
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  static constexpr std::string_view kChars = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (size_t i = 0; i < kTempSuffixLength; ++i) s += kChars[engine() % kChars.size()];
  return s;
}

// The file's name as UTF-8 (POSIX: its bytes); empty for a Windows name that has no UTF-8 form
// (a lone surrogate), which is none of the program's names.
std::string nameBytes(const fs::path& path) {
  try {
    return path.filename().string();
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

}  // namespace

namespace filestore {

fs::path numberedName(const fs::path& path, int n) {
  fs::path name = path.stem();
  name += "-" + std::to_string(n);
  name += path.extension();
  return path.parent_path() / name;
}

fs::path temporaryPathFor(const fs::path& target) {
  fs::path name = target.filename();
  name += std::string(kTempMark) + randomSuffix() + std::string(kTempEnd);
  return target.parent_path() / name;
}

fs::path resolveLinks(const fs::path& path, std::error_code& error) {
  fs::path p = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    fs::path next = fs::read_symlink(p, ec);
    if (ec) {
      error = ec;
      return p;
    }
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return p;
}

}  // namespace filestore

const std::error_category& fileErrorCategory() {
  static const FileErrorCategory category;
  return category;
}

std::error_code make_error_code(FileErrc e) {
  return {static_cast<int>(e), fileErrorCategory()};
}

std::string reasonText(const std::error_code& error) {
  // A read-only file is refused as the system refuses writing one.
  if (error == FileErrc::ReadOnly)
    return filestore::systemMessage(std::make_error_code(std::errc::permission_denied));
  if (ownReason(error) != nullptr) return error.message();
  return filestore::systemMessage(error);
}

std::string japaneseReasonText(const std::error_code& error) {
  if (const OwnReason* reason = ownReason(error)) return reason->japanese;
  return reasonText(error);
}

bool isTemporaryName(std::string_view name) {
  if (!name.ends_with(kTempEnd)) return false;
  name.remove_suffix(kTempEnd.size());
  if (name.size() < kTempMark.size() + kTempSuffixLength + 1) return false;
  const std::string_view suffix = name.substr(name.size() - kTempSuffixLength);
  for (char c : suffix)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  name.remove_suffix(kTempSuffixLength);
  return name.ends_with(kTempMark);
}

void removeTemporaryLeftovers(const fs::path& folder) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!isTemporaryName(nameBytes(it->path()))) continue;
    std::error_code ignored;
    // A planted link is removed as a link; what it points to is not touched.
    const fs::file_status st = it->symlink_status(ignored);
    if (fs::is_regular_file(st)) {
      const auto written = fs::last_write_time(it->path(), ignored);
      if (ignored || now - written < std::chrono::minutes(1)) continue;
    } else if (!fs::is_symlink(st)) {
      continue;
    }
    fs::remove(it->path(), ignored);
  }
}

}  // namespace talvernix
