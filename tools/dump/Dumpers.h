#pragma once
// The printers of twdump, one per kind of data file. Each reads the file
// at path and prints it as readable text to out; it returns 0 when the
// file was read, else 1 (after saying why on err).
#include <filesystem>
#include <ostream>

namespace tw::dump {

int DumpPortfolio(const std::filesystem::path& path, std::ostream& out, std::ostream& err);
// A Companies text file of any version, or a binary price file.
int DumpCompanies(const std::filesystem::path& path, std::ostream& out, std::ostream& err);
// A Bank file of any version, as the program loads it.
int DumpBank(const std::filesystem::path& path, std::ostream& out, std::ostream& err);
// A download list's records as they are on disc.
int DumpDownloadList(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

}  // namespace tw::dump
