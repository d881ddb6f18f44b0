// Reading and replacing the user's files without losing them: only regular files are read, and
// only up to a limit; a file is replaced through a temporary file that is flushed and renamed,
// keeping the file's link, its permission bits and, on any failure, its old bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace talvernix {

enum class FileErrc { NotRegular = 1, TooLarge, ReadOnly };
const std::error_category& fileErrorCategory();
std::error_code make_error_code(FileErrc e);

// The whole file, when it is a regular file of at most limit bytes. Opened without blocking, so
// a FIFO or a device is refused instead of waited on or read forever. nullopt with error set
// otherwise.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                                           std::error_code& error);

// Whether replaceFile may replace path: the file a symlink leads to, when it exists, must be a
// regular file the user can write. A file without its owner's write bit counts as read-only
// even for root, whom the system would let write it.
std::error_code checkReplaceable(const std::filesystem::path& path);

// Replaces the file at path (through a symlink, the file it leads to) with bytes. The bytes go
// to a new temporary file in the same folder, created exclusively under a unique name, with the
// old file's permission bits; it is flushed to disk, renamed over the file, and the folder is
// flushed. On failure the temporary file is removed and the old file stays as it was. A file
// that did not exist gets modeIfNew, or the usual mode of a new file.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes,
                            std::optional<std::filesystem::perms> modeIfNew = std::nullopt);

// Removes what a killed write left in folder: temporary files of replaceFile older than a
// minute (a younger one may belong to another instance still writing).
void removeTemporaryLeftovers(const std::filesystem::path& folder);

// Whether name is one of replaceFile's temporary names.
bool isTemporaryName(std::string_view name);

// The reason of an error for a message: the system's wording, in UTF-8.
std::string reasonText(const std::error_code& error);

}  // namespace talvernix

template <>
struct std::is_error_code_enum<talvernix::FileErrc> : std::true_type {};
