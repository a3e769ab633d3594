#pragma once
// The few system calls through which the program writes and reads its
// files. Every operation returns 0 on success or the errno value of the
// failure, so that a test can install its own FileOps (see ScopedFileOps)
// and make any single step fail without touching the disc's real state.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tw {

// What the system knows of a file, as Stat and StatOpen report it.
struct FileInfo {
  enum class Type { File, Folder, Other };
  Type type = Type::Other;
  unsigned permissions = 0;  // the mode's permission bits (07777)
  unsigned owner = 0;
  unsigned group = 0;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;  // last change of the contents, ns since 1970
  // Last change of the contents or of anything the system keeps of the
  // file (its name, times, permissions), ns since 1970. Unlike modifiedNs,
  // no program can set it back.
  std::int64_t changedNs = 0;
  // Which file it is: two names or descriptors with the same pair are the
  // same file.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Whether two descriptions are of the same file.
inline bool SameFile(const FileInfo& a, const FileInfo& b) {
  return a.device == b.device && a.inode == b.inode;
}

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Creates a file that must not exist yet, open for writing, with the given
  // permission bits (before the umask).
  virtual int CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd);
  // Opens a file or folder for reading; anything else (a pipe, a device) is
  // refused with ENXIO. info, when given, describes what was opened.
  virtual int OpenForReading(const std::filesystem::path& path, int& fd, FileInfo* info = nullptr);
  // Opens for reading and writing in place, creating the file with the
  // given permission bits (before the umask) when it is missing.
  virtual int OpenForUpdate(const std::filesystem::path& path, unsigned mode, int& fd);
  // Writes or reads at most size bytes; done tells how many were moved.
  virtual int Write(int fd, const char* data, std::size_t size, std::size_t& done);
  virtual int Read(int fd, char* data, std::size_t size, std::size_t& done);
  // The same at a position of the file, leaving the file's offset alone.
  virtual int WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset,
                      std::size_t& done);
  virtual int ReadAt(int fd, char* data, std::size_t size, std::uint64_t offset, std::size_t& done);
  // Copies at most size bytes from in's offset to out's offset inside the
  // kernel; done tells how many were moved. EXDEV, ENOSYS or EINVAL mean the
  // two files cannot be copied this way, and Read and Write must do it.
  virtual int CopyRange(int in, int out, std::size_t size, std::size_t& done);
  // Cuts the open file to size bytes (or lengthens it with zeros).
  virtual int Truncate(int fd, std::uint64_t size);
  // Forces the file's contents onto the disc.
  virtual int Sync(int fd);
  // The descriptor is released even when closing reports an error.
  virtual int Close(int fd);
  // Locks the open file without waiting: 0, or EWOULDBLOCK while another
  // open of the file, in this process or another, holds its lock. The lock
  // belongs to this open of the file and goes when its last descriptor is
  // closed.
  virtual int TryLock(int fd);
  // The same, waiting while another open holds the lock, but no longer
  // than waitMs: EWOULDBLOCK when the wait ran out.
  virtual int LockWaiting(int fd, int waitMs);
  // A second descriptor of the same open of a file, sharing its lock.
  virtual int Duplicate(int fd, int& copy);
  // Of the open file; of the file a path names, through symbolic links.
  virtual int StatOpen(int fd, FileInfo& info);
  virtual int Stat(const std::filesystem::path& path, FileInfo& info);
  // Sets the open file's permission bits, or its owner and group.
  virtual int Chmod(int fd, unsigned permissions);
  virtual int Chown(int fd, unsigned owner, unsigned group);
  // Sets the open file's modification (and access) time.
  virtual int SetModified(int fd, std::int64_t modifiedNs);
  // What a symbolic link names, as stored; EINVAL when path is no link.
  virtual int ReadLink(const std::filesystem::path& path, std::filesystem::path& target);
  // Gives an existing file a second name (a hard link); `name` must not
  // exist yet.
  virtual int Link(const std::filesystem::path& existing, const std::filesystem::path& name);
  // Replaces `to` atomically when it exists.
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Remove(const std::filesystem::path& path);
  // True when anything (a symbolic link included) has that name.
  virtual bool Exists(const std::filesystem::path& path);
  // Whether this user may write the file a path names, through symbolic
  // links: 0, or why not (EACCES for a file made read-only). A missing file
  // counts as writable, since a save creates it.
  virtual int CheckWritable(const std::filesystem::path& path);
  // Bytes that this user may still write in the folder's file system;
  // nothing when the system cannot tell.
  virtual std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& folder);
};

// The installed operations; the real system calls unless a test replaced them.
FileOps& Files();

// Installs other operations for its lifetime and restores the previous ones.
class ScopedFileOps {
 public:
  explicit ScopedFileOps(FileOps& ops);
  ~ScopedFileOps();
  ScopedFileOps(const ScopedFileOps&) = delete;
  ScopedFileOps& operator=(const ScopedFileOps&) = delete;

 private:
  FileOps* previous_;
};

}  // namespace tw
