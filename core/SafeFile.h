#pragma once
// Whole-file writing that never leaves a file half written, and whole-file
// reading. Every data, settings, screen, picture and report file of the
// program is written through WriteFileSafely.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Status.h"

namespace tw {

// Results of every file writer of the program.
enum WriteResult : int {
  wrDone = 0,
  wrCannotWrite = 1,  // the file could not be created, written or put in place
  wrDiscFull = 2,     // the disc ran out of room (see kDiscFullBytes)
};

// A file system with fewer bytes free than this counts as full.
constexpr std::uintmax_t kDiscFullBytes = 2000;

// Permission bits of a new file: Normal follows the user's umask,
// OwnerOnly keeps it private (stored credentials).
enum class FileMode : unsigned { Normal = 0666, OwnerOnly = 0600 };

// Writes bytes as the whole new contents of target; a failure names the
// step and the system's reason. The bytes go to a uniquely named temporary file in the
// target's own folder, are flushed to the disc, and only then replace the
// target. When backup is given and the target exists, the previous target
// becomes the backup (an older backup is dropped only once the new target
// is in place). On any failure the target and the old backup are exactly as
// they were and no temporary file is left behind.
TStatus WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                        const std::filesystem::path& backup = {}, FileMode mode = FileMode::Normal);

// Puts a finished file (written and synced beside the target) in place of
// target in one rename, the previous target becoming the backup when one is
// given, as WriteFileSafely does. On failure the
// target and the old backup are exactly as they were and the finished file
// is still there for the caller to remove.
TStatus ReplaceFile(const std::filesystem::path& finished, const std::filesystem::path& target,
                    const std::filesystem::path& backup = {});

// Reads the whole file as bytes, without any translation of line ends.
// On failure bytes are empty and the status tells why.
TStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// True when a new file can be created in the folder. It probes with a
// uniquely named file that is removed again, so no file of the user's can
// be touched.
bool CanWriteFolder(const std::filesystem::path& folder);

}  // namespace tw
