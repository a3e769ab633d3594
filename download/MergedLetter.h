#pragma once
// The merged files of one letter's series, made in the merge's private
// work folder under the names they will take in the Companies folder:
// every name of the series' files, in each file's alphabetical order, with
// all its dates and prices, into as few files of at most 490 names as
// hold them. Nothing in the Companies folder is touched here.
//
// Merging the 'a' series while there is no '#' series splits each merged
// file: the names not beginning with "A" go into the '#' file of the same
// number, unless a '#' file of that number is already there, when that
// file is not split.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Status.h"
#include "download/CompaniesSeries.h"

namespace tw {

class TMergeGauge;

// What failed in a merge: the step ("reading orva_a01.pr7") and why.
struct TMergeStep {
  std::string What;
  TStatus Why;
  bool ok() const { return Why.ok(); }
};

// A merged file: its name in the Companies folder and its count of names.
struct TMergedFile {
  std::string Name;
  int Names = 0;
};

class TMergedLetter {
 public:
  static constexpr int kFullAt = 490;

  // stopRequested is polled after each name; true stops the merge.
  TMergedLetter(const TCompaniesSeries& series, int letter, std::filesystem::path work,
                TMergeGauge& gauge, std::function<bool()> stopRequested);
  ~TMergedLetter();

  // Merges the files of the numbers given (ascending). Refused before
  // anything is replaced when the names need a 99th file, or the dates of
  // the files together more than one file holds.
  TMergeStep Make(const std::vector<int>& numbers, bool splitHash);
  bool Stopped() const { return stopped_; }
  // The files made, in the order they go in place.
  const std::vector<TMergedFile>& Made() const { return files_; }
  // Removes the files made that are still in the work folder.
  void RemoveMade();

 private:
  class TTemporary;

  TMergeStep MergeFile(int number, int index, int count);
  // Starts the next merged file; refused past file 98.
  TMergeStep StartNext();
  TMergeStep WriteCurrent();
  TMergeStep Write(int letter, int number, const std::string& description, TDatePrices& table);

  const TCompaniesSeries& series_;
  int letter_;
  std::filesystem::path work_;
  TMergeGauge& gauge_;
  std::function<bool()> stopRequested_;
  bool splitHash_ = false;
  bool stopped_ = false;
  std::unique_ptr<TTemporary> current_;
  std::vector<TMergedFile> files_;
};

}  // namespace tw
