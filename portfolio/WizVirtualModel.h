#pragma once
// The rules of the "Start a Practice Portfolio" wizard, without its
// widgets: the proposed names, the pages and what Back and Next allow, the
// summary, and Finish, which makes a new Portfolio and a new Bank file
// with an opening balance, links them, saves both and opens the
// transactions window. No file is ever made over another: both names are
// checked again at Finish, whatever the edits held.
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tw {

class TGenSwitch;

class TWizVirtualModel {
 public:
  static constexpr int kLastPage = 4;
  static constexpr double kPresetBalance = 20000;

  // The names proposed (the first free practice name of the Portfolio
  // folder, for both files), the descriptions and the preset balance.
  TWizVirtualModel();

  // "virt01" .. "virt99", then "vir100": the first for which the kind's
  // normal folder holds no file; empty when all are taken.
  static std::string FirstFreeName(int kind);

  std::string PortFileName;
  std::string PortFileDesc = "Virtual Portfolio";
  std::string BankFileName;
  std::string BankFileDesc = "Virtual Bank Account";
  // Nothing while the balance edit is blank.
  std::optional<double> Balance = kPresetBalance;

  int Page() const { return page_; }
  bool BackEnabled() const { return page_ >= 1; }
  bool NextEnabled() const;
  // "&Finish" on the last page, "&Next  >" elsewhere.
  std::string NextCaption() const;
  void Back();
  // Next on pages 0 to 3; true when the page changed.
  bool Next();

  // The three summary lines that name what Finish will do.
  std::array<std::string, 3> SummaryLines() const;

  // Leaving a name edit: a name whose file exists is emptied after the
  // "File Already Exists" warning; true when the name was kept.
  bool PortNameLeft();
  bool BankNameLeft();

  // Finish on the last page; true when the wizard closes. It stops, with
  // nothing created, when a name is refused or the user cancels either
  // save question; a failed save is reported and what was saved named.
  bool Finish(TGenSwitch& gen);
  // Opens the transactions window once both files are made.
  std::function<void()> OpenTransactions;

 private:
  // The name as the edits keep it, checked against its kind's folder;
  // false after the warning, the name emptied.
  bool NameFree(int kind, std::string& name, const char* what);

  int page_ = 0;
};

}  // namespace tw
