// The steps FileStorePosix.cpp and FileStoreWindows.cpp share (FileStore.cpp), and the one each
// platform gives the shared part.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace talvernix::filestore {

// How many of writeNewFile's numbered names are tried.
constexpr int kMaxFreeNames = 999;

// "stem-n.ext" beside path.
std::filesystem::path numberedName(const std::filesystem::path& path, int n);

// A fresh temporary name beside target, which isTemporaryName knows.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// The file a chain of symlinks leads to (path itself when it is none). A dangling link leads to
// the file it names, which the write then creates.
std::filesystem::path resolveLinks(const std::filesystem::path& path, std::error_code& error);

// The system's message of an error in UTF-8 (each platform's own).
std::string systemMessage(const std::error_code& error);

}  // namespace talvernix::filestore
