#pragma once
// The record behind the "Associated File Name" dialog: one entry of a
// Portfolio's list of associated Portfolio files or of associated Bank
// files, chosen among the files of that kind's folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ItemCheck.h"
#include "data/AssocFiles.h"

namespace tw {

class TAssocFileForm {
 public:
  enum TField : int { afName = 1 };

  // The list the entry belongs to (not owned; it must outlive the form)
  // and whether it is the list of Bank files.
  TAssocFileForm(const TAssocFiles& list, bool bankList) : list_(list), bankList_(bankList) {}

  // A copy of the entry, the mode (imAdd or imDelete), the folder the
  // kind's files lie in and the loaded Portfolio's name (never offered
  // for the Portfolio list, so that a Portfolio is not associated with
  // itself).
  void Load(const TAssocFile& record, int mode, std::filesystem::path folder,
            std::string loadedPortfolio);

  TAssocFile Rec;
  int Mode = imAdd;

  bool BankList() const { return bankList_; }
  const std::filesystem::path& Folder() const { return folder_; }
  // "ac7" or "ba3".
  std::string Extension() const;

  // The folder's files of the kind as names with extension (text of the
  // model), sorted without regard to case; names that a Portfolio file
  // cannot hold are left out.
  std::vector<std::string> Choices() const;
  // The record's name with extension; empty when it has none.
  std::string ChoiceOfRecord() const;
  // A name with extension chosen in the list: one that another entry of
  // the list holds, in any letter case, is refused with "Duplicate Name"
  // and the record keeps its name. An empty choice changes nothing.
  TItemCheck Choose(std::string_view choice);
  // The description line of the record's file; empty without a name.
  std::string Description() const;

  // OK: a name is needed.
  TItemCheck Validate() const;

 private:
  const TAssocFiles& list_;
  bool bankList_;
  std::filesystem::path folder_;
  std::string loadedPortfolio_;
};

// The description line of an associated file in its folder, without its
// leading blanks; "[File not found]" when the file cannot be read as a
// file of its kind (fkPortfolio or fkBank).
std::string AssocFileDescription(const std::filesystem::path& folder, std::string_view name,
                                 int kind);

}  // namespace tw
