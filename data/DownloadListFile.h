#pragma once
// The open file of a download list: whole 83-byte records addressed by
// number (record 0 the header). Bytes past the last whole record are
// ignored. Each call tells whether it read or wrote everything it was
// asked to, and why not; nothing here talks to the user.
#include <string>

#include "core/Status.h"
#include "data/DownloadListRecord.h"

namespace tw {

class TDownloadListFile {
 public:
  TDownloadListFile() = default;
  ~TDownloadListFile();
  TDownloadListFile(const TDownloadListFile&) = delete;
  TDownloadListFile& operator=(const TDownloadListFile&) = delete;

  // Opens for reading and writing, creating the file when it is missing.
  TStatus Open(const std::string& path);
  // Opens an existing file for reading only.
  TStatus OpenToRead(const std::string& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The number of whole records in the file, 0 when it is not open.
  int RecordCount() const;

  // A record or a block past the end of the file ends early.
  TStatus Read(int n, TDownloadRecordBytes& bytes) const;
  TStatus Write(int n, const TDownloadRecordBytes& bytes);
  // count records from record first, into or out of count * 83 bytes.
  TStatus ReadBlock(int first, int count, unsigned char* bytes) const;
  TStatus WriteBlock(int first, int count, const unsigned char* bytes);
  // Keeps the first count records and drops the rest.
  TStatus Truncate(int count);

 private:
  int fd_ = -1;
};

}  // namespace tw
