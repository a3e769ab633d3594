/*
 * Keeps the dialog's choices and derives the code and file name from them. A change of share runs
 * UpdateCode, which ends in UpdateFileName; a change of source runs only the latter. The code can
 * also be written back into the open Companies data.
 */
#include "download/HistoryFileModel.h"

#include <algorithm>

#include "base/MessageBox.h"
#include "data/Companies.h"
#include "data/DatePricesName.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"

namespace tw {

void THistoryFileModel::Show(const std::vector<std::string>& names, const std::string& name) {
  names_ = names;
  const auto found = std::find(names_.begin(), names_.end(), name);
  nameIndex_ = found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
  source_ = sources_.CurrentSource;
  // 0 stays, as the "-" entry; with five sources, 6 becomes -1.
  if (source_ < -1 || source_ > sources_.Count) source_ = -1;
  UpdateCode();
}

void THistoryFileModel::ChooseName(int i) {
  nameIndex_ = i >= 0 && i < static_cast<int>(names_.size()) ? i : -1;
  UpdateCode();
}

std::vector<std::string> THistoryFileModel::SourceEntries() const {
  std::vector<std::string> entries{"-"};
  for (int n = 1; n <= sources_.Count; ++n) entries.push_back(sources_.Sources[n].Name);
  return entries;
}

void THistoryFileModel::ChooseSource(int source) {
  source_ = source >= 0 && source <= sources_.Count ? source : -1;
  // The file name is rebuilt from the code already held, even if that came from another source's
  // list.
  UpdateFileName();
}

void THistoryFileModel::UpdateCode() {
  code_.clear();
  if (nameIndex_ >= 0) {
    const std::string& name = names_[static_cast<std::size_t>(nameIndex_)];
    TCompanies& companies = Companies();
    const int company = companies.IndexOfName(name);
    // Only an index above 0 counts as a share found; without one the code is still looked up but
    // stored nowhere.
    TDatePricesName* entry = company > 0 ? &companies.Prices->Names[company] : nullptr;
    if (source_ >= 1) {
      code_ = lists_.Select(source_).CodeOfName(name).substr(0, kNameCodeChars);
      // Comparing first keeps an unchanged code from marking the Companies file as modified.
      if (entry && !code_.empty() && entry->Code != code_) {
        entry->Code = code_;
        GenSwitch().FileModified(fkCompanies);
      }
    } else if (entry) {
      // With no source or "-" chosen, the stored code is shown instead.
      code_ = entry->Code;
    }
  }
  UpdateFileName();
}

void THistoryFileModel::UpdateFileName() {
  // Cleared first, so each test that fails below leaves the name empty.
  file_.clear();
  if (source_ < 1 || code_.empty()) return;
  const TMasterFile& source = sources_.Sources[source_];
  if (source.Method == dmInternet && !source.HistsLocation.empty())
    file_ = HistoryFileName(code_, source.PriceFile.Extension);
}

THistoryOk THistoryFileModel::Ok() {
  // Source 0 passes here and is refused by CheckHistoryChoice, which wants at least 1. With both
  // missing, the name is reported.
  if (nameIndex_ < 0 || source_ < 0) {
    ShowStandardWarning(2);
    return nameIndex_ < 0 ? THistoryOk::NameMissing : THistoryOk::SourceMissing;
  }
  const THistoryProblem problem = CheckHistoryChoice(Choice(), sources_);
  if (!problem.Any()) return THistoryOk::Accepted;
  TaskMsgDlg(problem.Heading, problem.Text, true, MsgKind::Warning, mbOK);
  return THistoryOk::Refused;
}

THistoryChoice THistoryFileModel::Choice() const {
  THistoryChoice choice;
  if (nameIndex_ >= 0) choice.Name = names_[static_cast<std::size_t>(nameIndex_)];
  choice.Code = code_;
  choice.Source = source_;
  return choice;
}

}  // namespace tw
