/*
 * Runs the list commands' modal dialogs: each method fills a model from its arguments, shows the
 * dialog over owner_ and copies the results out only on acceptance, so a cancelled dialog returns
 * false with the caller's output untouched.
 */
#include "download/ui/ListDialogsQt.h"

#include "download/DaysToUpdate.h"
#include "download/DownloadNameModel.h"
#include "download/LoadDays.h"
#include "download/ui/DaysToUpdateDlg.h"
#include "download/ui/DownloadNameDlg.h"
#include "download/ui/LoadDaysDlg.h"
#include "settings/MasterFiles.h"

namespace tw {

TListDialogsQt::TListDialogsQt(QWidget* owner)
    : owner_(owner), names_(std::make_unique<TDownloadNameModel>(MasterFiles)) {}

// Defined here, where TDownloadNameModel is complete, because unique_ptr cannot delete a type that
// is only forward-declared.
TListDialogsQt::~TListDialogsQt() = default;

bool TListDialogsQt::NameDialog(const TNameDialogRequest& request, TNameDialogAnswer& answer) {
  names_->Mode = static_cast<int>(request.Mode);
  names_->DialogSource = request.Source;
  names_->EntryBuffer = request.Entry;
  names_->ReferenceName = request.ReferenceName;
  // Comes after the request's fields are set, so that it works on this request and not on values
  // kept from the last use.
  names_->Prepare();
  if (!TDownloadNameDlg::ShowModal(*names_, owner_)) return false;
  answer.Entry = names_->EntryBuffer;
  answer.Folder = names_->Folder();
  answer.FileName = names_->FileName();
  answer.AllFiles = names_->AllFiles();
  answer.AllNames = names_->AllNames();
  answer.NameFileMode = names_->NameFileMode();
  answer.FileKind = names_->FileKind();
  return true;
}

bool TListDialogsQt::ChooseDaysToLoad(int source, std::vector<std::string>& files) {
  // Sources are numbered from 1; the check must precede the indexing below.
  if (source < 1 || source > TMasterFiles::kCapacity) return false;
  TLoadDaysModel days;
  // Assigns only the TDayFiles part, leaving the model's other members as constructed.
  static_cast<TDayFiles&>(days) = TDayFiles::OfSource(MasterFiles.Sources[source]);
  if (!TLoadDaysDlg::ShowModal(days, owner_)) return false;
  files = days.Files;
  return true;
}

bool TListDialogsQt::ChooseFilesToUpdate(const TFilesToUpdateRequest& request,
                                         std::vector<std::string>& files, std::string& folder) {
  TDaysToUpdateModel days;
  days.Folder = request.Folder;
  // An extension of "csv" gives the mask "*.csv".
  days.FileMask = "*." + request.Extension;
  days.DateStyle = request.DateStyle;
  days.ReferenceName = request.ReferenceName;
  if (!TDaysToUpdateDlg::ShowModal(days, owner_)) return false;
  files = days.Files;
  folder = days.Folder;
  return true;
}

}  // namespace tw
