/*
 * Adds the download list's missing names to the Companies files of their letters. Build sorts the
 * entries into letters and takes one letter after another; for each, BuildLetter first gathers the
 * names and codes its files hold, then walks the entries and appends those not held to a single
 * work file, which Open and Close move through the numbers. The loaded file is used in memory in
 * place of its copy on disc, both when gathering and when adding. Counts, files written and the
 * reason of a stop collect in the one result passed down.
 */
#include "download/SeriesBuilder.h"

#include <memory>
#include <set>

#include "base/DiscStamp.h"
#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/CompaniesFileReading.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "data/PriceDecimals.h"
#include "download/LoadedCompanies.h"
#include "settings/OptDownload.h"
#include "settings/OptOperation.h"

namespace tw {

namespace {

using THeldTexts = std::set<std::string, TextLess>;

// An entry as a file would store it, names and codes cut to their fields;
// the code without the blanks of a fixed column, as a file holds a code.
TDatePricesName AsStored(const TSeriesEntry& entry) {
  // Cut before any comparison, because the files hold the cut texts: a longer name would otherwise
  // not match its stored form and would be added again on the next build. Two entries that differ
  // only past kNameChars count as one name, and the second is left out.
  TDatePricesName record;
  record.Name = entry.Name.substr(0, kNameChars);
  record.Code = CodeKey(entry.Code).substr(0, kNameCodeChars);
  return record;
}

}  // namespace

// The names and codes a letter's series holds.
struct TSeriesBuilder::THeld {
  THeldTexts names;
  THeldTexts codes;

  // A blank code is not kept, so entries without a code are not taken for one another when codes
  // are compared.
  void Add(const TDatePricesName& record) {
    names.insert(record.Name);
    if (const std::string_view code = CodeKey(record.Code); !code.empty())
      codes.insert(std::string(code));
  }
  bool Holds(const TDatePricesName& entry, bool byCode) const {
    return names.count(entry.Name) > 0 || (byCode && codes.count(CodeKey(entry.Code)) > 0);
  }
};

struct TSeriesBuilder::TNumbered {
  int k;  // from 1, in the list's order
  // Points into the caller's vector, which has to stay unchanged while Build runs.
  const TSeriesEntry* entry;
};

// The one file of a letter that names go into now.
class TSeriesBuilder::TWorkFile {
 public:
  int Number = 0;  // 0 while none is open
  std::filesystem::path Path;
  TDataFileHeader Header;
  TDiscStamp Disc;  // the file as it was before it was read
  // On the heap, so that Table stays valid when Close moves the work file; null for the loaded
  // file, whose table is borrowed from TLoadedCompanies.
  std::unique_ptr<TDatePrices> Own;
  TDatePrices* Table = nullptr;
  bool Loaded = false;       // the user's loaded file
  bool UserChanges = false;  // the loaded file had changes of the user's
  bool Changed = false;

  bool IsOpen(int number) const { return Number == number; }
};

TSeriesBuilder::TSeriesBuilder(TCompaniesSeries series, TLoadedCompanies& loaded,
                               TSeriesBuildProgress& progress)
    : series_(std::move(series)), loaded_(loaded), progress_(progress) {}

std::vector<TSeriesEntry> TSeriesBuilder::EntriesOf(TDownloadList& list) {
  std::vector<TSeriesEntry> entries;
  const int count = list.Count();
  entries.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) entries.push_back({list.CodeAt(n), list.NameAt(n)});
  return entries;
}

TSeriesBuildResult TSeriesBuilder::Build(const std::vector<TSeriesEntry>& entries,
                                         TPriceDataList& prices) {
  TSeriesBuildResult result;
  // Each letter takes its entries wherever they sort, so a name beginning
  // with "~" reaches the '#' series as one beginning with a digit does.
  std::vector<std::vector<TNumbered>> letters(TCompaniesSeries::kLetterCount);
  // Entries with a blank name are passed over but keep their place in the count: if the first is
  // blank, the second still has k = 2.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!TrimSpaces(entries[i].Name).empty())
      letters[TCompaniesSeries::LetterOfName(entries[i].Name)].push_back(
          {static_cast<int>(i) + 1, &entries[i]});
  const int count = static_cast<int>(entries.size());
  for (int letter = 0; letter < TCompaniesSeries::kLetterCount; ++letter) {
    if (letters[letter].empty()) continue;
    if (!BuildLetter(letter, letters[letter], count, prices, result) || result.Cancelled) break;
  }
  return result;
}

bool TSeriesBuilder::BuildLetter(int letter, const std::vector<TNumbered>& entries, int count,
                                 TPriceDataList& prices, TSeriesBuildResult& result) {
  progress_.ShowNameLine("Searching for new names");
  THeld held;
  if (!CollectHeld(letter, held, result)) return false;
  const bool byCode = MiscDown.UpdateByCode;
  TWorkFile work;
  int number = 1;
  int walked = 0;
  for (const TNumbered& numbered : entries) {
    if (progress_.Cancelled()) {
      // Names added before the cancel are still written, by the Close after the loop.
      result.Cancelled = true;
      break;
    }
    if (++walked % 10 == 0) progress_.ShowEntry(numbered.k, count);
    const TDatePricesName entry = AsStored(*numbered.entry);
    if (held.Holds(entry, byCode)) continue;
    // Moves on until the open file has room. At the start nothing is open, so file 1 is opened; if
    // it holds 495 names, number goes to 2, and the next turn closes file 1, writing it if names
    // went in, and opens file 2. The number only rises within a letter, so a file found full is
    // not looked at again.
    while (number <= TCompaniesSeries::kLastNumber &&
           !(work.IsOpen(number) && work.Table->NameCount < kFullAt)) {
      if (work.IsOpen(number))
        ++number;
      else if (!Close(work, result) || !Open(letter, number, work, result))
        return false;
    }
    // File 98 was full: number stays at 99, so each later entry that is not held is counted here
    // too, while file 98 stays open until the last Close.
    if (number > TCompaniesSeries::kLastNumber) {
      ++result.NoRoom;
      continue;
    }
    const double price = prices.PriceOfCodeOrName(entry.Name, entry.Code);
    AppendSeriesName(*work.Table, entry.Name, entry.Code, FirstPriceExponent(price));
    work.Changed = true;
    // Makes a second entry of the same name, later in the list, count as held.
    held.Add(entry);
    ++result.NamesAdded;
  }
  return Close(work, result);
}

bool TSeriesBuilder::CollectHeld(int letter, THeld& held, TSeriesBuildResult& result) {
  auto image = std::make_unique<TDatePrices>();
  for (int number : series_.ExistingNumbers(letter)) {
    const std::filesystem::path path = series_.PathOf(letter, number);
    const TDatePrices* table = image.get();
    // The table in memory may hold names that are not on disc yet; reading the file would miss
    // them.
    if (loaded_.Is(path)) {
      table = &loaded_.Table();
    } else if (TStatus read = ReadCompaniesFileImage(path, *image); !read.ok()) {
      return CannotOpen(path, std::move(read), result);
    }
    for (int n = 1; n <= table->NameCount; ++n) held.Add(table->Names[n]);
  }
  return true;
}

bool TSeriesBuilder::Open(int letter, int number, TWorkFile& work, TSeriesBuildResult& result) {
  work = TWorkFile();
  work.Number = number;
  work.Path = series_.PathOf(letter, number);
  progress_.ShowFile(series_.FileName(letter, number));
  if (loaded_.Is(work.Path)) {
    work.Loaded = true;
    // Asked before any name is added, so that the build's own additions do not count as the user's
    // changes.
    work.UserChanges = loaded_.Modified();
    work.Table = &loaded_.Table();
    return true;
  }
  work.Own = std::make_unique<TDatePrices>();
  work.Table = work.Own.get();
  if (!Files().Exists(work.Path)) {
    work.Header.Description = TCompaniesSeries::Description(letter, false);
    return true;
  }
  // Stamped before it is read, so that any change since shows at the write.
  TStatus read = ReadDiscStamp(work.Path, work.Disc);
  if (read.ok()) read = ReadCompaniesFileImage(work.Path, *work.Own, &work.Header);
  if (!read.ok()) return CannotOpen(work.Path, std::move(read), result);
  return true;
}

bool TSeriesBuilder::Close(TWorkFile& work, TSeriesBuildResult& result) {
  const bool changed = work.Number != 0 && work.Changed;
  // Emptied whichever way this returns, so a second Close finds nothing open and writes nothing
  // twice.
  TWorkFile done = std::exchange(work, TWorkFile());
  if (!changed) return true;
  TStatus saved;
  if (done.Loaded) {
    SortNamesOf(*done.Table);
    loaded_.Changed();
    if (done.UserChanges) {
      result.LoadedLeftUnsaved = true;
      return true;
    }
    saved = loaded_.Save();
  } else {
    saved = WriteSeriesFile(done.Path, done.Header, *done.Table, MiscOper.Backup, done.Disc);
  }
  if (saved.ok()) {
    result.FilesWritten.push_back(done.Path.filename().string());
    return true;
  }
  TaskMsgDlg("Cannot Save File",
             "Cannot save Companies file " + done.Path.string() + "\r\r" + saved.Sentence() +
                 "\r\rThe build has stopped; the files saved before stay as they are.",
             true, MsgKind::Warning, mbOK);
  result.Failure = std::move(saved);
  return false;
}

bool TSeriesBuilder::CannotOpen(const std::filesystem::path& path, TStatus why,
                                TSeriesBuildResult& result) {
  TaskMsgDlg("Cannot Open File",
             "Cannot open Companies file " + path.string() + "\r\r" + why.Sentence() +
                 "\r\rThe build has stopped; the files saved before stay as they are.",
             true, MsgKind::Warning, mbOK);
  result.Failure = std::move(why);
  return false;
}

}  // namespace tw
