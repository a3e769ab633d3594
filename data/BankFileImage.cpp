#include "data/BankFileImage.h"

#include <algorithm>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

// Category 6 ("Cap") arrived with version 3; older files number from it on
// one lower.
constexpr int kAddedCategory = 6;

std::string Cut(std::string line, std::size_t length) {
  line.resize(std::min(line.size(), length));
  return line;
}

// The number is clamped before it is moved up, so that no stored number can
// overflow.
int TodaysCategory(long long number, int version) {
  int category = static_cast<int>(std::clamp<long long>(number, -1, 256));
  if (version < 3 && category >= kAddedCategory) ++category;
  return std::min(category, 255);
}

class BankFileParser {
 public:
  explicit BankFileParser(std::string bytes) : f_(std::move(bytes)) {}

  TStatus Parse(TBankFileImage& image, bool summaryOnly) {
    TDataFileHeader header;
    ReadVersionTag(f_, fkBank, header);
    image.Tag = header.Tag;
    image.Revision = header.Revision;
    image.Version = BankVersionOfTag(header.Tag);
    if (image.Version == 0) return TStatus::Of(StatusCode::WrongKind, "this is not a Bank file");
    ReadHeader(image);
    if (summaryOnly || f_.Failed()) return Status();
    if (TStatus missing = CountLineMissing(); !missing.ok()) return missing;
    const long long count = f_.ReadInteger();
    if (f_.Failed()) return Status();
    if (count < 0 || count > kBankTransactionCountLimit) return ImpossibleCount();
    for (long long n = 0; n < count; ++n) {
      if (f_.Eof()) return EndsEarly();
      TBankTransactionRec record;
      if (!ReadTransaction(image.Version, record)) return f_.Failed() ? Status() : EndsEarly();
      image.Transactions.push_back(std::move(record));
    }
    image.TransactionFlags = f_.ReadLine();
    SkipLines(2, f_);
    if (f_.Eof()) return EndsEarly();
    if (TStatus status = ReadCategories(image); !status.ok()) {
      // An order read only in part would point anywhere.
      image.CategoryOrder.clear();
      return status;
    }
    return Status();
  }

 private:
  // A value that does not read at the very end was cut short.
  TStatus Status() const {
    if (!f_.Failed()) return TStatus::Ok();
    if (f_.Eof()) return EndsEarly();
    return TStatus::Of(StatusCode::Damaged, "the file holds a value that does not read");
  }
  // The program writes every count, 0 too. A count line found empty means
  // a line was added or lost above it: read as 0, the file would load
  // whole without the entries or categories that follow.
  TStatus CountLineMissing() const {
    if (f_.Eof()) return EndsEarly();
    const std::string_view rest = f_.Rest();
    if (!NumberText(rest.substr(0, rest.find('\r'))).empty()) return TStatus::Ok();
    return TStatus::Of(StatusCode::Damaged, "the file holds an empty line where a count belongs");
  }
  static TStatus EndsEarly() { return TStatus::Of(StatusCode::EndsEarly, "the file ends early"); }
  static TStatus ImpossibleCount() {
    return TStatus::Of(StatusCode::BadCount, "the file holds an impossible number of entries");
  }

  void ReadHeader(TBankFileImage& image) {
    image.Description = Cut(f_.ReadLine(), kDescriptionLength);
    image.Locked = ReadBoolLine(f_);
    image.CurrencyName = Cut(f_.ReadLine(), TBankTransactions::kCurrencyNameChars);
    image.CurrencySymbol = Cut(f_.ReadLine(), TBankTransactions::kCurrencySymbolChars);
    SkipLines(1, f_);
    // The posting number, flag and an empty line, never used.
    if (image.Version > 1) SkipLines(3, f_);
    image.DeleteBeforeDate = Cut(f_.ReadLine(), TBankTransactionRec::kDateChars);
    image.Balance = f_.ReadReal(2);
    SkipLines(1, f_);
  }

  // False when the record is not whole: a value failed or the file ended
  // within it.
  bool ReadTransaction(int version, TBankTransactionRec& record) {
    record.Category = TodaysCategory(f_.ReadInteger(), version);
    record.Description = Cut(f_.ReadLine(), TBankTransactionRec::kDescriptionChars);
    if (version >= 3) record.Reference = Cut(f_.ReadLine(), TBankTransactionRec::kReferenceChars);
    record.Date = Cut(f_.ReadLine(), TBankTransactionRec::kDateChars);
    record.DateSerial = DateTextToSerial(record.Date);
    record.Amount = f_.ReadReal(2);
    // A record the file ends in may have been cut inside its last line.
    const bool whole = !f_.Eof();
    SkipLines(2, f_);
    return whole && !f_.Failed();
  }

  TStatus ReadCategories(TBankFileImage& image) {
    if (TStatus missing = CountLineMissing(); !missing.ok()) return missing;
    const long long stored = f_.ReadInteger();
    if (f_.Failed()) return Status();
    if (stored < 0 || stored > kBankCategoryCountLimit) return ImpossibleCount();
    const int oldFile = image.Version < 3 ? 1 : 0;
    image.CategoryCount =
        std::max<int>(static_cast<int>(stored) + oldFile, TBankCategories::kBuiltIn);
    for (int n = TBankCategories::kBuiltIn + 1; n <= image.CategoryCount; ++n) {
      if (f_.Eof()) return EndsEarly();
      TBankCategoryRec category;
      category.Code = Cut(f_.ReadLine(), TBankCategoryRec::kCodeChars);
      category.Name = Cut(f_.ReadLine(), TBankCategoryRec::kNameChars);
      // An own "Cap" of an old file would clash with the built-in one.
      if (oldFile && SameText(category.Code, "Cap")) category.Code += "2";
      image.StoredCategories.push_back(category);
    }
    // A file cut short anywhere before its last line has lost something.
    for (long long n = 0; n < stored; ++n) {
      if (f_.Eof()) return EndsEarly();
      image.CategoryOrder.push_back(TodaysCategory(f_.ReadInteger(), image.Version));
    }
    if (oldFile) {
      const auto at = image.CategoryOrder.begin() +
                      std::min<std::size_t>(kAddedCategory - 1, image.CategoryOrder.size());
      image.CategoryOrder.insert(at, kAddedCategory);
    }
    if (f_.Eof()) return EndsEarly();
    image.CategoryFlags = f_.ReadLine();
    return Status();
  }

  TTextReader f_;
};

void WriteTransaction(TTextWriter& f, const TBankTransactionRec& record) {
  f.WriteInteger(record.Category);
  f.WriteLine(record.Description);
  f.WriteLine(record.Reference);
  f.WriteLine(record.Date);
  f.WriteReal(record.Amount, 2);
  WriteBlankLines(2, f);
}

}  // namespace

int BankVersionOfTag(std::string_view tag) {
  constexpr std::string_view kTags[] = {"ba1", "ba2", "ba3"};
  for (int version = 1; version <= 3; ++version)
    if (SameText(tag, kTags[version - 1])) return version;
  return 0;
}

TStatus ReadBankFileImage(std::string bytes, TBankFileImage& image) {
  image = TBankFileImage{};
  return BankFileParser(std::move(bytes)).Parse(image, false);
}

TStatus ReadBankFileSummary(std::string bytes, TBankFileImage& image) {
  image = TBankFileImage{};
  return BankFileParser(std::move(bytes)).Parse(image, true);
}

TFileBytes BankFileBytes(const TBankFileImage& image) {
  TTextWriter f;
  f.WriteLine(CurrentVersionTag(fkBank));
  f.WriteLine(RevisionLetter(fkBank));
  f.WriteLine(image.Description);
  f.WriteBool(image.Locked);
  f.WriteLine(image.CurrencyName);
  f.WriteLine(image.CurrencySymbol);
  f.WriteLine();
  f.WriteInteger(0);
  f.WriteBool(false);
  f.WriteLine();
  f.WriteLine(image.DeleteBeforeDate);
  f.WriteReal(image.Balance, 2);
  f.WriteLine();
  f.WriteInteger(static_cast<long long>(image.Transactions.size()));
  for (const TBankTransactionRec& record : image.Transactions) WriteTransaction(f, record);
  f.WriteLine(image.TransactionFlags);
  WriteBlankLines(2, f);
  f.WriteInteger(image.CategoryCount);
  for (const TBankCategoryRec& category : image.StoredCategories) {
    f.WriteLine(category.Code);
    f.WriteLine(category.Name);
  }
  for (int number : CompleteOrder(image.CategoryOrder, image.CategoryCount)) f.WriteInteger(number);
  f.WriteLine(image.CategoryFlags);
  WriteBlankLines(2, f);
  return f.Finish();
}

}  // namespace tw
