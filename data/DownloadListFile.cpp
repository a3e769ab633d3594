#include "data/DownloadListFile.h"

#include <cerrno>
#include <cstdint>

#include "core/FileOps.h"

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

TStatus TDownloadListFile::Open(const std::string& path) {
  Close();
  return TStatus::FromErrno(Files().OpenForUpdate(path, 0666, fd_));
}

TStatus TDownloadListFile::OpenToRead(const std::string& path) {
  Close();
  TStatus status = TStatus::FromErrno(Files().OpenForReading(path, fd_));
  FileInfo info;
  if (status.ok() && Files().StatOpen(fd_, info) == 0 && info.type == FileInfo::Type::Folder) {
    Close();
    status = TStatus::FromErrno(EISDIR);
  }
  return status;
}

void TDownloadListFile::Close() {
  if (fd_ >= 0) Files().Close(fd_);
  fd_ = -1;
}

int TDownloadListFile::RecordCount() const {
  FileInfo info;
  if (fd_ < 0 || Files().StatOpen(fd_, info) != 0) return 0;
  return static_cast<int>(info.size / DownloadRecordSize);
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

TStatus TDownloadListFile::Truncate(int count) {
  if (fd_ < 0) return NotOpen();
  if (count < 0) return TStatus::Of(StatusCode::Refused);
  return TStatus::FromErrno(Files().Truncate(fd_, OffsetOf(count)));
}

}  // namespace tw
