#include "base/Trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "base/Clock.h"
#include "base/FileOps.h"
#include "base/PathUtils.h"
#include "base/PercentEscape.h"
#include "base/SafeFile.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kOwnerOnly = 0700;

struct TrashPlace {
  fs::path folder;
  // Where the information file's Path counts from: nothing for the home
  // trash, whose paths are absolute; the disc's top folder otherwise.
  fs::path top;
};

std::string DeletionDate() {
  const LocalTime now = Now();
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{now - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                int(time.minutes().count()), int(time.seconds().count()));
  return text;
}

int DeviceOf(const fs::path& path, dev_t& device) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return errno;
  device = info.st_dev;
  return 0;
}

// Makes the folder with owner-only permissions unless it is there.
int MakeFolder(const fs::path& folder) {
  if (mkdir(folder.c_str(), kOwnerOnly) == 0 || errno == EEXIST) return 0;
  return errno;
}

// A folder of the user's own, not a symbolic link to somewhere else.
bool IsOwnFolder(const fs::path& folder) {
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

// The top folder of the disc that holds `folder`.
fs::path TopOf(fs::path folder, dev_t device) {
  while (folder.has_relative_path()) {
    dev_t parent = 0;
    if (DeviceOf(folder.parent_path(), parent) != 0 || parent != device) break;
    folder = folder.parent_path();
  }
  return folder;
}

// The disc's trash: the administrator's shared .Trash (a real folder with
// the sticky bit) holds one folder per user; otherwise .Trash-<uid> of our
// own.
int DiscTrash(const fs::path& top, fs::path& trash) {
  const std::string uid = std::to_string(getuid());
  struct stat shared {};
  const fs::path sharedTrash = top / ".Trash";
  if (lstat(sharedTrash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX)) {
    trash = sharedTrash / uid;
    if (MakeFolder(trash) == 0 && IsOwnFolder(trash)) return 0;
  }
  trash = top / (".Trash-" + uid);
  if (int error = MakeFolder(trash)) return error;
  return IsOwnFolder(trash) ? 0 : EACCES;
}

int FindTrash(const fs::path& file, TrashPlace& place) {
  const fs::path home = WindowsAppDataLocalPath();
  if (home.empty()) return ENOENT;
  std::error_code ignored;
  fs::create_directories(home, ignored);
  place.folder = home / "Trash";
  place.top.clear();
  if (int error = MakeFolder(place.folder)) return error;
  dev_t fileDevice = 0, homeDevice = 0;
  if (int error = DeviceOf(file.parent_path(), fileDevice)) return error;
  if (int error = DeviceOf(place.folder, homeDevice)) return error;
  if (fileDevice == homeDevice) return 0;
  place.top = TopOf(file.parent_path(), fileDevice);
  return DiscTrash(place.top, place.folder);
}

// The file's full path with its folder's links resolved, the name itself
// untouched (trashing a link trashes the link).
fs::path FullPath(const fs::path& file) {
  std::error_code error;
  const fs::path folder = fs::canonical(fs::absolute(file, error).parent_path(), error);
  return error ? fs::absolute(file) : folder / file.filename();
}

std::string TrashInfo(const fs::path& file, const TrashPlace& place) {
  const fs::path recorded = place.top.empty() ? file : file.lexically_relative(place.top);
  // Every byte outside a path's unreserved characters escaped, so any name
  // survives.
  return "[Trash Info]\nPath=" + PercentEscaped(recorded.string(), IsPathByte) +
         "\nDeletionDate=" + DeletionDate() + "\n";
}

// The name in the trash: the file's own, else with a number before its
// extension ("Smith.2.ac7") until no trashed file and no information file
// has it. The information file is made here, exclusively, to claim it.
int ClaimName(const TrashPlace& place, const fs::path& name, fs::path& claimed, int& fd) {
  for (int number = 1;; ++number) {
    claimed = number == 1 ? name
                          : fs::path(name.stem().string() + "." + std::to_string(number) +
                                     name.extension().string());
    if (Files().Exists(place.folder / "files" / claimed)) continue;
    const int error = Files().CreateExclusive(
        place.folder / "info" / (claimed.string() + ".trashinfo"), 0600, fd);
    if (error != EEXIST) return error;
  }
}

}  // namespace

TStatus MoveToTrash(const fs::path& file) {
  if (!Files().Exists(file)) return TStatus::FromErrno(ENOENT, "finding the file");
  const fs::path path = FullPath(file);
  TrashPlace place;
  if (int error = FindTrash(path, place)) return TStatus::FromErrno(error, "finding the trash");
  for (const char* part : {"files", "info"})
    if (int error = MakeFolder(place.folder / part))
      return TStatus::FromErrno(error, "making the trash");

  fs::path name;
  int fd = -1;
  if (int error = ClaimName(place, path.filename(), name, fd))
    return TStatus::FromErrno(error, "making the trash's information file");
  const fs::path info = place.folder / "info" / (name.string() + ".trashinfo");
  int error = WriteAll(fd, TrashInfo(path, place));
  if (const int closed = Files().Close(fd); error == 0) error = closed;
  if (error) {
    Files().Remove(info);
    return TStatus::FromErrno(error, "writing the trash's information file");
  }
  if (int moved = Files().Rename(path, place.folder / "files" / name)) {
    Files().Remove(info);
    return TStatus::FromErrno(moved, "moving the file to the trash");
  }
  return TStatus::Ok();
}

}  // namespace tw
