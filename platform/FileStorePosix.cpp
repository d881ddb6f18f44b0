// Reading regular files up to a limit and replacing files safely, through the POSIX calls.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileStore.h"
#include "platform/FileStoreParts.h"

namespace talvernix {
namespace fs = std::filesystem;
using namespace filestore;

namespace {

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

// With AtLink::ReplaceLink the path itself is looked at: a link there is replaced like a file
// that does not exist.
std::error_code checkTarget(const fs::path& target, struct stat& st, bool& exists, AtLink atLink) {
  exists = false;
  const int looked =
      atLink == AtLink::WriteTarget ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st);
  if (looked != 0) {
    if (errno == ENOENT) return {};
    return lastError();
  }
  if (S_ISLNK(st.st_mode)) return {};
  exists = true;
  if (!S_ISREG(st.st_mode)) return FileErrc::NotRegular;
  if (::access(target.c_str(), W_OK) != 0)
    return errno == EROFS ? lastError() : make_error_code(FileErrc::ReadOnly);
  if ((st.st_mode & S_IWUSR) == 0) return FileErrc::ReadOnly;
  return {};
}

}  // namespace

namespace filestore {

// POSIX systems give the message in the locale's encoding, UTF-8 on the systems this runs on.
std::string systemMessage(const std::error_code& error) {
  return error.message();
}

}  // namespace filestore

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
  return checkTarget(target, st, exists, AtLink::WriteTarget);
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes,
                            std::optional<fs::perms> modeIfNew, AtLink atLink) {
  std::error_code error;
  const fs::path target = atLink == AtLink::WriteTarget ? resolveLinks(path, error) : path;
  if (error) return error;
  struct stat st {};
  bool exists = false;
  if (const std::error_code ec = checkTarget(target, st, exists, atLink)) return ec;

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

std::optional<fs::path> writeNewFile(const fs::path& path, std::string_view bytes,
                                     std::error_code& error) {
  error.clear();
  for (int n = 1; n <= kMaxFreeNames; ++n) {
    const fs::path name = n == 1 ? path : numberedName(path, n);
    // O_EXCL never follows a name that exists, link or not.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = lastError();
      return std::nullopt;
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    if (error) {
      ::unlink(name.c_str());
      return std::nullopt;
    }
    syncFolder(name.parent_path());
    return name;
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

DataFileLock::DataFileLock(const fs::path& dataFile, Wait wait) {
  const fs::path folder = dataFile.parent_path();
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  const int operation = wait == Wait::Try ? LOCK_EX | LOCK_NB : LOCK_EX;
  int locked = 0;
  while ((locked = ::flock(fd_, operation)) != 0 && errno == EINTR) {
  }
  held_ = locked == 0;
  busy_ = !held_ && errno == EWOULDBLOCK;
}

DataFileLock::~DataFileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace talvernix
