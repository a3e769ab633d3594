// The download-list printer of twdump: the records of the file as they are
// on disc, the header first.
#include <filesystem>
#include <ostream>
#include <string>

#include "data/DownloadListFile.h"
#include "data/DownloadListRecord.h"
#include "tools/dump/DumpText.h"
#include "tools/dump/Dumpers.h"

namespace tw::dump {

namespace {

// Record 0 has the same layout as an entry, so its fields are borrowed: Code holds the list date,
// Name the sort mode, and Price a yes/no, read as yes above 0.5.
void PrintHeader(const TDownloadRec& header, int entries, std::ostream& out) {
  out << "List date: " << Utf8(header.Code) << "   Sort mode: \"" << Utf8(header.Name)
      << "\"   Sorted: " << (header.Price > 0.5 ? "yes" : "no") << "   Entries: " << entries
      << "\n\n"
      << "    n Code             Name                          Close       Open       High"
         "        Low       Volume Flag\n";
}

// A value the entry has not for its day reads "none".
std::string Value(double value, int width, int decimals) {
  // Both branches fill the column: width 10 gives 6 blanks and "none". Width must be at least 4,
  // as the unsigned subtraction would otherwise wrap to a huge count.
  return IsListValue(value) ? Number(value, width, decimals)
                            : std::string(static_cast<std::size_t>(width) - 4, ' ') + "none";
}

void PrintEntry(int n, const TDownloadRec& r, std::ostream& out) {
  out << Number(n, 5, 0) << " " << Column(r.Code, 16) << " " << Column(r.Name, 24) << " "
      << Value(r.Price, 10, 3) << " " << Value(r.Open, 10, 3) << " " << Value(r.High, 10, 3) << " "
      << Value(r.Low, 10, 3) << " " << Value(r.Volume, 12, 0) << " " << Number(r.Flag, 4, 0)
      << "\n";
}

}  // namespace

int DumpDownloadList(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  TDownloadListFile file;
  if (const TStatus status = file.OpenToRead(path.string()); !status.ok()) {
    err << path.string() << ": " << status.Describe() << "\n";
    return 1;
  }
  int count = 0;
  if (const TStatus status = file.CountRecords(count); !status.ok()) {
    err << path.string() << ": " << status.Describe() << "\n";
    return 1;
  }
  TDownloadRecordBytes bytes;
  // The count is tested first, so record 0 is not asked for in an empty file.
  if (count == 0 || !file.Read(0, bytes).ok()) {
    err << path.string() << ": holds no header record\n";
    return 1;
  }
  // Record 0 is the header, so a count of 5 means entries 1 to 4; a count of 1 prints the heading
  // alone and still succeeds.
  const int last = count - 1;
  PrintHeader(DecodeDownloadRecord(bytes), last, out);
  for (int n = 1; n <= last; ++n) {
    // Entries printed before a failed read stay on out.
    if (!file.Read(n, bytes).ok()) {
      err << path.string() << ": record " << n << " cannot be read\n";
      return 1;
    }
    PrintEntry(n, DecodeDownloadRecord(bytes), out);
  }
  return 0;
}

}  // namespace tw::dump
