/*
 * Puts two lists of associated files behind one entry window. The bank_ flag picks the list, and
 * nearly all the other methods reach it through List, so switching the flag switches count, order,
 * rows and edits together. Adding and deleting go through the Dialog callback; without one, both
 * are refused.
 */
#include "portfolio/AssocFilesModel.h"

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "data/Portfolio.h"
#include "portfolio/AssocFileForm.h"

namespace tw {

TAssocFiles& TAssocFilesModel::List() const {
  return bank_ ? portfolio_.BankFiles : portfolio_.PortfolioFiles;
}

void TAssocFilesModel::SelectList(bool bank) {
  if (bank == bank_) return;
  // The place has to be saved before bank_ changes, while Rows still describes the list being
  // left. Slot 0 is the Portfolio list, slot 1 the Bank list.
  TPlace& left = places_[bank_];
  left = {Rows().CurrentRecord(), Rows().TopOffset(), true};
  bank_ = bank;
  const TPlace& place = places_[bank_];
  // A list not shown before has no place to restore, so its stored zeros are not used.
  LayOut(!place.shown);
  if (place.shown) {
    Rows().SetTopRecord(place.top);
    Rows().GoToRecord(place.record);
  }
  FillVisibleRows();
  Rows().SetSortColumn(SortColumn());
  Notify(Hooks.UpdateCaption);
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

std::string TAssocFilesModel::Label() const {
  return bank_ ? "Associated files [Bank]:" : "Associated files [Portfolio]:";
}

int TAssocFilesModel::Count() const { return List().Count(); }
int TAssocFilesModel::Capacity() const { return TAssocFiles::kCapacity; }

std::vector<TEntryColumn> TAssocFilesModel::Columns() const {
  return {{"File Name", 20, 'L', 'A', ""}, {"Description", 24, 'L', 0, ""}};
}

TEntryCells TAssocFilesModel::RowCells(int pos) const {
  const std::string& name = List().Rec(pos).FileName;
  const int kind = bank_ ? fkBank : fkPortfolio;
  // The description is not kept in the list; it is read from the file for each call.
  return {name, AssocFileDescription(DataPaths[kind], name, kind)};
}

char TAssocFilesModel::SortLetter() const { return List().Sort.Letter; }
void TAssocFilesModel::SetSortLetter(char letter) { List().Sort.Letter = letter; }
void TAssocFilesModel::SortKeeping(int& pos) { List().SortFiles(pos); }
void TAssocFilesModel::Exchange(int& pos, int pos2) { List().ExchangeFiles(pos, pos2); }
bool TAssocFilesModel::ResortDue() const { return List().Sort.ResortNeeded; }

TEntryWarning TAssocFilesModel::FullWarning() const {
  return {"Portfolio File Full", std::string("There is no room to enter more associated ") +
                                     (bank_ ? "Bank" : "Portfolio") +
                                     " files in this file.\r\rThe maximum number is 20."};
}

bool TAssocFilesModel::AddRecordAt(int pos) {
  TAssocFile blank;
  ClearAssocFile(blank);
  const std::optional<TAssocFile> added = Dialog ? Dialog(imAdd, bank_, blank) : std::nullopt;
  if (!added || added->FileName.empty()) return false;
  // The dialog refuses a name the list holds; a second look keeps the list
  // free of duplicates whatever dialog is bound.
  if (List().NameUsedElsewhere(added->FileName, "")) {
    ShowStandardWarning(0);
    return false;
  }
  // The gap is opened first and then filled. The new name may be out of order at pos, hence the
  // resort flag.
  List().InsertFile(pos);
  List().Rec(pos) = *added;
  List().Sort.ResortNeeded = true;
  return true;
}

bool TAssocFilesModel::ConfirmDeleteAt(int pos) {
  return Dialog && Dialog(imDelete, bank_, List().Rec(pos)).has_value();
}

void TAssocFilesModel::DeleteRecordAt(int pos) { List().DeleteFile(pos); }

void TAssocFilesModel::GridClicked() {
  // Sets the sort letter to 'M' and passes -1 to the rows as the sort column, since the order no
  // longer follows a column.
  SetSortLetter('M');
  Rows().SetSortColumn(-1);
  Notify(Hooks.UpdateCommands);
}

}  // namespace tw
