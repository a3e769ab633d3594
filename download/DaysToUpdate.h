#pragma once
// The "Update list/files" dialog without its window: the date-named price
// files already in a folder, newest first, and the range of them chosen
// by its last file, its first file and the number of days between, handed
// on oldest first. ListAllFiles serves a run that shows no dialog.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class TDaysToUpdateModel {
 public:
  std::string Folder;
  std::string FileMask;  // "*." + the price files' extension
  int DateStyle = 0;
  // The file name the list's date would have (ExpectedFileName).
  std::string ReferenceName;
  // Only files whose names read as dates in DateStyle are listed.
  bool DatedOnly = true;
  // The number of files listed.
  int Available = 0;
  std::string LastFileName;
  int Days = 0;
  // The result: the chosen files, oldest first.
  std::vector<std::string> Files;

  // Lists the folder's files that match the mask, newest first; the
  // newest is both the last and the first file chosen.
  void Fill(const std::string& folder, const std::string& mask);
  const std::vector<std::string>& Listed() const { return listed_; }

  // As the dialog opens: Fill(Folder, FileMask); the last file is the
  // newest, the first the file after the reference date (the oldest
  // listed when there is no reference); Days between.
  void Show();
  // Positions in Listed() (from 0); -1 when none is chosen.
  int LastIndex() const { return last_; }
  int FirstIndex() const { return first_; }
  // Choosing either file keeps the first no newer than the last.
  void ChooseLast(int i);
  void ChooseFirst(int i);
  // The days typed: the first file is that many files back from the last
  // (none when the list ends before).
  void SetDays(int n);
  // "Browse...": a file of any folder ("Select File"). Its folder is
  // listed and it becomes the last file (none when its name is no date);
  // false when the user cancelled.
  bool Browse();
  // "View...": the last file in the desktop's text application.
  void ViewLastFile() const;
  // OK: Files := the range. With no files ("No Data Files") or no first
  // or last file (Incomplete Information) the user is warned: false.
  bool Accept();

  // Files := the n files from position p (from 1) of the newest-first
  // list and older, oldest first; empty for n < 1.
  void ListFiles(int p, int n);
  // Fill(Folder, FileMask), then ListFiles(the number listed, n).
  void ListAllFiles(int n);
  // For a run that shows no dialog: the files listed that are dated after
  // listDate (or on it too, with sameDay), oldest first, so no file puts
  // older prices over newer ones; skipped counts those left out. A list
  // without a date takes every file.
  std::vector<std::string> ListedAfter(std::string_view listDate, bool sameDay, int& skipped) const;

 private:
  void CountDays();

  std::vector<std::string> listed_;
  int last_ = -1;
  int first_ = -1;
};

}  // namespace tw
