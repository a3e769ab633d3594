/*
 * Sorts names into letter series, builds the file names of a series and writes price tables out as
 * Companies files. LetterOfName picks the series and ExistingNumbers tells which of its numbers
 * are taken. A table grown through AppendSeriesName is out of order until WriteSeriesFile sorts
 * it, turns it into text and passes the bytes on to be saved.
 */
#include "download/CompaniesSeries.h"

#include "base/DateSerial.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "base/TextCompare.h"
#include "data/CompaniesTextFile.h"

namespace tw {

namespace {

constexpr std::size_t kPrefixChars = 4;

}  // namespace

TCompaniesSeries::TCompaniesSeries(std::filesystem::path folder, std::string_view prefix,
                                   std::string extension)
    : folder_(std::move(folder)),
      prefix_(prefix.substr(0, kPrefixChars)),
      extension_(std::move(extension)) {}

// 1 gives 'a' and 26 gives 'z'; a number outside 1..26 falls to '#'.
char TCompaniesSeries::LetterOf(int letter) {
  return letter >= 1 && letter < kLetterCount ? static_cast<char>('a' + letter - 1) : '#';
}

// Counts from 'a': "Zeta" folds to 'z' and gives 26, "42 Ltd" gives 0.
int TCompaniesSeries::LetterOfName(std::string_view name) {
  if (name.empty()) return 0;
  const char first = FoldCase(name[0]);
  return first >= 'a' && first <= 'z' ? first - 'a' + 1 : 0;
}

std::string TCompaniesSeries::ShownLetter(int letter) {
  if (letter == 0) return "0-9";
  return std::string(1, static_cast<char>(LetterOf(letter) - 'a' + 'A'));
}

std::string TCompaniesSeries::Description(int letter, bool merged) {
  if (letter == 0) return "Names starting: 0-9";
  return std::string(merged ? "Names starting:  " : "Names starting: ") + ShownLetter(letter);
}

// With prefix "orv" and extension "pr7", series 0 and number 7 give "orv_#07.pr7".
std::string TCompaniesSeries::FileName(int letter, int number) const {
  return prefix_ + "_" + LetterOf(letter) + ZeroPad(number, 2) + "." + extension_;
}

std::vector<int> TCompaniesSeries::ExistingNumbers(int letter) const {
  std::vector<int> numbers;
  for (int number = 1; number <= kLastNumber; ++number)
    if (Files().Exists(PathOf(letter, number))) numbers.push_back(number);
  return numbers;
}

int AppendSeriesName(TDatePrices& table, const std::string& name, const std::string& code,
                     int32_t priceExponent) {
  table.InsertNameRecord(table.NameCount + 1);
  // NameCount is read again after the insert, so it is the number of the new record here and in
  // the return value.
  TDatePricesName& record = table.Names[table.NameCount];
  record.Name = name.substr(0, kNameChars);
  record.Code = code.substr(0, kNameCodeChars);
  record.PriceExponent = priceExponent;
  record.PriceScale = ScaleOfExponent(priceExponent);
  return table.NameCount;
}

void SortNamesOf(TDatePrices& table) {
  int none = 0;
  table.SortNameOrder(1, none);
  // The display order follows a sort the file keeps; a manual one keeps
  // the appended names last.
  if (table.SortLetter == 'A' || table.SortLetter == 'C') table.SortNameOrder(2, none);
}

TStatus WriteSeriesFile(const std::filesystem::path& path, const TDataFileHeader& header,
                        TDatePrices& table, bool keepBackup, const TDiscStamp& read) {
  SortNamesOf(table);
  TFileBytes file = CompaniesTextBytes(header, false, table);
  // A table that cannot be turned into text ends the call here, before the file on disc is
  // touched.
  if (!file.Status.ok()) return std::move(file.Status);
  return WriteDocumentFile(fkCompanies, path, file.Bytes, keepBackup, read);
}

}  // namespace tw
