#pragma once
// Copies one file onto another name, keeping its date, so that the target
// name always holds either its old bytes or the whole copy.
#include <filesystem>

#include "base/Status.h"

namespace tw {

// Done, or the side of the copy that failed and why: the step, naming the
// file, and the system's reason ("writing a.ac7: the disc is read-only"). A
// full disc is the target's failure with StatusCode::DiscFull.
struct TFileCopyResult {
  enum class TSide { Source, Target };
  TStatus Status;
  TSide FailedSide = TSide::Target;

  bool Done() const { return Status.ok(); }
};

// The source is only read. The bytes go to a uniquely named staging file
// in the target's folder, which is flushed to the disc, given the source's
// modification time and then renamed over the target. A target that is a
// symbolic link is copied through: the file it leads to is replaced, in
// that file's folder, and the link stays. On any failure only the staging
// file is removed: an existing target stays as it was.
TFileCopyResult CopyFileKeepingDate(const std::filesystem::path& source,
                                    const std::filesystem::path& target);

}  // namespace tw
