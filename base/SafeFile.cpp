#include "base/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <vector>

#include "base/FileLocks.h"
#include "base/FileOps.h"
#include "base/FolderNames.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 16;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The longest name a folder entry may have on the file systems in use.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kRandomLetters = 8;
// Every new name starts with the mark, which no other program's file
// carries: a sweep takes none of the user's files that merely look alike
// (notes.20240101.tmp).
constexpr std::string_view kMark = ".tw6-";
constexpr std::string_view kTemporaryEnd = ".tmp";
// The mark before the stem of every new name, "." + random letters +
// ".tmp" after it.
constexpr std::size_t kAddedBytes = kMark.size() + 1 + kRandomLetters + kTemporaryEnd.size();
constexpr char kProbeStem[] = "write-test";

// When this run began: a temporary of the writer's changed since then is
// a save going on, never one that a stopped run left. One changed before
// may still be the save of another run, which then holds it locked.
const std::int64_t runStartNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// An unknown amount of free space is not taken as a full disc: the write
// itself will tell.
bool DiscIsFull(const fs::path& folder) {
  std::optional<std::uintmax_t> free = Files().FreeSpace(folder);
  return free && *free < kDiscFullBytes;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The start of every new name made for a file called name: the name, or as
// much of it as leaves room for the mark and the unique end within the
// longest name a folder holds, never cut inside a UTF-8 character.
std::string StemFor(std::string name) {
  constexpr std::size_t kRoom = kMaxNameBytes - kAddedBytes;
  if (name.size() <= kRoom) return name;
  std::size_t cut = kRoom;
  for (int back = 0; back < 3 && cut > 0 && IsUtf8Continuation(name[cut]); ++back) --cut;
  name.resize(cut);
  return name;
}

bool IsRandomLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether name is one WithUniqueName makes from stem.
bool IsNewNameOf(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + kAddedBytes || !name.starts_with(kMark)) return false;
  name.remove_prefix(kMark.size());
  if (!name.starts_with(stem)) return false;
  name.remove_prefix(stem.size());
  if (name.front() != '.' || !name.ends_with(kTemporaryEnd)) return false;
  const std::string_view letters = name.substr(1, kRandomLetters);
  return std::all_of(letters.begin(), letters.end(), IsRandomLetter);
}

// Whether name is one WithUniqueName makes from some stem.
bool IsNewName(std::string_view name) {
  return name.size() > kAddedBytes &&
         IsNewNameOf(name, name.substr(kMark.size(), name.size() - kAddedBytes));
}

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(kRandomLetters, ' ');
  for (char& c : suffix) c = kLetters[pick(generator)];
  return suffix;
}

// Calls make with new names kMark + StemFor(name) + "." + random letters +
// ".tmp" in the folder until one is not taken; make must refuse a name that
// exists (EEXIST), so a file of the user's is never opened or replaced.
template <typename Make>
int WithUniqueName(const fs::path& folder, const std::string& name, fs::path& made, Make make) {
  constexpr int kAttempts = 100;
  const std::string stem = StemFor(name);
  int error = EEXIST;
  for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
    const fs::path candidate =
        folder / (std::string(kMark) + stem + "." + RandomSuffix() + std::string(kTemporaryEnd));
    error = make(candidate);
    if (error == 0) made = candidate;
  }
  return error;
}

// The new file is locked from the start, and a sweep of another run
// leaves a locked file alone. A disc that keeps no locks still takes the
// file: it only loses that guard.
int CreateUnique(const fs::path& folder, const std::string& stem, unsigned mode, fs::path& created,
                 int& fd) {
  const int error = WithUniqueName(folder, stem, created, [&](const fs::path& name) {
    return Files().CreateExclusive(name, mode, fd);
  });
  if (error == 0) (void)Files().TryLock(fd);
  return error;
}

// Closes a new file that failed at step and removes it.
TStatus Abandon(int fd, const fs::path& path, int error, std::string_view step) {
  Files().Close(fd);
  Files().Remove(path);
  return TStatus::FromErrno(error, step);
}

// Writes the bytes to a new file, flushes and closes it; on failure the
// file is removed and the status names the step. written, when given,
// becomes the stamp of the file as it is on the disc.
TStatus FillNew(int fd, const fs::path& path, std::string_view bytes,
                TDiscStamp* written = nullptr) {
  if (int error = WriteAll(fd, bytes)) return Abandon(fd, path, error, "writing the new file");
  if (int error = Files().Sync(fd))
    return Abandon(fd, path, error, "flushing the new file to the disc");
  if (written) {
    FileInfo info;
    if (int error = Files().StatOpen(fd, info))
      return Abandon(fd, path, error, "checking the new file");
    *written = TDiscStamp::Of(info);
  }
  // A close can be the first to report that the bytes did not reach the disc.
  if (int error = Files().Close(fd)) {
    Files().Remove(path);
    return TStatus::FromErrno(error, "writing the new file");
  }
  return TStatus::Ok();
}

// Gives a new file the replaced file's owner and permission bits as far
// as the system allows; a file that cannot keep them is still saved.
void KeepAttributes(int fd, const FileInfo& replaced, FileMode mode) {
  if (replaced.owner != ::geteuid() || replaced.group != ::getegid()) {
    if (Files().Chown(fd, replaced.owner, replaced.group) != 0 && replaced.group != ::getegid())
      Files().Chown(fd, static_cast<unsigned>(-1), replaced.group);
  }
  // After the owner: a change of owner clears the set-id bits.
  Files().Chmod(fd, mode == FileMode::OwnerOnly ? 0600 : replaced.permissions);
}

// Writes the bytes to a new uniquely named file beside real, flushed and
// closed, its lock held in locks. replaced describes the file it will
// replace, nothing for a new one; written, when given, gets the new
// file's stamp.
TStatus WriteStaging(const fs::path& real, std::string_view bytes, FileMode mode,
                     const FileInfo* replaced, fs::path& staging, TFileLocks& locks,
                     TDiscStamp* written) {
  // A replacement starts private and is opened up only to what the file it
  // replaces allowed, so its bytes are never readable by more people.
  const unsigned createMode = replaced ? 0600 : static_cast<unsigned>(mode);
  int fd = -1;
  if (int error = CreateUnique(FolderOf(real), real.filename().string(), createMode, staging, fd))
    return TStatus::FromErrno(error, "creating the new file");
  locks.Keep(fd);
  if (replaced) KeepAttributes(fd, *replaced, mode);
  return FillNew(fd, staging, bytes, written);
}

// Copies source to a new uniquely named file in folder, with the source's
// permission bits, held in locks.
int CopyToUnique(const fs::path& source, const fs::path& folder, const std::string& stem,
                 fs::path& copy, TFileLocks& locks) {
  std::string bytes;
  if (TStatus status = ReadWholeFile(source, bytes); !status.ok()) return status.SystemError();
  FileInfo info;
  const bool known = Files().Stat(source, info) == 0;
  int fd = -1;
  if (int error = CreateUnique(folder, stem, 0600, copy, fd)) return error;
  locks.Keep(fd);
  if (known) Files().Chmod(fd, info.permissions);
  return FillNew(fd, copy, bytes).SystemError();
}

// Where the disc cannot give a file a second name there.
bool CannotLink(int error) {
  return error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == ENOSYS;
}

// Gives file a second, unique name in folder, held in locks: a hard link,
// or a copy where the disc cannot link there. A link is as old as the
// file, so only the lock taken before it is made keeps another run's
// sweep off it: a file that cannot be opened to take it gets no second
// name.
int SecondName(const fs::path& file, const fs::path& folder, const std::string& stem,
               fs::path& made, TFileLocks& locks) {
  if (const int error = locks.Take(file)) return error;
  const int error = WithUniqueName(folder, stem, made,
                                   [&](const fs::path& name) { return Files().Link(file, name); });
  return CannotLink(error) ? CopyToUnique(file, folder, stem, made, locks) : error;
}

// Makes the current target the backup. The older backup keeps a second
// name (parked) until the caller has put the new file in place; the new
// names are held in locks.
int RotateBackup(const fs::path& target, const fs::path& backup, fs::path& parked,
                 TFileLocks& locks) {
  const fs::path folder = FolderOf(backup);
  const std::string stem = backup.filename().string();
  if (Files().Exists(backup))
    if (int error = SecondName(backup, folder, stem, parked, locks)) return error;
  fs::path stage;
  int error = SecondName(target, folder, stem, stage, locks);
  if (!error) {
    error = Files().Rename(stage, backup);
    if (error) Files().Remove(stage);
  }
  if (error && !parked.empty()) Files().Remove(parked);
  return error;
}

// Renames the finished file over target, the previous target becoming the
// backup when one is asked for and the target exists. The target is never
// renamed away, so a file is under its name at every instant, and the
// previous version is under the target's or the backup's name at every
// instant. On failure the target and the older backup are as they were.
// The backup's new names are held in locks, which the caller lets go.
TStatus PutInPlace(const fs::path& finished, const fs::path& target, const fs::path& backup,
                   bool targetExists, TFileLocks& locks) {
  fs::path parked;
  const bool rotating = targetExists && !backup.empty() && backup != target;
  if (rotating)
    if (int error = RotateBackup(target, backup, parked, locks))
      return TStatus::FromErrno(error, "making the backup");
  if (int error = Files().Rename(finished, target)) {
    if (rotating && parked.empty()) Files().Remove(backup);
    if (!parked.empty()) Files().Rename(parked, backup);
    return TStatus::FromErrno(error, "putting the new file in place");
  }
  if (!parked.empty()) Files().Remove(parked);
  return TStatus::Ok();
}

// Lets fill write behind the first `have` bytes of bytes, into room for n
// in all, without clearing the room first; fill returns the new size.
template <typename Fill>
void FillUpTo(std::string& bytes, std::size_t n, Fill fill) {
#ifdef __cpp_lib_string_resize_and_overwrite
  bytes.resize_and_overwrite(n, [&](char* data, std::size_t) { return fill(data); });
#else
  bytes.resize(n);
  bytes.resize(fill(bytes.data()));
#endif
}

// Reads into data[have..room) until it is full or the file ends.
int ReadInto(int fd, char* data, std::size_t room, std::size_t& have, bool& ended) {
  while (have < room) {
    std::size_t done = 0;
    if (int error = Files().Read(fd, data + have, room - have, done)) return error;
    if (done == 0) {
      ended = true;
      return 0;
    }
    have += done;
  }
  return 0;
}

// Reads on from the open file, behind what bytes holds, until bytes holds
// limit bytes or the file ends; room is the first guess of the room the
// whole needs.
int ReadOn(int fd, std::size_t limit, std::size_t room, std::string& bytes, bool& ended) {
  std::size_t have = bytes.size();
  int error = 0;
  while (!error && !ended && have < limit) {
    room = std::min(room, limit);
    FillUpTo(bytes, room, [&](char* data) {
      error = ReadInto(fd, data, room, have, ended);
      return have;
    });
    room = room > limit / 2 ? limit : std::max(2 * room, kChunk);
  }
  return error;
}

// Reads at most limit bytes of the file. A check, when given, sees the
// first headBytes before the rest is read, and may refuse the rest.
// opened, when given, gets what the system knew of the file as it was
// opened.
TStatus ReadUpTo(const fs::path& path, std::size_t limit, std::string& bytes,
                 std::size_t headBytes = 0, const THeadCheck& check = nullptr,
                 FileInfo* opened = nullptr) {
  bytes.clear();
  int fd = -1;
  FileInfo info;
  if (int error = Files().OpenForReading(path, fd, &info)) return TStatus::FromErrno(error);
  if (opened) *opened = info;
  // The size is only the first guess: a file may grow or shrink while it
  // is read, and the system's own files say 0. One byte more than the size
  // lets the end show at once.
  const std::size_t room = info.type == FileInfo::Type::File ? info.size + 1 : kChunk;
  bool ended = false;
  int error = 0;
  TStatus refused;
  if (check) {
    // The rest then goes in behind the head without moving it.
    bytes.reserve(std::min(room, limit));
    error = ReadOn(fd, std::min(headBytes, limit), room, bytes, ended);
    if (!error) refused = check(bytes);
  }
  if (!error && refused.ok()) error = ReadOn(fd, limit, room, bytes, ended);
  const int closeError = Files().Close(fd);
  if (!error) error = closeError;
  if (error || !refused.ok()) bytes.clear();
  return error ? TStatus::FromErrno(error) : refused;
}

// Removes a file of the writer's when a stopped run left it: a plain file
// last changed before this run began that no save holds locked (a save of
// another run still going on). 0, or why it stays.
int RemoveIfLeft(const fs::path& path) {
  int fd = -1;
  FileInfo info;
  if (const int error = Files().OpenForReading(path, fd, &info))
    return error == ENOENT || error == ENXIO ? 0 : error;
  int error = 0;
  if (info.type == FileInfo::Type::File && info.modifiedNs < runStartNs && Files().TryLock(fd) == 0)
    error = Files().Remove(path);
  Files().Close(fd);
  return error == ENOENT ? 0 : error;
}

// RemoveIfLeft, the first file that stays going into kept.
void RemoveLeft(const fs::path& path, std::optional<TKeptTemporary>& kept) {
  const int removeError = RemoveIfLeft(path);
  if (removeError && !kept) kept = TKeptTemporary{path, TStatus::FromErrno(removeError)};
}

// Removes the files of the folder whose names are ours that stopped runs
// left; the first that stays goes into kept. A folder that cannot be
// listed has none to remove.
template <typename Ours>
void RemoveStaleIn(const fs::path& folder, Ours ours, std::optional<TKeptTemporary>& kept) {
  (void)ForEachName(folder, [&](std::string_view name, TListedAs) {
    if (ours(name)) RemoveLeft(folder / name, kept);
  });
}

// The new names of the writer's for a file and for its backup.
struct TNewNames {
  fs::path folder;  // of the file, where its new files and the write probes lie
  std::string stem;
  fs::path backupFolder;  // empty without a backup
  std::string backupStem;

  TNewNames(const fs::path& file, const fs::path& backup)
      : folder(FolderOf(file)), stem(StemFor(file.filename().string())) {
    if (backup.empty() || !backup.has_filename()) return;
    backupFolder = FolderOf(backup);
    backupStem = StemFor(backup.filename().string());
  }
  bool BackupBeside() const { return !backupFolder.empty() && backupFolder == folder; }
  // A new name of the file's, the probes' or a backup's beside it.
  bool InFolder(std::string_view name) const {
    return IsNewNameOf(name, stem) || IsNewNameOf(name, kProbeStem) ||
           (BackupBeside() && IsNewNameOf(name, backupStem));
  }
};

// The backup's new names, where the backup lies apart from the file.
void RemoveBackupNamesApart(const TNewNames& names, std::optional<TKeptTemporary>& kept) {
  if (names.backupFolder.empty() || names.BackupBeside()) return;
  RemoveStaleIn(
      names.backupFolder,
      [&](std::string_view name) { return IsNewNameOf(name, names.backupStem); }, kept);
}

}  // namespace

TStatus ResolveLinks(fs::path target, fs::path& real) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    fs::path next;
    const int error = Files().ReadLink(target, next);
    if (error == EINVAL || error == ENOENT || error == ENOTDIR) {
      real = target;
      return TStatus::Ok();
    }
    if (error) return TStatus::FromErrno(error, "finding the file");
    target = next.is_absolute() ? next : FolderOf(target) / next;
  }
  return TStatus::FromErrno(ELOOP, "finding the file");
}

std::optional<TKeptTemporary> RemoveStaleTemporaries(const fs::path& target,
                                                     const fs::path& backup) {
  if (target.empty() || !target.has_filename()) return std::nullopt;
  // The new files of a save lie beside the file its links lead to. The
  // listing of the target's own folder shows a plain file, the usual case,
  // as one; anything else is resolved apart.
  const TNewNames beside(target, backup);
  const std::string name = target.filename().string();
  bool plain = false;
  std::vector<std::string> left;
  const int listed = ForEachName(beside.folder, [&](std::string_view entry, TListedAs as) {
    if (entry == name) plain = as == TListedAs::File;
    if (beside.InFolder(entry)) left.emplace_back(entry);
  });
  fs::path real = target;
  if (!plain && !ResolveLinks(target, real).ok()) real = target;
  std::optional<TKeptTemporary> kept;
  if (listed != 0 || real != target) {
    const TNewNames linked(real, backup);
    RemoveStaleIn(
        linked.folder, [&](std::string_view each) { return linked.InFolder(each); }, kept);
    RemoveBackupNamesApart(linked, kept);
    return kept;
  }
  for (const std::string& each : left) RemoveLeft(beside.folder / each, kept);
  RemoveBackupNamesApart(beside, kept);
  return kept;
}

std::optional<TKeptTemporary> RemoveStaleTemporariesIn(const fs::path& folder) {
  std::optional<TKeptTemporary> kept;
  RemoveStaleIn(folder, IsNewName, kept);
  return kept;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t done = 0;
    if (int error = Files().Write(fd, bytes.data(), bytes.size(), done)) return error;
    if (done == 0) return EIO;
    bytes.remove_prefix(done);
  }
  return 0;
}

namespace {

// The file a write of target replaces (real), and whether it exists and
// how (replaced); fails when no new file may go there.
TStatus FindTarget(const fs::path& target, fs::path& real, FileInfo& replaced, bool& exists) {
  if (target.empty() || !target.has_filename())
    return TStatus::Of(StatusCode::Refused, "no file name was given");
  if (TStatus status = ResolveLinks(target, real); !status.ok()) return status;
  if (DiscIsFull(FolderOf(real))) return TStatus::FromErrno(ENOSPC, "checking the free space");
  const int statError = Files().Stat(real, replaced);
  if (statError && statError != ENOENT) return TStatus::FromErrno(statError, "finding the file");
  exists = statError == 0;
  // Renaming over a file needs leave of its folder only; a file the user
  // made read-only is meant to stay as it is all the same.
  if (exists)
    if (const int error = Files().CheckWritable(real))
      return TStatus::FromErrno(error, "checking the file can be written");
  return TStatus::Ok();
}

// The permission bits a new file of the mode gets after the umask, read
// once: the umask can only be read by setting it.
unsigned NewFileBits(FileMode mode) {
  static const unsigned umaskBits = [] {
    const mode_t bits = ::umask(022);
    ::umask(bits);
    return static_cast<unsigned>(bits);
  }();
  return static_cast<unsigned>(mode) & ~umaskBits;
}

}  // namespace

TStatus WriteFileSafely(const fs::path& target, std::string_view bytes, const fs::path& backup,
                        FileMode mode, const TDiscStamp& expected, TDiscStamp* written) {
  fs::path real;
  FileInfo replaced;
  bool exists = false;
  if (TStatus status = FindTarget(target, real, replaced, exists); !status.ok()) return status;
  fs::path staging;
  TFileLocks locks;
  // The new file's stamp is taken before the rename, which keeps it: a
  // look by name afterwards could find a file another run put there since.
  TDiscStamp staged;
  TStatus status = WriteStaging(real, bytes, mode, exists ? &replaced : nullptr, staging, locks,
                                written ? &staged : nullptr);
  if (!status.ok()) return status;
  // As late as it can be: the slow writing and flushing are done.
  if (status = LockUnchanged(real, expected, locks); !status.ok()) {
    Files().Remove(staging);
    return status;
  }
  status = PutInPlace(staging, real, backup == target ? fs::path() : backup, exists, locks);
  if (!status.ok()) {
    Files().Remove(staging);
    return status;
  }
  if (written) *written = staged;
  return status;
}

TStatus ReadWholeFile(const fs::path& path, std::string& bytes, FileInfo* opened) {
  return ReadUpTo(path, std::string::npos, bytes, 0, nullptr, opened);
}

TStatus ReadWholeFileChecked(const fs::path& path, std::size_t headBytes, const THeadCheck& check,
                             std::string& bytes, FileInfo* opened) {
  return ReadUpTo(path, std::string::npos, bytes, headBytes, check, opened);
}

TStatus ReadFileStart(const fs::path& path, std::size_t limit, std::string& bytes) {
  return ReadUpTo(path, limit, bytes);
}

bool CanWriteFolder(const fs::path& folder) { return FolderWriteError(folder) == 0; }

int FolderWriteError(const fs::path& folder) {
  if (folder.empty()) return ENOENT;
  fs::path probe;
  int fd = -1;
  if (const int error = CreateUnique(folder, kProbeStem, 0600, probe, fd)) return error;
  Files().Close(fd);
  Files().Remove(probe);
  return 0;
}

std::optional<std::string_view> FileOfTemporary(std::string_view name) {
  if (!IsNewName(name)) return std::nullopt;
  return name.substr(kMark.size(), name.size() - kAddedBytes);
}

int CreateTemporaryFor(const fs::path& target, unsigned mode, int& fd, fs::path& made,
                       TFileLocks& locks) {
  const int error = CreateUnique(FolderOf(target), target.filename().string(), mode, made, fd);
  if (error == 0) locks.Keep(fd);
  return error;
}

TSafeFileStream::~TSafeFileStream() { Abandon(); }

TStatus TSafeFileStream::Open(const fs::path& target, FileMode mode) {
  Abandon();
  if (TStatus status = FindTarget(target, real_, replaced_, exists_); !status.ok()) return status;
  mode_ = mode;
  if (int error = CreateUnique(FolderOf(real_), real_.filename().string(), 0600, staging_, fd_)) {
    staging_.clear();
    return TStatus::FromErrno(error, "creating the new file");
  }
  return TStatus::Ok();
}

TStatus TSafeFileStream::Append(std::string_view bytes) {
  if (fd_ < 0) return TStatus::Of(StatusCode::IoError, "the new file is not open");
  if (int error = WriteAll(fd_, bytes)) {
    Abandon();
    return TStatus::FromErrno(error, "writing the new file");
  }
  return TStatus::Ok();
}

TStatus TSafeFileStream::Commit() {
  if (fd_ < 0) return TStatus::Of(StatusCode::IoError, "the new file is not open");
  // Private while it filled; now as the file it replaces, or as any new file.
  if (exists_)
    KeepAttributes(fd_, replaced_, mode_);
  else
    Files().Chmod(fd_, mode_ == FileMode::OwnerOnly ? 0600 : NewFileBits(mode_));
  const int fd = fd_;
  fd_ = -1;
  TFileLocks locks;
  locks.Keep(fd);
  TStatus status = FillNew(fd, staging_, {});
  if (status.ok()) status = PutInPlace(staging_, real_, {}, exists_, locks);
  if (!status.ok()) Files().Remove(staging_);
  staging_.clear();
  return status;
}

void TSafeFileStream::Abandon() {
  if (fd_ >= 0) Files().Close(fd_);
  if (!staging_.empty()) Files().Remove(staging_);
  fd_ = -1;
  staging_.clear();
}

}  // namespace tw
