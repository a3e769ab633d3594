#pragma once
// How a document reaches the disc without ever putting its previous version
// at risk. The document's writer writes a staging file beside the target;
// only when that is complete does it replace the target in one rename, the
// previous version becoming the backup when backups are kept. Each step is
// checked; on any failure the target and its backup are exactly as they
// were and no staging file is left behind.
#include <filesystem>
#include <functional>

namespace tw {

// The backup of a save target of the kind: the same folder and name with
// the kind's backup extension ("Smith.acx" for "Smith.ac7"). A target that
// does not carry the kind's own extension (compared without regard to
// case) has no backup: empty.
std::filesystem::path BackupPathFor(int kind, const std::filesystem::path& target);

// The staging file of a target: its name + ".tmp", in its folder.
std::filesystem::path StagingPathFor(const std::filesystem::path& target);

// Writes through writer (which returns a WriteResult) and puts the result
// in place of target. With keepBackup the previous target becomes backup;
// without, the old backup is deleted once the new target is in place.
// Returns a WriteResult.
int SaveThroughStaging(const std::function<int(const std::filesystem::path&)>& writer,
                       const std::filesystem::path& target, const std::filesystem::path& backup,
                       bool keepBackup);

}  // namespace tw
