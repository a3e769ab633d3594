// Every reader of a file on disc, under the failures the disc can give:
// reads cut short, failed reads, and files that are missing, unreadable or
// folders. Each gives what a whole read gives or fails with its own reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BinaryPriceTestWriter.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/CompaniesFileInfo.h"
#include "data/DataFileHeader.h"
#include "data/DownloadListFile.h"
#include "data/PriceImport.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::TempDir;

// A reader as its callers use it: the status, and in summary what it read.
using TReadFile = std::function<TStatus(const fs::path&, std::string& summary)>;

struct ReaderCase {
  const char* name;
  std::string bytes;  // a good file
  TReadFile read;
};

std::string BinaryBytes() {
  test::TBinaryTestFile file;
  file.description = "Old prices";
  file.names = {{"BARC", "Barclays", 1, -2, 10, 0.01, {}}, {"", "Aviva", 2, -3, 100, 0.001, {}}};
  for (int s = 1; s <= 30; ++s) {
    file.dates.push_back(DateTextToSerial("01Jan05") + s);
    file.names[0].codes.push_back(s);
    file.names[1].codes.push_back(2 * s);
  }
  file.order1 = {2, 1};
  file.order2 = {1, 2};
  return test::BinaryPriceBytes(file);
}

std::string DownloadListBytes() {
  std::string bytes;
  for (const char* code : {"???????", "BARC", "AV.", "TSCO"}) {
    TDownloadRec record;
    record.Code = code;
    record.Name = std::string(code) + " plc";
    const TDownloadRecordBytes encoded = EncodeDownloadRecord(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  return bytes;
}

TStatus ReadText(const fs::path& path, std::string& summary) {
  TStatus status;
  std::optional<TTextReader> f = TTextReader::Open(path, &status);
  for (int lines = 0; f && !f->Eof(); ++lines) summary = std::to_string(lines) + f->ReadLine();
  return status;
}

TStatus ReadPortfolioHeader(const fs::path& path, std::string& summary) {
  TDataFileHeader header;
  const TStatus status = ReadHeaderOfFile(path, fkPortfolio, header);
  summary = header.Description + "|" + header.NextFile;
  return status;
}

TStatus ReadCompaniesHeader(const fs::path& path, std::string& summary) {
  TDataFileHeader header;
  bool binary = false;
  const TStatus status = ReadCompaniesFileHeader(path, header, binary);
  summary = header.Tag + "|" + header.Description + (binary ? "|binary" : "");
  return status;
}

TStatus ReadBinary(const fs::path& path, std::string& summary) {
  TBinaryPriceHeader header;
  auto image = std::make_unique<TDatePrices>();
  const TStatus status = ReadBinaryPriceFile(path, header, *image);
  summary = std::to_string(image->NameCount) + " " + std::to_string(image->DateCount) + " " +
            image->Names[2].Name + " " + std::to_string(image->Order[1][1]);
  return status;
}

TStatus ReadImport(const fs::path& path, std::string& summary) {
  auto import = std::make_unique<TPriceImport>();
  const TStatus status = import->ParseFile(path, 1);
  summary = std::to_string(import->RowCount) + " " + std::to_string(import->LinesRead);
  return status;
}

TStatus ReadDownloadList(const fs::path& path, std::string& summary) {
  TDownloadListFile file;
  TStatus status = file.OpenToRead(path.string());
  int count = 0;
  if (status.ok()) status = file.CountRecords(count);
  TDownloadRecordBytes bytes;
  for (int n = 0; status.ok() && n < count; ++n) {
    status = file.Read(n, bytes);
    if (status.ok()) summary += DecodeDownloadRecord(bytes).Code + " ";
  }
  return status;
}

std::vector<ReaderCase> Readers() {
  const std::string companies = test::ReadBytes(test::FixturePath("companies/prices-v7.pr7"));
  return {
      {"text reader", companies, ReadText},
      {"Portfolio header", test::ReadBytes(test::FixturePath("header/Smith.ac6")),
       ReadPortfolioHeader},
      {"Companies header", companies, ReadCompaniesHeader},
      {"binary Companies header", BinaryBytes(), ReadCompaniesHeader},
      {"binary price file", BinaryBytes(), ReadBinary},
      {"price import", test::ReadBytes(test::FixturePath("companies/import-layout1.csv")),
       ReadImport},
      {"download list", DownloadListBytes(), ReadDownloadList},
  };
}

bool IsRead(const std::string& call) { return call == "read" || call == "read-at"; }

TEST(FileReaders, ReadsCutShortGiveWhatAWholeReadGives) {
  for (const ReaderCase& reader : Readers()) {
    TempDir dir;
    test::WriteBytes(dir / "file", reader.bytes);
    std::string whole;
    ASSERT_TRUE(reader.read(dir / "file", whole).ok()) << reader.name;
    for (const std::size_t limit : {std::size_t{5}, std::size_t{4096}}) {
      FaultyFileOps ops;
      ops.readLimit = limit;
      ScopedFileOps scope(ops);
      std::string summary;
      EXPECT_TRUE(reader.read(dir / "file", summary).ok()) << reader.name << " " << limit;
      EXPECT_EQ(summary, whole) << reader.name << " " << limit;
    }
  }
}

TEST(FileReaders, AFailedReadAnywhereGivesTheSystemsReason) {
  for (const ReaderCase& reader : Readers()) {
    TempDir dir;
    test::WriteBytes(dir / "file", reader.bytes);
    FaultyFileOps probe;
    probe.readLimit = 4096;  // several reads per file
    {
      ScopedFileOps scope(probe);
      std::string summary;
      ASSERT_TRUE(reader.read(dir / "file", summary).ok()) << reader.name;
    }
    int reads = 0;
    for (int call = 0; call < static_cast<int>(probe.calls.size()); ++call) {
      if (!IsRead(probe.calls[call])) continue;
      ++reads;
      FaultyFileOps ops;
      ops.readLimit = 4096;
      ops.failFrom = call;
      ScopedFileOps scope(ops);
      std::string summary;
      const TStatus status = reader.read(dir / "file", summary);
      EXPECT_EQ(status.code(), StatusCode::IoError) << reader.name << " call " << call;
      EXPECT_EQ(status.SystemError(), EIO) << reader.name << " call " << call;
    }
    EXPECT_GT(reads, 0) << reader.name;
  }
}

TEST(FileReaders, MissingFoldersAndRefusedFilesEachGiveTheirReason) {
  for (const ReaderCase& reader : Readers()) {
    TempDir dir;
    test::WriteBytes(dir / "file", reader.bytes);
    fs::create_directory(dir / "folder");
    std::string summary;
    EXPECT_EQ(reader.read(dir / "missing", summary).code(), StatusCode::NotFound) << reader.name;
    EXPECT_EQ(reader.read(dir / "folder", summary).code(), StatusCode::IsFolder) << reader.name;
    FaultyFileOps refusing;
    refusing.failFrom = 0;
    refusing.error = EACCES;
    {
      ScopedFileOps scope(refusing);
      const TStatus status = reader.read(dir / "file", summary);
      EXPECT_EQ(status.code(), StatusCode::PermissionDenied) << reader.name;
      EXPECT_EQ(status.Text(), "permission denied") << reader.name;
    }
    if (::geteuid() != 0) {  // root reads a file of mode 000
      ASSERT_EQ(::chmod((dir / "file").c_str(), 0), 0);
      EXPECT_EQ(reader.read(dir / "file", summary).code(), StatusCode::PermissionDenied)
          << reader.name;
    }
  }
}

}  // namespace
}  // namespace tw
