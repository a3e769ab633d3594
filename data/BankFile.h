#pragma once
// Reading and writing the open Bank file (see BankFileImage.h for the
// layout), and finding Bank files named in other data files.
//
// A load either fills the account or leaves it reset:
//  - a file of another kind gives the "Not Bank File" warning;
//  - a file that ends early, holds a number that does not read, or a
//    negative or absurd count fails (the caller reports it);
//  - more than 2,500 transactions keep the newest 2,500 (the balance stays
//    as stored) and more than 50 categories the first 50; the user is told
//    and the file is marked changed;
//  - a file of versions 1 and 2 is converted and marked changed.
#include <filesystem>
#include <string_view>

namespace tw {

class TBankAccount;

// The Bank file of that name (without extension) in the Banks folder,
// matched without regard to case when no file has exactly that name. Empty
// when the name is empty, "-", or not a plain base name.
std::filesystem::path BankFilePath(std::string_view name);

// Loads the file into the account and makes it the current Bank file.
bool LoadBankFile(TBankAccount& account, const std::filesystem::path& path);
bool LoadBankFile(const std::filesystem::path& path);

// Writes the account (after any pending sorts) as a version-3 file; 0 done,
// 1 cannot write, 2 disc full. A failed save leaves the file as it was.
int SaveBankFile(TBankAccount& account, const std::filesystem::path& path);
int SaveBankFile(const std::filesystem::path& path);

}  // namespace tw
