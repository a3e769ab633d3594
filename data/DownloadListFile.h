#pragma once
// The open file of a download list: whole 83-byte records addressed by
// number (record 0 the header). Bytes past the last whole record are
// ignored. Each call tells whether it read or wrote everything it was
// asked to, and why not; nothing here talks to the user.
#include <filesystem>
#include <string>
#include <vector>

#include "base/DiscStamp.h"
#include "base/FileOps.h"
#include "base/Status.h"
#include "data/DownloadListRecord.h"

namespace tw {

class TFileLocks;

class TDownloadListFile {
 public:
  TDownloadListFile() = default;
  ~TDownloadListFile();
  TDownloadListFile(const TDownloadListFile&) = delete;
  TDownloadListFile& operator=(const TDownloadListFile&) = delete;

  // Opens for reading and writing, creating the file when it is missing.
  // A file that does not open leaves the one open before, if any, open.
  TStatus Open(const std::string& path);
  // Opens an existing file for reading only.
  TStatus OpenToRead(const std::string& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The number of whole records in the file under the path. When another
  // file has been put in place under it since it was opened (by Replace,
  // here or in another instance), that file is opened first, so every
  // instance works on the list the path holds now. A size that cannot be
  // read, or a new file that does not open, is a failure, never taken for
  // an empty file.
  TStatus CountRecords(int& count);

  // Takes the list's lock: the lock of the file under the path
  // (FileOps::LockWaiting), which every save of a file takes to check it
  // and put its new one in place (base/DiscStamp.h). A write of records in
  // place, and a reordering, holds it from before it reads what it changes
  // until the change is on disc, so that no other run writes in between.
  // When another file is put in place under the path while the lock is
  // awaited, that file's lock is taken instead. It waits while another
  // holder keeps it, some seconds at most, and is held in held until held
  // goes; the file locked is then the one read and written (CountRecords
  // opens it). A disc that keeps no locks only loses that guard. Whoever
  // holds it must not replace the list with a stamp to check (Replace
  // through the safe writer's check would wait for this very lock).
  TStatus Lock(TFileLocks& held);

  // A record or a block past the end of the file ends early.
  TStatus Read(int n, TDownloadRecordBytes& bytes) const;
  TStatus Write(int n, const TDownloadRecordBytes& bytes);
  // count records from record first, into or out of count * 83 bytes.
  TStatus ReadBlock(int first, int count, unsigned char* bytes) const;
  TStatus WriteBlock(int first, int count, const unsigned char* bytes);
  // The first count records, the header first.
  TStatus ReadRecords(int count, std::vector<TDownloadRecordBytes>& records) const;
  // The open file as the system keeps it now, for a Replace that must
  // find it so.
  TStatus Stamp(TDiscStamp& stamp) const;
  // Replaces the whole file by records through the safe writer, so the
  // path names the old file or the new one at every instant; then opens
  // the new one (should it not open, CountRecords tries again). With a
  // backup, the old file becomes it. With a known stamp expected, the file
  // is replaced only while it is still that one, checked under the lock
  // every run's save takes (StatusCode::ChangedOnDisc otherwise). On
  // failure the file and the backup are exactly as they were and the file
  // stays open.
  TStatus Replace(const std::vector<TDownloadRecordBytes>& records,
                  const std::filesystem::path& backup = {}, const TDiscStamp& expected = {});

 private:
  TStatus OpenAs(const std::string& path, bool forUpdate);

  int fd_ = -1;
  std::string path_;
  bool forUpdate_ = false;
  FileInfo opened_;  // the file fd_ has open
};

}  // namespace tw
