#pragma once
// The record behind the Security dialog and the rules of its fields: what
// leaving each field does to the record and what OK refuses. A security is
// its name together with its type, so the duplicate tests look at both.
#include <string>
#include <string_view>

#include "controls/ItemCheck.h"
#include "data/Instruments.h"
#include "data/Securities.h"
#include "portfolio/NameCodeLookup.h"

namespace tw {

class TSecurityForm {
 public:
  // The fields OK may send the focus to.
  enum TField : int { sfName = 1, sfCode = 2, sfType = 3 };

  // The securities and types checked against, and the list that fills
  // codes and names; none is owned and each must outlive the form.
  TSecurityForm(const TSecurities& securities, const TInstruments& types, TNameCodeLookup& lookup)
      : securities_(securities), types_(types), lookup_(lookup) {}

  // A copy of the record to edit and the mode (TItemMode); remembers the
  // record's name and type as the ones it had.
  void Load(const TSecurityRec& record, int mode);

  TSecurityRec Rec;
  int Mode = imAdd;

  // Leaving the name: it becomes the record's name (24 characters). While
  // the record has no code, the download list's code for the name fills
  // it, and a code found brings the list's spelling of the name.
  void NameLeft(std::string_view text);
  // Leaving the code (upper case, 16 characters): a changed code that a
  // security of the selected type has already is refused with "Duplicate
  // Name" and emptied. Else it becomes the record's code, and a record
  // without a name takes the download list's name for it.
  TItemCheck CodeLeft(std::string_view text);
  // A name picked from a list: name and code together (no code without a
  // name).
  void NamePicked(std::string_view name, std::string_view code);
  // A type chosen in the list: its number, and the price unit the type
  // gives its securities.
  void TypeChosen(int type);
  // Bought and sold in the currency (true) or in its hundredths.
  void BuySellChosen(bool inMainUnit);

  // A type of the list is chosen.
  bool TypeIsChosen() const;
  // OK: a name and a type are needed; outside Delete mode no other
  // security may have this name and type.
  TItemCheck Validate() const;

 private:
  bool CodeUsedWithType(std::string_view code) const;

  const TSecurities& securities_;
  const TInstruments& types_;
  TNameCodeLookup& lookup_;
  std::string oldName_;
  int oldType_ = 0;
};

}  // namespace tw
