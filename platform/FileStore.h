// Reading and replacing the user's files without losing them: only regular files are read, and
// only up to a limit; a file is replaced through a temporary file that is flushed and renamed,
// so that on any failure the old bytes stay. Each function says below what it does on POSIX
// systems and on Windows (FileStorePosix.cpp, FileStoreWindows.cpp; the shared steps in
// FileStore.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace talvernix {

// The program's own reasons. Busy: another instance holds the folder's lock.
enum class FileErrc { NotRegular = 1, TooLarge, ReadOnly, Busy };
const std::error_category& fileErrorCategory();
std::error_code make_error_code(FileErrc e);

// The whole file, when it is a regular file of at most limit bytes. nullopt with error set
// otherwise. A file that grows past the limit while it is read is refused as too large.
// POSIX: opened without blocking, so a FIFO or a device is refused instead of waited on.
// Windows: a folder, a device ("NUL", "CON") or a pipe is refused; the file may be open in
// another program, even for writing.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                                           std::error_code& error);

// Whether replaceFile may replace path: the file a symlink leads to, when it exists, must be a
// regular file the user can write.
// POSIX: a file without its owner's write bit counts as read-only even for root, whom the system
// would let write it.
// Windows: a file with the read-only attribute is read-only.
std::error_code checkReplaceable(const std::filesystem::path& path);

// What replaceFile does with a symlink at the path: write the file it leads to (a file the user
// names, which may live elsewhere), or replace the link itself with a file (a file the program
// names, which must never write anywhere else).
enum class AtLink { WriteTarget, ReplaceLink };

// Replaces the file at path with bytes. The bytes go to a new temporary file in the same folder,
// created exclusively under a unique name; it is flushed to disk and renamed over the file. On
// failure the temporary file is removed and the old file stays as it was.
// POSIX: the temporary file gets the old file's permission bits (and owner, for root); a file
// that did not exist (or a link replaced) gets modeIfNew, or the usual mode of a new file; the
// folder is flushed after the rename.
// Windows: the new file takes the permissions the folder gives new files, whatever modeIfNew
// says, and the old file's attributes are not kept. A link is followed only where the C++
// library can read it; otherwise the write is refused with its reason.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes,
                            std::optional<std::filesystem::perms> modeIfNew = std::nullopt,
                            AtLink atLink = AtLink::WriteTarget);

// Writes bytes to a new file at path or, when that name is taken (by a file, a folder or a link,
// dangling or not), at the first free one of "stem-2.ext", "stem-3.ext", ...; it never writes
// through a link or over anything that is there. The file is flushed to disk. Returns the path
// written; on failure nothing is left behind and error says why.
std::optional<std::filesystem::path> writeNewFile(const std::filesystem::path& path,
                                                  std::string_view bytes, std::error_code& error);

// An exclusive advisory lock that keeps two instances from interleaving the steps of replacing a
// folder's data file. Wait::Block waits until the lock is free; Wait::Try gives up at once when
// another holds it, and busy() says so. Where the file system cannot lock, nothing is held, busy()
// is false and the steps run as they would without it.
// POSIX: flock on the folder, so no file is added to it.
// Windows: LockFileEx on a hidden lock file beside the data file ("GameData.J23.lock"), which
// stays in the folder.
class DataFileLock {
 public:
  enum class Wait { Block, Try };
  explicit DataFileLock(const std::filesystem::path& dataFile, Wait wait = Wait::Block);
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;
  bool held() const { return held_; }
  bool busy() const { return busy_; }

 private:
  bool held_ = false;
  bool busy_ = false;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// Removes what a killed write left in folder: temporary files of replaceFile older than a
// minute (a younger one may belong to another instance still writing).
void removeTemporaryLeftovers(const std::filesystem::path& folder);

// Whether name is one of replaceFile's temporary names.
bool isTemporaryName(std::string_view name);

// The reason of an error for a message, in UTF-8: the program's own reasons in English, the
// system's in its wording (POSIX: the locale's; Windows: converted from the ANSI code page).
std::string reasonText(const std::error_code& error);

// The same for the window's Japanese messages: the program's own reasons in Japanese.
std::string japaneseReasonText(const std::error_code& error);

}  // namespace talvernix

template <>
struct std::is_error_code_enum<talvernix::FileErrc> : std::true_type {};
