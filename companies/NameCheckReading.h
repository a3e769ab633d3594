#pragma once
// Reading the entries of the name-check pages from the data folders: every
// name of every Companies file, or every security of every Portfolio file.
// The loaded file of the kind is read from memory, every other file from
// disc as a work copy, so no program state changes. A file that cannot be
// read (or a locked Companies file) adds nothing; one that is damaged or
// may not be read is named in a message with the reason.
//
// Entry fields: File, Name, Codes[0] the code, Codes[1] the Companies file
// that holds a security (Portfolio page; empty when none), Date the
// Companies file's latest date ("-" when none), Values[0] the price,
// Values[1] the date's day serial (Companies) or the holding (Portfolio),
// Values[2] 1 when the current price source's download list knows it.
#include "controls/CheckProgress.h"
#include "data/AllData.h"

namespace tw {

class TCompanies;
class TSelectedList;

// Whether the current price source's download list knows the name (by its
// code while prices go by code), that list selected in the program's list
// first; never with no source current.
bool OnDownloadList(TSelectedList& lists, const std::string& name, const std::string& code);

// Both read every file of the kind's folder in name order, showing each
// file's name and stepping the progress; they stop after the file during
// which Cancel was pressed, tell the user that the list is incomplete
// ("Incomplete List") and return false. list holds what was read. A folder
// without files of the kind is named in a message ("No Data Files").
// Values[2] comes from lists (OnDownloadList).
bool ReadCompaniesEntries(TCompanies& companies, TSelectedList& lists, TCheckProgress& progress,
                          TAllData& list);
bool ReadPortfolioEntries(TSelectedList& lists, TCheckProgress& progress, TAllData& list);

}  // namespace tw
