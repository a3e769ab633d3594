// The securities of another Portfolio file, for the lists that show the
// securities of every Portfolio file (the name checks), read without
// reading the rest of the file.
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "data/PortfolioLineReader.h"
#include "data/PortfolioRecordReader.h"
#include "data/PortfolioVersion.h"

namespace tw {

namespace {

constexpr int kNotPortfolioWarning = 3;
constexpr int kOldestReadableVersion = 3;

// The lines between the header and the securities count: the base
// currency's name and symbol, then by version the totals and the year-end
// month, or the symbols and minor units of version 4.
void SkipToSecurities(TPortfolioLineReader& f, const TPortfolioVersion& v) {
  f.Skip(2);
  if (v.Number >= 5) f.Skip(v.RevisionAbove('C') ? 5 : 4);
  if (v.Number == 4) f.Skip(3);
}

}  // namespace

TStatus TPortfolio::ReadSecuritiesOfFile(const std::filesystem::path& path,
                                         TPortfolioSecurities& read) {
  read = {};
  std::string bytes;
  if (TStatus status = ReadWholeFile(path, bytes); !status.ok()) return status;
  TTextReader file(std::move(bytes));
  const TDataFileHeader header = ReadDataFileHeader(file, fkPortfolio);
  if (!IsPortfolioTag(header.Tag))
    return TStatus::Of(StatusCode::WrongKind, "this is not a Portfolio file");
  if (header.Version < kOldestReadableVersion) {
    ShowStandardWarning(kNotPortfolioWarning);
    return TStatus::Of(StatusCode::WrongKind, "the Portfolio file is of a version too old");
  }
  TPortfolioLineReader f(file);
  const TPortfolioVersion v{header.Version, header.Revision};
  SkipToSecurities(f, v);
  const long long count = f.Count();
  if (f.Failed()) return f.FailureStatus();
  if (count < 0 || count > TSecurities::kCapacity)
    return TStatus::Of(StatusCode::BadCount, "the file holds an impossible number of securities");
  std::vector<TSecurityRec> records(static_cast<size_t>(count));
  for (TSecurityRec& security : records) {
    ReadSecurityRecord(f, v, security);
    if (f.Failed()) return f.FailureStatus();
  }
  read.Description = header.Description;
  read.Locked = header.Locked;
  read.Records = std::move(records);
  return TStatus::Ok();
}

}  // namespace tw
