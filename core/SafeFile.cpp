#include "core/SafeFile.h"

#include <cerrno>
#include <random>

#include "core/FileOps.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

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

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(8, ' ');
  for (char& c : suffix) c = kLetters[pick(generator)];
  return suffix;
}

// Creates a new file named stem + "." + random letters + ".tmp" in the
// folder; a name that happens to exist already is never opened.
int CreateUnique(const fs::path& folder, const std::string& stem, unsigned mode, fs::path& created,
                 int& fd) {
  constexpr int kAttempts = 100;
  int error = EEXIST;
  for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
    fs::path candidate = folder / (stem + "." + RandomSuffix() + ".tmp");
    error = Files().CreateExclusive(candidate, mode, fd);
    if (error == 0) created = candidate;
  }
  return error;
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

// Writes the bytes to a new temporary file beside the target and closes it.
TStatus WriteTemporary(const fs::path& target, std::string_view bytes, FileMode mode,
                       fs::path& temp) {
  int fd = -1;
  if (int error = CreateUnique(FolderOf(target), target.filename().string(),
                               static_cast<unsigned>(mode), temp, fd))
    return TStatus::FromErrno(error, "creating the new file");
  TStatus status = TStatus::FromErrno(WriteAll(fd, bytes), "writing the new file");
  if (status.ok())
    status = TStatus::FromErrno(Files().Sync(fd), "flushing the new file to the disc");
  const int closeError = Files().Close(fd);
  if (status.ok()) status = TStatus::FromErrno(closeError, "closing the new file");
  if (!status.ok()) Files().Remove(temp);
  return status;
}

// Moves an existing file to a unique name in its own folder, so that it can
// be put back. The name is reserved first by creating it.
int ParkAside(const fs::path& file, fs::path& parked) {
  int fd = -1;
  if (int error = CreateUnique(FolderOf(file), file.filename().string(), 0600, parked, fd))
    return error;
  int error = Files().Close(fd);
  if (!error) error = Files().Rename(file, parked);
  if (error) {
    Files().Remove(parked);
    parked.clear();
  }
  return error;
}

void PutBack(const fs::path& parked, const fs::path& original) {
  if (!parked.empty()) Files().Rename(parked, original);
}

// Renames the finished temporary file over the target, keeping the previous
// target as the backup when asked. Either every rename happens or the files
// are put back as they were.
int PutInPlace(const fs::path& temp, const fs::path& target, const fs::path& backup) {
  if (backup.empty() || backup == target || !Files().Exists(target))
    return Files().Rename(temp, target);
  fs::path parked;
  if (Files().Exists(backup))
    if (int error = ParkAside(backup, parked)) return error;
  if (int error = Files().Rename(target, backup)) {
    PutBack(parked, backup);
    return error;
  }
  if (int error = Files().Rename(temp, target)) {
    Files().Rename(backup, target);
    PutBack(parked, backup);
    return error;
  }
  if (!parked.empty()) Files().Remove(parked);
  return 0;
}

}  // namespace

TStatus WriteFileSafely(const fs::path& target, std::string_view bytes, const fs::path& backup,
                        FileMode mode) {
  if (target.empty() || !target.has_filename())
    return TStatus::Of(StatusCode::Refused, "no file name was given");
  if (DiscIsFull(FolderOf(target))) return TStatus::FromErrno(ENOSPC, "checking the free space");
  fs::path temp;
  if (TStatus status = WriteTemporary(target, bytes, mode, temp); !status.ok()) return status;
  const int error = PutInPlace(temp, target, backup);
  if (error) Files().Remove(temp);
  return TStatus::FromErrno(error, "putting the new file in place");
}

TStatus ReplaceFile(const fs::path& finished, const fs::path& target, const fs::path& backup) {
  return TStatus::FromErrno(PutInPlace(finished, target, backup), "putting the new file in place");
}

TStatus ReadWholeFile(const fs::path& path, std::string& bytes) {
  bytes.clear();
  int fd = -1;
  if (int error = Files().OpenForReading(path, fd)) return TStatus::FromErrno(error);
  constexpr std::size_t kChunk = 1 << 16;
  // Room for the whole file up front: growing chunk by chunk copied the
  // bytes and touched fresh memory at every doubling, which made large
  // files many times slower to read than their size calls for.
  std::error_code sizeError;
  const std::uintmax_t size = fs::file_size(path, sizeError);
  if (!sizeError) bytes.reserve(size + kChunk);
  int error = 0;
  for (;;) {
    std::size_t had = bytes.size();
    bytes.resize(had + kChunk);
    std::size_t done = 0;
    error = Files().Read(fd, bytes.data() + had, kChunk, done);
    bytes.resize(had + done);
    if (error || done == 0) break;
  }
  const int closeError = Files().Close(fd);
  if (error || closeError) bytes.clear();
  return TStatus::FromErrno(error ? error : closeError);
}

bool CanWriteFolder(const fs::path& folder) {
  if (folder.empty()) return false;
  fs::path probe;
  int fd = -1;
  if (CreateUnique(folder, ".tw6-write-test", 0600, probe, fd) != 0) return false;
  Files().Close(fd);
  Files().Remove(probe);
  return true;
}

}  // namespace tw
