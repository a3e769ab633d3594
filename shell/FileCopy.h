#pragma once
// Copies one file onto another name, keeping its date, so that the target
// name always holds either its old bytes or the whole copy.
#include <filesystem>

namespace tw {

enum class TCopyResult {
  Done,
  CannotRead,   // the source could not be opened or read
  CannotWrite,  // the target folder could not be written, or the copy put in place
  DiscFull,     // the target's disc ran out of room
};

// The source is only read. The bytes go to a uniquely named staging file
// in the target's folder, which is flushed to the disc, given the source's
// modification time and then renamed over the target. On any failure only
// the staging file is removed: an existing target stays as it was.
TCopyResult CopyFileKeepingDate(const std::filesystem::path& source,
                                const std::filesystem::path& target);

}  // namespace tw
