#pragma once
// What the Open and Delete buttons of the name checks and the list of
// companies do once their dialog has closed: load the entry's file (found
// in its folder without regard to case, after the usual save question)
// and show the name there, or delete a Companies name and save the file.
// A file that does not load stops both; the load has told the user why.
#include <functional>
#include <string>

#include "data/AllData.h"

namespace tw {

class TGenSwitch;
class TCompanies;

// Where an opened entry is shown: the names window or the securities
// window, each moved to the name and code.
struct TNameCheckTargets {
  std::function<void(const std::string& name, const std::string& code)> ShowCompaniesName;
  std::function<void(const std::string& name, const std::string& code)> ShowSecurity;
};

// The path of a data file named by an entry: the kind's folder, the file
// and the kind's extension; the folder's spelling when it differs in case.
std::string EntryFilePath(int kind, const std::string& file);

// Loads the kind's file (kept when it is the loaded one) and shows the
// name in the kind's window. False when the file is not loaded afterwards.
bool OpenEntryFile(TGenSwitch& gen, int kind, const std::string& file, const std::string& name,
                   const std::string& code, const TNameCheckTargets& targets);

// Asks "Delete File"; on Yes loads the Companies file, deletes the name
// and saves the file through the file saver. True only when the name is
// gone from the file on disc; a failed save has been reported.
bool DeleteCompaniesEntry(TGenSwitch& gen, TCompanies& companies, const TAllDataRec& entry);

}  // namespace tw
