#pragma once
// How a document's bytes reach the disc without ever putting its previous
// version at risk: through the one safe writer (base/SafeFile.h), with the
// backup rule the caller gives (the program's option Backup). On any failure the target
// and its backup are exactly as they were and nothing is left behind.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/DiscStamp.h"
#include "base/Status.h"

namespace tw {

// The extension of a backup copy: the file's extension with its third
// character replaced by "x" ("acx" for "ac7", "msx" for "ms3"); a shorter
// one is returned as it is.
std::string BackupExtensionOf(std::string extension);

// The backup of a save target of the kind: the same folder and name with
// the kind's backup extension ("Smith.acx" for "Smith.ac7"). A target that
// does not carry the kind's own extension (compared without regard to
// case) has no backup: empty.
std::filesystem::path BackupPathFor(int kind, const std::filesystem::path& target);

// Writes bytes as the whole new contents of target, a file of the kind.
// With keepBackup (the program's option Backup), the replaced version
// becomes the backup; without, an old backup is deleted once the new file
// is in place. With a known stamp expected, only the file the stamp says
// is replaced; written, when given, becomes the stamp of the file put in
// place (WriteFileSafely).
TStatus WriteDocumentFile(int kind, const std::filesystem::path& target, std::string_view bytes,
                          bool keepBackup, const TDiscStamp& expected = {},
                          TDiscStamp* written = nullptr);

}  // namespace tw
