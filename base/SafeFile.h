#pragma once
// Whole-file writing that never leaves a file half written, and whole-file
// reading. Every data, settings, screen, picture and report file of the
// program is written through WriteFileSafely.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/DiscStamp.h"
#include "base/FileOps.h"
#include "base/Status.h"

namespace tw {

class TFileLocks;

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

// Writes bytes as the whole new contents of target.
//
// A target that is a symbolic link is written through: the file the link
// names is replaced and the link stays a link. The bytes go to one uniquely
// named new file in that file's own folder (".tw6-" + the file's name, cut
// where a name the file system can hold needs it, + "." + eight letters or
// digits + ".tmp"; no name of the user's is ever opened), are flushed to
// the disc, and only then renamed over the file, so a file holding either
// the old or the new bytes is under the target's name at every instant.
// Every file the write gives a new name of its own (the new file, and
// the backup's links or copies below) is locked (FileOps::TryLock) from
// its making until it is in place or removed, so that no sweep of another
// run takes it meanwhile. A replaced file's permission bits and, where
// the system allows, its owner are kept (OwnerOnly files are always
// 0600); a new file gets mode before the umask.
//
// A file that this user may not write (one made read-only) is refused
// before anything is written, although its folder would let it be
// replaced.
//
// When backup is given and the target exists, the previous target becomes
// the backup: a hard link to it (or a copy where the disc cannot link) is
// made before the new file goes in place, and the older backup keeps a
// second name until the new file is in place. So the previous version is
// under the target's or the backup's name at every instant.
//
// With a known stamp expected (base/DiscStamp.h), the file is replaced only
// while it is still the file the stamp says: the check comes once the new
// file is written and flushed, under the lock that every run's save of the
// file takes (LockUnchanged), right before the new file goes in place.
// Otherwise the status is StatusCode::ChangedOnDisc. Among runs of this
// program no save can slip in between; a program that takes no lock can,
// only between that check and the rename. written, when given, becomes the
// stamp of the file put in place, as the system described the new file
// once it was flushed (the rename keeps it).
//
// On failure the status names the step ("finding the file", "checking the
// file can be written", "creating the new file", "writing the new file",
// "flushing the new file to the disc", "checking the new file", "checking
// the file on disc", "making the backup", "putting the new file in place")
// and the system's reason; the target and the old backup are then exactly
// as they were, no new file is left, and written is untouched.
TStatus WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                        const std::filesystem::path& backup = {}, FileMode mode = FileMode::Normal,
                        const TDiscStamp& expected = {}, TDiscStamp* written = nullptr);

// A file received in pieces (a download) that takes the target's name only
// once it is whole. The pieces go to a staging file made as WriteFileSafely
// makes its own: uniquely named beside the file the target's links lead
// to, private (0600) while it fills. Commit flushes it and renames it over
// the target, which then has the replaced file's permission bits and owner
// (or a new file's, after the umask). Abandon, a failed Append or Commit,
// or destruction without Commit removes the staging file and leaves the
// target exactly as it was. The steps fail as WriteFileSafely's do.
class TSafeFileStream {
 public:
  TSafeFileStream() = default;
  ~TSafeFileStream();
  TSafeFileStream(const TSafeFileStream&) = delete;
  TSafeFileStream& operator=(const TSafeFileStream&) = delete;

  // Checks the target as WriteFileSafely does and creates the staging
  // file; one still open is abandoned first.
  TStatus Open(const std::filesystem::path& target, FileMode mode = FileMode::Normal);
  TStatus Append(std::string_view bytes);
  TStatus Commit();
  void Abandon();

  bool IsOpen() const { return fd_ >= 0; }
  // The staging file while open; empty otherwise.
  const std::filesystem::path& StagingPath() const { return staging_; }

 private:
  std::filesystem::path real_;
  std::filesystem::path staging_;
  int fd_ = -1;
  bool exists_ = false;
  FileInfo replaced_;
  FileMode mode_ = FileMode::Normal;
};

// The file that target names once every symbolic link is followed (target
// itself when it is no link or names nothing yet): the file a write must
// replace, leaving the links as they are. Fails, naming the step "finding
// the file", on a link that cannot be read or a loop of links.
TStatus ResolveLinks(std::filesystem::path target, std::filesystem::path& real);

// A temporary file of the writer's that could not be removed, and why.
struct TKeptTemporary {
  std::filesystem::path path;
  TStatus status;
};

// Removes what runs of the program stopped part-way through writing target
// left beside it: new files that never went in place, second names of the
// backup (when given, as WriteFileSafely is given it) and the folder's
// write probes. Only files under names this writer makes for them (marked
// ".tw6-"), last changed before this run began and locked by no save, are
// touched, so no file of the user's and no new file of a save still going
// on, in this run or another, is ever removed. The first that stays is
// returned.
std::optional<TKeptTemporary> RemoveStaleTemporaries(const std::filesystem::path& target,
                                                     const std::filesystem::path& backup = {});

// The same for every file target the writer may have written in the
// folder: every name of the writer's new files, second names of backups
// and write probes there, last changed before this run began and locked
// by no save, goes; no other name is touched, nor are the folder's
// subfolders.
std::optional<TKeptTemporary> RemoveStaleTemporariesIn(const std::filesystem::path& folder);

// The name of the file a new name of the writer's was made for, cut as
// long names are cut for it; nothing when name is no such new name.
std::optional<std::string_view> FileOfTemporary(std::string_view name);

// Creates a new file, open for writing, beside target under a new name of
// the writer's for it, locked as WriteFileSafely's new files are and held
// in locks past the close of fd until locks goes: for a file put in place
// by other means, whose leftover the sweeps above then know. 0 or the
// errno value.
int CreateTemporaryFor(const std::filesystem::path& target, unsigned mode, int& fd,
                       std::filesystem::path& made, TFileLocks& locks);

// Reads the whole file as bytes, without any translation of line ends.
// On failure bytes are empty and the status tells why. opened, when given,
// gets what the system knew of the file as it was opened (from the same
// opening, so of the very file read; a DiscStamp is made of it).
TStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                      FileInfo* opened = nullptr);

// The same for at most the first limit bytes of the file.
TStatus ReadFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

// Looks at the first bytes of a file (all of a shorter one): Ok lets the
// read go on, any other status refuses the rest of the file.
using THeadCheck = std::function<TStatus(std::string_view head)>;

// ReadWholeFile for a file that its first bytes may show to be unwanted:
// its first headBytes are read and handed to check before the rest, from
// the same opening of the file. A check that refuses ends the read there;
// its status is returned, with bytes empty.
TStatus ReadWholeFileChecked(const std::filesystem::path& path, std::size_t headBytes,
                             const THeadCheck& check, std::string& bytes,
                             FileInfo* opened = nullptr);

// Writes all the bytes to the open file, however few each write takes;
// 0 or the errno value of the failure.
int WriteAll(int fd, std::string_view bytes);

// True when a new file can be created in the folder. It probes with a
// uniquely named file that is removed again, so no file of the user's can
// be touched.
bool CanWriteFolder(const std::filesystem::path& folder);
// The same probe's errno value (a full disc, a folder not the user's...);
// 0 when a new file can be created.
int FolderWriteError(const std::filesystem::path& folder);

}  // namespace tw
