/*
 * Fills, moves and sorts the records of the price source list. The three Set functions build on
 * DailySource, which clears the record first, so anything particular to a source has to be set
 * after it. The list operations work on Sources[1..Count] and carry CurrentSource and ChosenSource
 * along with the records; SortSources does so by leaving its exchanges to SwapSources.
 */
#include "settings/MasterFiles.h"

#include <filesystem>
#include <utility>

#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/TextCompare.h"

namespace tw {

namespace {

constexpr std::chrono::seconds kHalfPastSix = std::chrono::hours(18) + std::chrono::minutes(30);

void CommaColumns(TMasterDetails& details, std::string_view extension, int code, int price) {
  details.Extension = extension;
  details.Layout = 1;
  details.CodeFrom = details.CodeTo = code;
  details.PriceFrom = details.PriceTo = price;
}

// What the three built-in sources share.
void DailySource(TMasterFile& source, std::string_view name, std::string_view listFile,
                 std::string_view prefix, int daysAvailable, int dateStyle) {
  TMasterFiles::ClearSource(source);
  source.Name = name;
  source.ListFile = listFile;
  source.Prefix = TMasterFiles::CompaniesFilePrefix(prefix);
  source.DaysAvailable = daysAvailable;
  source.DayReady = 0;
  source.TimeReady = kHalfPastSix;
  source.DownFreq = source.SaveFreq = 1;
  source.DateStyle = dateStyle;
}

// PriceFile is left to the caller, and DataFeed stays dfClose from the clearing unless the caller
// changes it.
void MakerService(TMasterFile& source, std::string_view name, std::string_view locations) {
  DailySource(source, name, "orvanite", "orv", 30, 4);
  source.Path = TMasterFiles::DefaultSourceFolder(name);
  source.Method = dmInternet;
  source.WebSite = kMakerDataHost;
  source.Location = source.PricesLocation = source.NamesLocation = locations;
  source.NameFile.FileName = "namelist";
  CommaColumns(source.NameFile, "csv", 1, 2);
}

}  // namespace

void TMasterFiles::Clear() {
  for (TMasterFile& source : Sources) ClearSource(source);
  Count = 0;
  SortOrder = 'M';
  CurrentSource = ChosenSource = 0;
}

void TMasterFiles::ClearSource(TMasterFile& source) { source = TMasterFile{}; }

void TMasterFiles::ClearDetails(TMasterDetails& details) { details = TMasterDetails{}; }

std::string TMasterFiles::DefaultSourceFolder(std::string_view name) {
  return (std::filesystem::path(MainDataPath()) / name).string();
}

std::string TMasterFiles::CompaniesFilePrefix(std::string_view prefix) {
  const std::string wanted(prefix.substr(0, TMasterFile::kPrefixChars));
  const std::string extension = "." + std::string(FileExtension(fkCompanies));
  // With the error_code overloads a folder that is missing or cannot be opened throws nothing: the
  // loop ends and the answer is "cmp".
  std::error_code error;
  std::filesystem::directory_iterator entries(DataPaths[fkCompanies], error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    // For "orv" a file "ORV1" with the Companies extension is enough. The dot is part of extension
    // because path::extension() returns it too.
    if (name.size() >= wanted.size() && SameText(name.substr(0, wanted.size()), wanted) &&
        SameText(entries->path().extension().string(), extension))
      return wanted;
  }
  return "cmp";
}

void TMasterFiles::SetZedeRadaSource(TMasterFile& source) {
  DailySource(source, "ZedeRada", "zederada", "ctf", 20, 5);
  source.Path = TMasterFiles::DefaultSourceFolder("ZedeRada");
  CommaColumns(source.PriceFile, "m", 1, 2);
  source.NameFile.FileName = "seaqcode";
  CommaColumns(source.NameFile, "csv", 1, 2);
}

void TMasterFiles::SetOrvaniteCloseSource(TMasterFile& source) {
  MakerService(source, kMakerCloseSourceName, "../downdata/close");
  CommaColumns(source.PriceFile, "c", 1, 2);
}

void TMasterFiles::SetOrvaniteOchlvSource(TMasterFile& source) {
  MakerService(source, kMakerOchlvSourceName, "../downdata/ochlv");
  source.DataFeed = dfOCHLV;
  // Code, open, close, high, low, volume.
  CommaColumns(source.PriceFile, "ocv", 1, 3);
  source.PriceFile.OpenFrom = source.PriceFile.OpenTo = 2;
  source.PriceFile.HighFrom = source.PriceFile.HighTo = 4;
  source.PriceFile.LowFrom = source.PriceFile.LowTo = 5;
  source.PriceFile.VolumeFrom = source.PriceFile.VolumeTo = 6;
}

void TMasterFiles::InsertSource(int n) {
  if (Count >= kCapacity || n < 1 || n > Count + 1) return;
  // From the top down, so that no source is overwritten before it has moved: with Count 3 and n 2,
  // 3 goes to 4 and 2 to 3. The Count check keeps i + 1 within kCapacity.
  for (int i = Count; i >= n; --i) Sources[i + 1] = std::move(Sources[i]);
  ClearSource(Sources[n]);
  ++Count;
  // A number of 0 means no source and stays 0, as n is at least 1.
  for (int* number : {&CurrentSource, &ChosenSource})
    if (*number >= n) ++*number;
}

void TMasterFiles::DeleteSource(int n) {
  if (n < 1 || n > Count) return;
  // From n upwards, the other way round from InsertSource: with Count 4 and n 2, 3 goes to 2 and 4
  // to 3, then slot 4 is cleared.
  for (int i = n; i < Count; ++i) Sources[i] = std::move(Sources[i + 1]);
  ClearSource(Sources[Count]);
  --Count;
  for (int* number : {&CurrentSource, &ChosenSource}) {
    if (*number == n)
      *number = 0;
    else if (*number > n)
      --*number;
  }
}

void TMasterFiles::SwapSources(int& a, int b) {
  if (a < 1 || a > Count || b < 1 || b > Count) return;
  std::swap(Sources[a], Sources[b]);
  for (int* number : {&CurrentSource, &ChosenSource}) {
    if (*number == a)
      *number = b;
    else if (*number == b)
      *number = a;
  }
  a = b;
}

void TMasterFiles::SortSources(int& p) {
  if (SortOrder != 'A') return;
  for (int i = 1; i < Count; ++i) {
    // After the pass for i the lowest remaining name stands at i. C, A, B becomes B, A, C with j
    // at 3, then A, B, C with j at 2.
    for (int j = Count; j > i; --j) {
      if (CompareText(Sources[i].Name, Sources[j].Name) <= 0) continue;
      if (p == i)
        p = j;
      else if (p == j)
        p = i;
      // SwapSources overwrites its first argument, so it gets a copy; i itself would jump to j and
      // upset both loops.
      int first = i;
      SwapSources(first, j);
    }
  }
}

}  // namespace tw
