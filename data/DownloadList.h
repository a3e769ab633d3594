#pragma once
// The download list of one price data source: a file of fixed 83-byte
// records (record 0 the header, records 1..LastRecord the entries, at most
// 6,000) kept on disc and read and written one record at a time while it is
// open (only the reorderings below take it whole, at most half a megabyte).
// The program keeps one instance for the selected data source
// (TSelectedList), with the price list that the updates and look-ups read;
// each download-list window owns another for its source.
//
// The header keeps the list date (a date text, "???????" when none) in its
// code field, the sort mode in the first character of its name field ('A'
// by name, 'F' by code then name, anything else manual) and the sorted flag
// in its price field.
//
// The main window's busy lamp is lit while a list file is open. A list that
// cannot be opened or created shows "Cannot Open List" with the reason
// (once, until it opens again or another file is chosen; never during idle
// processing) and every record operation then does nothing: reads give a
// cleared record, look-ups -1 or empty texts. Entries past 6,000 are never
// added.
//
// The operations that reorder the entries (insert, delete, exchange, the
// move to the sorted place and the sort) write the whole new list through
// the safe writer, so the file holds the old list or the new one at every
// instant: a failure, or the program stopped at any point, never loses or
// doubles an entry. A failure is returned and leaves the file's bytes as
// they were.
//
// Other runs of the program may write the same list at any time (an
// unattended update taking a day, say). Every write of records in place,
// and every reordering, holds the list's lock (TDownloadListFile::Lock)
// from the reading of what it changes to the writing, so none writes over
// what another wrote meanwhile.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/DownloadListFile.h"
#include "data/DownloadListRecord.h"
#include "data/DownloadListSortGauge.h"
#include "data/ListEntryEdit.h"

namespace tw {

class TPriceDataList;

constexpr int DownloadListCapacity = 6000;

// How a day went into the list (TDownloadList::TakeDay).
struct TDayTaken {
  // The later date another run had given the list, which it kept with its
  // prices; empty when the list took the day.
  std::string Kept;
  // The list took the day into the very entries it was read from, each
  // with its code and name in its place and no other: what the day's
  // entries make is what the list holds.
  bool AsRead = false;
};

// A list that was never given a date.
inline constexpr std::string_view NoListDate = "???????";

class TDownloadList {
 public:
  // Selects data source n (1..5) of MasterFiles and opens its list;
  // nothing for n outside 1..5 or the source already selected. Whoever
  // keeps a price list of the entries loads it (LoadPriceDataList).
  void SelectSource(int n);
  // Closes the file and binds the list to source n's file in the source's
  // folder (created when missing). A list file installed with the program
  // is copied there when the source has none yet. The temporaries that a
  // reordering stopped part-way left beside the list are removed (only one
  // that cannot be is told of). Then opens it.
  void SetFileName(int n);
  // Opens the list file (creating it with an empty header when it is
  // missing or holds no record); true at once when it is open. False,
  // with a message, when it cannot be.
  bool Open();
  void Close();
  // Closes the file and selects no source, so that the next SelectSource
  // binds the list to its source's folder afresh.
  void Deselect();

  int Source() const { return source_; }
  bool Selected() const { return source_ > 0; }
  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& ListFileName() const { return listFileName_; }
  int LastRecord() const { return lastRecord_; }
  int CurrentRecord() const { return currentRecord_; }
  const TDownloadRec& Buffer() const { return buffer_; }

  // Buffer := record n (a cleared record when n is outside 0..LastRecord);
  // CurrentRecord := n.
  void ReadRecord(int n);
  // Writes Buffer as record n when n is in 0..LastRecord.
  void WriteRecord(int n);
  void GetRecord(int n, TDownloadRec& record);
  void PutRecord(int n, const TDownloadRec& record);
  // Entries first..last read in one go, for a loop over many entries;
  // empty unless 1 <= first <= last <= LastRecord and they could be read.
  std::vector<TDownloadRec> GetRecords(int first, int last);
  // Appends the record (a cleared one by default) while the list holds
  // fewer than 6,000 entries; LastRecord and CurrentRecord become its
  // number.
  void AppendRecord(const TDownloadRec& record = {});
  // The number of entries; 0 when no source is selected.
  int Count();

  std::string GetListDate();
  void SetListDate(std::string_view date);
  bool IsSorted();
  void SetSorted(bool sorted);
  // 'A', 'F' or 'M'.
  char GetSortMode();
  void SetSortMode(char mode);

  // Fields of entry n; empty or 0 outside the list.
  std::string CodeAt(int n);
  std::string NameAt(int n);
  double GetPrice(int n);
  double GetOpen(int n);
  double GetHigh(int n);
  double GetLow(int n);
  double GetVolume(int n);
  // Each reads entry n, changes one field (texts cut to 16 or 24
  // characters) and writes it back.
  void SetCode(int n, std::string_view code);
  void SetName(int n, std::string_view name);
  void SetPrice(int n, double value);
  void SetOpen(int n, double value);
  void SetHigh(int n, double value);
  void SetLow(int n, double value);
  void SetVolume(int n, double value);

  static void ClearRecord(TDownloadRec& record) { ClearDownloadRecord(record); }

  // For 1 <= n <= LastRecord + 1 while fewer than 6,000 entries are held:
  // puts the record (a cleared one by default) at n, entries n onwards
  // moving up by one. Refused otherwise.
  TStatus InsertRecord(int n, const TDownloadRec& record = {});
  // Deletes the entry with the code, without regard to case: entry n while
  // it has it, else the first that has it (another run may have moved it).
  // Later entries move down by one and the file loses its last record.
  // Refused when no entry has the code. CurrentRecord := -1.
  TStatus DeleteRecord(int n, std::string_view code);
  // Every entry doomed says so goes, the others keeping their order, in
  // one write of the whole list. CurrentRecord := -1.
  TStatus DeleteRecordsIf(const std::function<bool(const TDownloadRec&)>& doomed);
  // The same, the list as it was becoming its backup (BackupFileName) when
  // any entry goes, so that a purge can be put back.
  TStatus PurgeRecordsIf(const std::function<bool(const TDownloadRec&)>& doomed);
  // The list file's backup: its name with the backup extension data files'
  // backups have ("prices.msx"); empty while no list file is named.
  std::string BackupFileName() const;
  // Swaps entries n and m (both in 1..LastRecord); n := m once swapped.
  TStatus ExchangeRecords(int& n, int m);

  // The entry with that code or name, without regard to case: a binary
  // search while the list is sorted by that key, else a scan; -1 when none
  // or when the text is empty or "-". Codes match, sort and are given (by
  // CodeOfName) without the blanks a fixed column fills them with
  // (CodeKey); an entry keeps them as read.
  int IndexOfCode(std::string_view code);
  int IndexOfName(std::string_view name);
  std::string CodeOfName(std::string_view name);
  std::string NameOfCode(std::string_view code);
  // Binary searches over entries 1..LastRecord: n becomes the first entry
  // with the text, or the place where it would go.
  bool FindByCode(std::string_view code, int& n);
  bool FindByName(std::string_view name, int& n);
  // The exact code first; else the first code beginning with the text from
  // entry n to the end, then from entry 1. n := the entry, -1 when none.
  bool FindCodePrefix(std::string_view text, int& n);
  // The entry with the record's code, searched round from the current
  // record; CurrentRecord := it; -1 when none.
  int FindRecord(const TDownloadRec& record);

  // Writes what the user made of an entry onto the entry as the list holds
  // it now (ListEntryEdit.h): entry n while it still has the code the user
  // saw (without regard to case), else the first entry that has it.
  // Nothing is written when a field clashes or no entry has the code.
  TListEntryWrite WriteEdit(int n, const TListEntryEdit& edit);

  // In a list sorted by name ('A') or code ('F'), moves entry n to the place
  // that keeps the list in that order; nothing for a manual list.
  TStatus MoveToSortedPlace(int n);
  // Sorts the entries by the sort mode ('A' name then code, 'F' code then
  // name) and marks the list sorted; current follows its entry (1 when it
  // is gone). Manual lists are left alone. A failure leaves the list as it
  // was, unsorted.
  TStatus Sort(int& current, TDownloadListSortGauge* gauge = nullptr);

  // Fills target with every entry, sorted by code when prices are matched
  // by code, else by name, and closes the file.
  void LoadPriceDataList(TPriceDataList& target);
  // The same from entries held apart from the file.
  static void FillPriceDataList(std::span<const TDownloadRec> entries, TPriceDataList& target);
  // LoadPriceDataList once the list took a day, with what FillPriceDataList
  // made of its entries: target takes that instead of a reading of the
  // file that now holds them.
  void TakePriceDataList(TPriceDataList&& prices, TPriceDataList& target);

  // The list takes a day: the date and the day's values (kListValues) of
  // its entries, in one write through the safe writer, so the file holds
  // the day before or this one at every instant; a failure leaves the file
  // as it was. entries are the list's entries as the day was read into
  // them; their values go onto the entries as the list holds them now,
  // matched by code (the day's j-th entry with a code onto the list's j-th
  // entry with it, codes compared as SameCode compares them), so every
  // other field another writer changed meanwhile stays, an entry added
  // meanwhile keeps what it holds and one taken out is passed over.
  // found is the list's date as the run taking the day found it, or last
  // left it: a list that another run has since moved on to a date later
  // than the day's is left as it is, its date and its prices, and
  // taken.Kept says so. The date is checked and the day written under the
  // lock that every run's write of the list takes, so no other run's day
  // can come between.
  TStatus TakeDay(std::string_view date, std::span<const TDownloadRec> entries,
                  std::string_view found, TDayTaken& taken);
  // The values of the day's entries numbered in which (from 0) written in
  // place onto the entries as the list holds them under its lock, matched
  // by code as TakeDay matches them; entries are every entry of the list as
  // the day was read into it. Only while the list is still at date, checked
  // under the lock: a list that another run has given another date (and
  // that day's prices) meanwhile is left as it is, and the answer is
  // ChangedOnDisc. A failed write may leave some of them written.
  TStatus PutDayValues(std::string_view date, std::span<const TDownloadRec> entries,
                       std::span<const int> which);
  // The list's date becomes to while it is still from, checked under the
  // lock; ChangedOnDisc, and nothing written, when another run has given it
  // another date meanwhile.
  TStatus MoveListDate(std::string_view from, std::string_view to);

 private:
  // Every record of the file, the header first.
  using TRecords = std::vector<TDownloadRecordBytes>;

  // 'A', 'F' or 'M' as the header gives it.
  static char SortModeOf(const TDownloadRec& header);
  // The list's date as the header gives it, and the header given a date.
  static std::string DateOf(const TDownloadRec& header);
  static void SetDateOf(TDownloadRec& header, std::string_view date);

  // Opens the list file, giving a file known to hold no whole record its
  // header; the failure when it cannot.
  TStatus OpenFile();
  // Open's answer with its reason.
  TStatus OpenList();
  void ReportOpenFailure(const TStatus& status);
  // Whole records in the file, kept in step with other instances that may
  // have changed or replaced the same file.
  TStatus Refresh();
  bool ReadBytes(int n, TDownloadRecordBytes& bytes);
  TDownloadRec Fetch(int n);
  // Entry n of a list already open, for loops that opened it once.
  TDownloadRec Peek(int n) const;
  // Reads every record of the open list and lets change reorder them; when
  // it says they changed, writes the whole list back, the old list
  // becoming the backup when one is named, and only while the file is
  // still the one expected when that is known. CurrentRecord := -1.
  TStatus Rewrite(const std::function<bool(TRecords&)>& change, const std::string& backup = {},
                  const TDiscStamp& expected = {});
  TStatus DeleteIf(const std::function<bool(const TDownloadRec&)>& doomed,
                   const std::string& backup);
  void Store(int n, const TDownloadRec& record);
  // Runs write on the open list holding the list's lock, once the list
  // follows the file locked (another run may have put a new list in
  // place); the lock's failure, or write's.
  TStatus Locked(const std::function<TStatus()>& write);
  // Under the lock: the header, or ChangedOnDisc while the list's date is
  // not date.
  TStatus StillAtDate(std::string_view date, TDownloadRec& header);
  // PutDayValues when each entry written is still in its place, put then;
  // under the lock.
  TStatus PutInTheirPlaces(std::span<const TDownloadRec> entries, std::span<const int> which,
                           bool& put);
  // Of records, records[i] being record first + i, those written.
  TStatus WriteRecordsAt(const TRecords& records, int first, std::vector<int> written);
  // Record n read, changed and written back under the lock.
  TStatus ChangeRecord(int n, const std::function<void(TDownloadRec&)>& change);
  // The entry with the code in the open list, without regard to case: n
  // while it has it, else the first that has it; -1 when none.
  int EntryWithCode(int n, std::string_view code) const;
  // Rewrite under the list's lock, for the operations that reorder the
  // entries: refused when the list no longer holds the entries the caller
  // checked its places against (another run added or took out some
  // meanwhile). CurrentRecord := -1.
  TStatus Reorder(const std::function<bool(TRecords&)>& change, const std::string& backup = {});
  bool InList(int n) const { return n >= 1 && n <= lastRecord_; }
  bool IsSortedBy(char mode);
  bool FindBy(char mode, std::string_view text, int& n);
  int IndexBy(char mode, std::string_view text);
  void SetValue(int n, double TDownloadRec::*field, double value);
  double GetValue(int n, double TDownloadRec::*field);

  TDownloadListFile file_;
  std::string listFileName_;
  TDownloadRec buffer_;
  int currentRecord_ = -1;
  int lastRecord_ = 0;
  int source_ = -1;
  bool openFailureShown_ = false;
};

}  // namespace tw
