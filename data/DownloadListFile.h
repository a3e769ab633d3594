#pragma once
// The open file of a download list: whole 83-byte records addressed by
// number (record 0 the header). Bytes past the last whole record are
// ignored. Each call reports whether it read or wrote everything it was
// asked to; nothing here talks to the user.
#include <string>

#include "data/DownloadListRecord.h"

namespace tw {

class TDownloadListFile {
 public:
  TDownloadListFile() = default;
  ~TDownloadListFile();
  TDownloadListFile(const TDownloadListFile&) = delete;
  TDownloadListFile& operator=(const TDownloadListFile&) = delete;

  // Opens for reading and writing, creating the file when it is missing.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The number of whole records in the file, 0 when it is not open.
  int RecordCount() const;

  bool Read(int n, TDownloadRecordBytes& bytes) const;
  bool Write(int n, const TDownloadRecordBytes& bytes);
  // count records from record first, into or out of count * 83 bytes.
  bool ReadBlock(int first, int count, unsigned char* bytes) const;
  bool WriteBlock(int first, int count, const unsigned char* bytes);
  // Keeps the first count records and drops the rest.
  bool Truncate(int count);

 private:
  int fd_ = -1;
};

}  // namespace tw
