#pragma once
// A data source's Companies files: one series per initial letter of the
// names, each file named after the source's prefix, the letter and a
// number ("orv_a01.pr7"). The build and the merge read and write these
// files as work copies: they never become the user's current file, and
// every write goes through the safe writer.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/DiscStamp.h"
#include "base/Status.h"
#include "data/DataFileHeader.h"
#include "data/DatePrices.h"

namespace tw {

class TCompaniesSeries {
 public:
  // Series 0 holds the names that do not begin with a letter ('#'), series
  // 1..26 those beginning with "a".."z".
  static constexpr int kLetterCount = 27;
  // A series' files are numbered 1..98.
  static constexpr int kLastNumber = 98;

  // Of prefix (the source's Prefix) the first four characters count.
  TCompaniesSeries(std::filesystem::path folder, std::string_view prefix, std::string extension);

  // '#' for series 0, else 'a'..'z'.
  static char LetterOf(int letter);
  // The series of a name: by its first character folded to lower case,
  // 0 for anything but "a".."z" (a digit, "~", an accented letter, none).
  static int LetterOfName(std::string_view name);
  // The letter as the user reads it: "A", or "0-9" for series 0.
  static std::string ShownLetter(int letter);
  // "Names starting: A", or "Names starting: 0-9" for series 0; a merged
  // file has two blanks before its letter.
  static std::string Description(int letter, bool merged);

  const std::filesystem::path& Folder() const { return folder_; }
  // The first four characters of the source's Prefix.
  const std::string& Prefix() const { return prefix_; }
  const std::string& Extension() const { return extension_; }
  // Prefix + "_" + letter + two digits + "." + extension.
  std::string FileName(int letter, int number) const;
  std::filesystem::path PathOf(int letter, int number) const {
    return folder_ / FileName(letter, number);
  }
  // The numbers of the series' files that exist, ascending. Every number
  // is looked at: a gap never hides a file.
  std::vector<int> ExistingNumbers(int letter) const;

 private:
  std::filesystem::path folder_;
  std::string prefix_;
  std::string extension_;
};

// Appends a name with its code, the price exponent and its scale; the
// name is listed last in both orders until SortNamesOf. Its record number.
int AppendSeriesName(TDatePrices& table, const std::string& name, const std::string& code,
                     int32_t priceExponent);
// Rebuilds the name orders of a table whose names were appended.
void SortNamesOf(TDatePrices& table);

// Writes a work copy of a Companies file through the safe writer, its
// name orders rebuilt first. With keepBackup the replaced file becomes
// the backup, as a save of the user's keeps one. A file read with the
// stamp read is replaced only while it still holds that.
TStatus WriteSeriesFile(const std::filesystem::path& path, const TDataFileHeader& header,
                        TDatePrices& table, bool keepBackup, const TDiscStamp& read = {});

}  // namespace tw
