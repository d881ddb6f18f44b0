// Reading regular files up to a limit and replacing files safely (POSIX calls; a portable
// fallback through std::filesystem on Windows).
#include "platform/FileStore.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <windows.h>
#endif

namespace talvernix {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tvx-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr size_t kTempSuffixLength = 6;
constexpr int kMaxLinks = 40;

class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "talvernix-file"; }
  std::string message(int value) const override {
    switch (static_cast<FileErrc>(value)) {
      case FileErrc::NotRegular:
        return "not a regular file";
      case FileErrc::TooLarge:
        return "too large";
      case FileErrc::ReadOnly:
        return "read-only file";
    }
    return "file error";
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

fs::path temporaryPathFor(const fs::path& target) {
  fs::path name = target.filename();
  name += std::string(kTempMark) + randomSuffix() + std::string(kTempEnd);
  return target.parent_path() / name;
}

// The file a chain of symlinks leads to (path itself when it is none). A dangling link leads to
// the file it names, which the write then creates.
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

#ifndef _WIN32

std::error_code lastError() {
  return {errno, std::generic_category()};
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename has happened all the same
  ::close(fd);
}

std::error_code checkTarget(const fs::path& target, struct stat& st, bool& exists) {
  exists = false;
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return lastError();
  }
  exists = true;
  if (!S_ISREG(st.st_mode)) return FileErrc::NotRegular;
  if (::access(target.c_str(), W_OK) != 0)
    return errno == EROFS ? lastError() : make_error_code(FileErrc::ReadOnly);
  if ((st.st_mode & S_IWUSR) == 0) return FileErrc::ReadOnly;
  return {};
}

#endif

}  // namespace

const std::error_category& fileErrorCategory() {
  static const FileErrorCategory category;
  return category;
}

std::error_code make_error_code(FileErrc e) {
  return {static_cast<int>(e), fileErrorCategory()};
}

// The system's message in UTF-8: POSIX systems give it in the locale's encoding (UTF-8 on the
// systems this runs on), Windows in its ANSI code page.
std::string reasonText(const std::error_code& error) {
  const std::string text = error == FileErrc::ReadOnly
                               ? std::make_error_code(std::errc::permission_denied).message()
                               : error.message();
#ifdef _WIN32
  const int wide =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), w.data(), wide);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, out.data(), bytes, nullptr, nullptr);
  return out;
#else
  return text;
#endif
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
    if (!isTemporaryName(it->path().filename().string())) continue;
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

#ifndef _WIN32

std::optional<std::string> readRegularFile(const fs::path& path, std::uintmax_t limit,
                                           std::error_code& error) {
  error.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = lastError();
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> result;
  if (::fstat(fd, &st) != 0) {
    error = lastError();
  } else if (!S_ISREG(st.st_mode)) {
    error = FileErrc::NotRegular;
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    error = FileErrc::TooLarge;
  } else {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // The file may grow while it is read: one byte beyond the limit tells. The end is found with
    // a small buffer of its own, so the usual file is read without growing the string.
    char more[4096];
    for (;;) {
      const bool full = got == bytes.size();
      if (full && bytes.size() > limit) break;
      const ssize_t n =
          full ? ::read(fd, more, sizeof more) : ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = lastError();
        break;
      }
      if (n == 0) break;
      if (full) bytes.append(more, static_cast<size_t>(n));
      got += static_cast<size_t>(n);
    }
    if (!error) {
      bytes.resize(got);
      if (bytes.size() > limit)
        error = FileErrc::TooLarge;
      else
        result = std::move(bytes);
    }
  }
  ::close(fd);
  return result;
}

std::error_code checkReplaceable(const fs::path& path) {
  std::error_code error;
  const fs::path target = resolveLinks(path, error);
  if (error) return error;
  struct stat st {};
  bool exists = false;
  return checkTarget(target, st, exists);
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes,
                            std::optional<fs::perms> modeIfNew) {
  std::error_code error;
  const fs::path target = resolveLinks(path, error);
  if (error) return error;
  struct stat st {};
  bool exists = false;
  if (const std::error_code ec = checkTarget(target, st, exists)) return ec;

  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = temporaryPathFor(target);
    // O_EXCL never follows a name that exists, link or not.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return lastError();
  }
  if (fd < 0) return lastError();

  auto fail = [&](std::error_code ec) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return ec;
  };
  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
    // Only root can give the file back to its owner; anyone else owns what they write anyway.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
      if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // not root: the file becomes the writer's, as any editor's save makes it
      }
    }
  } else if (modeIfNew) {
    mode = static_cast<mode_t>(*modeIfNew) & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) return fail(lastError());
  if (!writeAll(fd, bytes)) return fail(lastError());
  if (::fsync(fd) != 0) return fail(lastError());
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(lastError());
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(lastError());
  syncFolder(target.parent_path());
  return {};
}

#else

std::optional<std::string> readRegularFile(const fs::path& path, std::uintmax_t limit,
                                           std::error_code& error) {
  error.clear();
  const fs::file_status st = fs::status(path, error);
  if (error) return std::nullopt;
  if (!fs::is_regular_file(st)) {
    error = FileErrc::NotRegular;
    return std::nullopt;
  }
  if (fs::file_size(path, error) > limit) {
    if (!error) error = FileErrc::TooLarge;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::make_error_code(std::errc::permission_denied);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (bytes.size() > limit) {
      error = FileErrc::TooLarge;
      return std::nullopt;
    }
  }
  return bytes;
}

std::error_code checkReplaceable(const fs::path& path) {
  std::error_code error;
  const fs::path target = resolveLinks(path, error);
  if (error) return error;
  const fs::file_status st = fs::status(target, error);
  if (error || !fs::exists(st)) return {};
  if (!fs::is_regular_file(st)) return FileErrc::NotRegular;
  if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) return FileErrc::ReadOnly;
  return {};
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes,
                            std::optional<fs::perms> modeIfNew) {
  std::error_code error;
  const fs::path target = resolveLinks(path, error);
  if (error) return error;
  if (const std::error_code ec = checkReplaceable(target)) return ec;
  fs::path temp;
  do {
    temp = temporaryPathFor(target);
  } while (fs::exists(temp, error));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  const bool existed = fs::exists(target);
  if (!error) fs::rename(temp, target, error);
  if (!error && !existed && modeIfNew) fs::permissions(target, *modeIfNew, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
  }
  return error;
}

#endif

}  // namespace talvernix
