#include "data/DownloadListFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "base/FileLocks.h"
#include "base/SafeFile.h"

namespace tw {

namespace {

std::uint64_t OffsetOf(int record) {
  return static_cast<std::uint64_t>(record) * DownloadRecordSize;
}

std::size_t SizeOf(int count) { return static_cast<std::size_t>(count) * DownloadRecordSize; }

// Positioned reads and writes may stop short; these go on until the whole
// span is done or the file refuses.
TStatus ReadAll(int fd, unsigned char* bytes, std::size_t size, std::uint64_t offset) {
  while (size > 0) {
    std::size_t done = 0;
    if (int error = Files().ReadAt(fd, reinterpret_cast<char*>(bytes), size, offset, done))
      return TStatus::FromErrno(error);
    if (done == 0) return TStatus::Of(StatusCode::EndsEarly);
    bytes += done;
    size -= done;
    offset += done;
  }
  return TStatus::Ok();
}

TStatus WriteAll(int fd, const unsigned char* bytes, std::size_t size, std::uint64_t offset) {
  while (size > 0) {
    std::size_t done = 0;
    if (int error = Files().WriteAt(fd, reinterpret_cast<const char*>(bytes), size, offset, done))
      return TStatus::FromErrno(error);
    if (done == 0) return TStatus::FromErrno(EIO);
    bytes += done;
    size -= done;
    offset += done;
  }
  return TStatus::Ok();
}

TStatus NotOpen() { return TStatus::FromErrno(EBADF); }

}  // namespace

TDownloadListFile::~TDownloadListFile() { Close(); }

TStatus TDownloadListFile::Open(const std::string& path) { return OpenAs(path, true); }

TStatus TDownloadListFile::OpenToRead(const std::string& path) { return OpenAs(path, false); }

TStatus TDownloadListFile::OpenAs(const std::string& path, bool forUpdate) {
  int fd = -1;
  FileInfo info;
  int error =
      forUpdate ? Files().OpenForUpdate(path, 0666, fd) : Files().OpenForReading(path, fd, &info);
  if (!error && forUpdate) error = Files().StatOpen(fd, info);
  if (!error && info.type == FileInfo::Type::Folder) error = EISDIR;
  if (error) {
    if (fd >= 0) Files().Close(fd);
    return TStatus::FromErrno(error);
  }
  Close();
  fd_ = fd;
  opened_ = info;
  path_ = path;
  forUpdate_ = forUpdate;
  return TStatus::Ok();
}

void TDownloadListFile::Close() {
  if (fd_ >= 0) Files().Close(fd_);
  fd_ = -1;
}

TStatus TDownloadListFile::CountRecords(int& count) {
  count = 0;
  if (fd_ < 0) return NotOpen();
  FileInfo now;
  if (int error = Files().Stat(path_, now)) return TStatus::FromErrno(error);
  if (!SameFile(now, opened_)) {
    if (TStatus status = OpenAs(std::string(path_), forUpdate_); !status.ok()) return status;
    now = opened_;
  }
  count = static_cast<int>(std::min<std::uintmax_t>(now.size / DownloadRecordSize, INT_MAX));
  return TStatus::Ok();
}

TStatus TDownloadListFile::Lock(TFileLocks& held) {
  if (fd_ < 0) return NotOpen();
  FileInfo locked;
  switch (const int error = held.TakeWaiting(path_, locked)) {
    case EWOULDBLOCK:
      return TStatus::Of(StatusCode::IoError,
                         "another run of the program is still writing the list; try again once "
                         "it has finished");
    case ESTALE:
      return TStatus::Of(StatusCode::IoError, "other runs of the program kept replacing the list");
    default:
      return TStatus::FromErrno(error, "locking the list");
  }
}

TStatus TDownloadListFile::Read(int n, TDownloadRecordBytes& bytes) const {
  return ReadBlock(n, 1, bytes.data());
}

TStatus TDownloadListFile::Write(int n, const TDownloadRecordBytes& bytes) {
  return WriteBlock(n, 1, bytes.data());
}

TStatus TDownloadListFile::ReadBlock(int first, int count, unsigned char* bytes) const {
  if (fd_ < 0) return NotOpen();
  if (first < 0 || count < 0) return TStatus::Of(StatusCode::Refused);
  return ReadAll(fd_, bytes, SizeOf(count), OffsetOf(first));
}

TStatus TDownloadListFile::WriteBlock(int first, int count, const unsigned char* bytes) {
  if (fd_ < 0) return NotOpen();
  if (first < 0 || count < 0) return TStatus::Of(StatusCode::Refused);
  return WriteAll(fd_, bytes, SizeOf(count), OffsetOf(first));
}

TStatus TDownloadListFile::ReadRecords(int count,
                                       std::vector<TDownloadRecordBytes>& records) const {
  records.clear();
  std::vector<unsigned char> bytes(SizeOf(count));
  if (TStatus status = ReadBlock(0, count, bytes.data()); !status.ok()) return status;
  records.resize(count);
  for (int n = 0; n < count; ++n)
    std::copy_n(bytes.begin() + SizeOf(n), DownloadRecordSize, records[n].begin());
  return TStatus::Ok();
}

TStatus TDownloadListFile::Stamp(TDiscStamp& stamp) const {
  if (fd_ < 0) return NotOpen();
  FileInfo info;
  if (const int error = Files().StatOpen(fd_, info)) return TStatus::FromErrno(error);
  stamp = TDiscStamp::Of(info);
  return TStatus::Ok();
}

TStatus TDownloadListFile::Replace(const std::vector<TDownloadRecordBytes>& records,
                                   const std::filesystem::path& backup,
                                   const TDiscStamp& expected) {
  if (fd_ < 0) return NotOpen();
  std::string bytes;
  bytes.reserve(SizeOf(static_cast<int>(records.size())));
  for (const TDownloadRecordBytes& record : records)
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
  if (TStatus status = WriteFileSafely(path_, bytes, backup, FileMode::Normal, expected);
      !status.ok())
    return status;
  // The list is written whether or not it opens again; its next use tries
  // again and says why not.
  (void)OpenAs(std::string(path_), forUpdate_);
  return TStatus::Ok();
}

}  // namespace tw
