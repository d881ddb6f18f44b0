// Reading regular files up to a limit and replacing files safely, through the Win32 calls.
#include <windows.h>

#include <algorithm>

#include "platform/FileStore.h"
#include "platform/FileStoreParts.h"

namespace talvernix {
namespace fs = std::filesystem;
using namespace filestore;

namespace {

// Reads whole files under a size limit, writes new ones and replaces old ones. Both writers go
// through createNew and writeAndClose: replaceFile fills a temporary file and moves it over the
// target, while writeNewFile tries numbered names until one is free. Win32 failures reach the
// caller by way of lastError, which has to run before another API call changes the thread's last
// error. DataFileLock stands apart and holds a byte lock on a separate file named after the data
// file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The usual errors as the portable conditions the callers compare with (a missing file above
// all); any other as the system's code.
std::error_code windowsError(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::read_only_file_system);
    default:
      return {static_cast<int>(code), std::system_category()};
  }
}

std::error_code lastError() {
  return windowsError(::GetLastError());
}

// A handle closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not as null.
  explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // A second call does nothing and returns true, so the destructor may follow an explicit close.
  // Only the explicit call shows whether closing failed.
  bool close() {
    if (h_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = ::CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE h_;
};

bool writeAll(HANDLE file, std::string_view bytes) {
  constexpr size_t kChunk = 1 << 20;
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so the size is capped before the cast: 2.5 MiB go out as 1
    // MiB, 1 MiB and 0.5 MiB.
    const auto size = static_cast<DWORD>(std::min(bytes.size(), kChunk));
    if (!::WriteFile(file, bytes.data(), size, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A new file at path, never one that is there (link or not).
HANDLE createNew(const fs::path& path) {
  // The share mode of 0 keeps others from opening the file, and also makes a move or delete by
  // name fail until this handle is closed.
  return ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Writes, flushes and closes file; the first failure's reason, or none.
std::error_code writeAndClose(Handle& file, std::string_view bytes) {
  std::error_code error;
  // The reason is taken here, before close() can replace the thread's last error.
  if (!writeAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) error = lastError();
  if (!file.close() && !error) error = lastError();
  return error;
}

}  // namespace

namespace filestore {

// Windows gives the message in its ANSI code page.
std::string systemMessage(const std::error_code& error) {
  const std::string text = error.message();
  // Each conversion runs twice, first for the length and then into a buffer of that size, with
  // UTF-16 in between. The lengths are explicit, so no terminator is counted.
  const int wide =
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), w.data(), wide);
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace filestore

std::optional<std::string> readRegularFile(const fs::path& path, std::uintmax_t limit,
                                           std::error_code& error) {
  error.clear();
  // Backup semantics open a folder too, so that it is refused as no regular file rather than
  // as access denied.
  Handle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) {
    error = lastError();
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  // Pipes and devices such as the console are turned away before anything is read from them.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
    error = FileErrc::NotRegular;
    return std::nullopt;
  }
  if (!::GetFileInformationByHandle(file.get(), &info)) {
    error = lastError();
    return std::nullopt;
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = FileErrc::NotRegular;
    return std::nullopt;
  }
  // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301.
  const std::uintmax_t size = std::uintmax_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
  if (size > limit) {
    error = FileErrc::TooLarge;
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  // The file may grow while it is read: one byte beyond the limit tells.
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
      error = lastError();
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
    // With a limit of 100, a file that grows from 100 to 101 bytes after the size check is refused
    // here.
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
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const std::error_code missing = lastError();
    // A missing file is no obstacle to writing one. A missing folder passes here as well, because
    // windowsError maps both codes to this condition.
    return missing == std::errc::no_such_file_or_directory ? std::error_code{} : missing;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileErrc::NotRegular;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return FileErrc::ReadOnly;
  return {};
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes,
                            std::optional<fs::perms>, AtLink atLink) {
  std::error_code error;
  std::error_code missing;  // a name without a file is no link
  const bool replacesLink =
      atLink == AtLink::ReplaceLink && fs::is_symlink(fs::symlink_status(path, missing));
  const fs::path target = atLink == AtLink::WriteTarget ? resolveLinks(path, error) : path;
  if (error) return error;
  // checkReplaceable follows links, so for a link about to be replaced it would judge the file
  // behind it, which is not touched.
  if (!replacesLink) {
    if (const std::error_code ec = checkReplaceable(target)) return ec;
  }
  fs::path temp;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temp = temporaryPathFor(target);
    created = createNew(temp);
    // Only a taken name is worth another try; any other failure ends the search at once.
    if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
      return lastError();
  }
  Handle file(created);
  if (!file) return std::make_error_code(std::errc::file_exists);
  error = writeAndClose(file, bytes);
  // writeAndClose has already closed the temporary file, without which the move would fail. The
  // flags allow no copying, so both names must lie on one volume. Until this call the target keeps
  // its old content.
  if (!error && !::MoveFileExW(temp.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = lastError();
  // The reason is already in error, so the delete cannot hide it.
  if (error) ::DeleteFileW(temp.c_str());
  return error;
}

std::optional<fs::path> writeNewFile(const fs::path& path, std::string_view bytes,
                                     std::error_code& error) {
  error.clear();
  for (int n = 1; n <= kMaxFreeNames; ++n) {
    const fs::path name = n == 1 ? path : numberedName(path, n);
    // A link, dangling or not, or a folder takes the name as much as a file does.
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(name, ignored))) continue;
    Handle file(createNew(name));
    if (!file) {
      // Another process may take the name between the check above and the creation; CREATE_NEW
      // notices, and the next number is tried.
      if (::GetLastError() == ERROR_FILE_EXISTS) continue;
      error = lastError();
      return std::nullopt;
    }
    error = writeAndClose(file, bytes);
    if (error) {
      ::DeleteFileW(name.c_str());
      return std::nullopt;
    }
    return name;
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

// The lock file is opened with all sharing allowed, so rivals can open it too and compete for the
// byte lock, not for the open.
DataFileLock::DataFileLock(const fs::path& dataFile, Wait wait) {
  fs::path lockPath = dataFile;
  lockPath += L".lock";
  // A planted link is opened as itself, never followed.
  const HANDLE file = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                    nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  handle_ = file;
  OVERLAPPED at{};
  const DWORD flags =
      LOCKFILE_EXCLUSIVE_LOCK | (wait == Wait::Try ? LOCKFILE_FAIL_IMMEDIATELY : DWORD{0});
  // Locks the single byte at offset 0, which Windows allows even in an empty file. Without
  // Wait::Try the call blocks until the lock is granted.
  held_ = ::LockFileEx(file, flags, 0, 1, 0, &at) != 0;
  // Tells a lock held elsewhere from any other failure.
  busy_ = !held_ && ::GetLastError() == ERROR_LOCK_VIOLATION;
}

DataFileLock::~DataFileLock() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));  // closing lets the lock go
}

}  // namespace talvernix
