#include "data/DownloadListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tw {

namespace {

off_t OffsetOf(int record) { return static_cast<off_t>(record) * DownloadRecordSize; }

// pread and pwrite may stop short or be interrupted; these go on until the
// whole span is done or the file refuses.
bool ReadAll(int fd, unsigned char* bytes, size_t size, off_t offset) {
  while (size > 0) {
    ssize_t done = pread(fd, bytes, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes += done;
    size -= static_cast<size_t>(done);
    offset += done;
  }
  return true;
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size, off_t offset) {
  while (size > 0) {
    ssize_t done = pwrite(fd, bytes, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes += done;
    size -= static_cast<size_t>(done);
    offset += done;
  }
  return true;
}

}  // namespace

TDownloadListFile::~TDownloadListFile() { Close(); }

bool TDownloadListFile::Open(const std::string& path) {
  Close();
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

void TDownloadListFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int TDownloadListFile::RecordCount() const {
  struct stat info {};
  if (fd_ < 0 || fstat(fd_, &info) != 0) return 0;
  return static_cast<int>(info.st_size / DownloadRecordSize);
}

bool TDownloadListFile::Read(int n, TDownloadRecordBytes& bytes) const {
  return ReadBlock(n, 1, bytes.data());
}

bool TDownloadListFile::Write(int n, const TDownloadRecordBytes& bytes) {
  return WriteBlock(n, 1, bytes.data());
}

bool TDownloadListFile::ReadBlock(int first, int count, unsigned char* bytes) const {
  if (fd_ < 0 || first < 0 || count < 0) return false;
  return ReadAll(fd_, bytes, static_cast<size_t>(count) * DownloadRecordSize, OffsetOf(first));
}

bool TDownloadListFile::WriteBlock(int first, int count, const unsigned char* bytes) {
  if (fd_ < 0 || first < 0 || count < 0) return false;
  return WriteAll(fd_, bytes, static_cast<size_t>(count) * DownloadRecordSize, OffsetOf(first));
}

bool TDownloadListFile::Truncate(int count) {
  return fd_ >= 0 && count >= 0 && ftruncate(fd_, OffsetOf(count)) == 0;
}

}  // namespace tw
