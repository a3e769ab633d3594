#pragma once
// Reading and writing Bank files (see BankFileImage.h for the layout), and
// finding Bank files named in other data files.
//
// A load fills the account it is given and returns what the file says of
// itself; making it the open Bank file is its caller's job.
//  - a file of another kind is not read (WrongKind);
//  - a file that ends early, holds a number that does not read, or a
//    negative or absurd count fails with the reason; the account then
//    holds what was read whole before the damage;
//  - more than 2,500 transactions keep the newest 2,500 (the balance stays
//    as stored) and more than 50 categories the first 50; the user is told
//    and the file counts as modified;
//  - a file of versions 1 and 2 is converted and counts as modified.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Status.h"
#include "data/DataFileHeader.h"

namespace tw {

class TBankAccount;
struct TBankFileImage;

// The Bank file of that name (without extension) in the Banks folder,
// matched without regard to case when no file has exactly that name. Empty
// when the name is empty, "-", or not a plain base name.
std::filesystem::path BankFilePath(std::string_view name);

struct TBankLoadResult {
  TStatus Status;
  TDataFileHeader Header;  // version, tag, revision, description and lock
  bool Modified = false;   // the account differs from the file
};

// Reads the file into the account.
TBankLoadResult LoadBankFile(TBankAccount& account, const std::filesystem::path& path);
// The same for the bytes of a Bank file, read already.
TBankLoadResult LoadBank(TBankAccount& account, std::string bytes);

// The account as a file image, after any pending sorts, with the header's
// description and lock.
TBankFileImage BankFileImageOf(TBankAccount& account, const TDataFileHeader& header);
// Its bytes as a version-3 file.
TFileBytes BankFileBytes(TBankAccount& account, const TDataFileHeader& header);

}  // namespace tw
