#pragma once
// The in-memory price history of one Companies file: up to 500 names by up
// to 780 trading dates, every value a packed two-character code.
//
// Record 0 of Names is a scratch record that readers of other files use as
// their read buffer; records 1..NameCount are the file's names and records
// beyond NameCount are kept cleared. Date slots 1..DateCount hold strictly
// ascending dates; later slots hold the empty code. Because the packing is
// big-endian and monotonic, dates are compared as two-byte codes.
//
// Series numbers: 1 open, 2 close, 3 high, 4 low, 5 volume. Only closing
// prices are stored. Every read addresses the closing prices and the series
// number only chooses the scale (5 the volume scale, the others the price
// scale); writes of any series but 2 change nothing.
//
// Nothing here raises: record numbers and slots out of range read as 0 or
// empty and make writes do nothing.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DatePricesName.h"
#include "data/DatePricesRows.h"

namespace tw {

class TDateColumnBatch;

constexpr int kMaxNames = 500;
constexpr int kSeriesOpen = 1;
constexpr int kSeriesClose = 2;
constexpr int kSeriesVolume = 5;
// The largest code that a value may take; the packing itself reaches 64,008.
constexpr double kLargestValueCode = 64000;

class TDatePrices {
 public:
  TDatePrices() { Clear(); }

  // No names, no dates, both order tables the identity, SortLetter 'M'.
  void Clear();
  // As Clear, for a reader that then writes every field of names 1..names
  // and every slot of the date row: those keep their bytes until it does,
  // and NameCount becomes names (at most kMaxNames). Only the names beyond
  // them are cleared, so a table used again is not cleared twice over.
  void ClearForReader(int names);

  // --- Slots and values (k a series number, n a record, s a date slot).
  // Sets CurrentRow and CurrentPos to the row and position of slot s.
  void MapSlot(int s);
  std::string_view DateCodeAt(int s) const { return DateRow.CodeAt(s); }
  // The day serial at slot s of a date row.
  static double DateOfSlotInRow(const TDatePricesRows& row, int s);
  std::string_view ValueCodeAt(int k, int n, int s) const;
  static std::string_view ValueCodeInRecord(int k, const TDatePricesName& record, int s);
  // 0 unless 0 <= n <= NameCount and 1 <= s <= DateCount.
  double ValueAt(int k, int n, int s) const;
  // Stores x at slot s of a closing series (see CheckRange) and gives back
  // the value as stored; an out-of-range x leaves the stored value and
  // gives it back.
  void SetValue(int k, int n, double& x, int s);
  // Whether x fits the scale of series k of record n. When it does not and
  // allowLower is set, an x below 1.5 times the maximum (10 times for
  // volumes) lowers the exponent by one, rescaling the stored prices.
  // showMessage warns about a value that still does not fit.
  bool CheckRange(int k, int n, bool allowLower, bool showMessage, double x);
  // Lowers the price exponent of record n as many steps as closing price x
  // needs (never below the lowest), rescaling the stored prices; true when
  // x then fits. For a value the program works out itself, such as a
  // Portfolio's total, which may outgrow its scale many times at once.
  bool LowerExponentToFit(int n, double x);
  // --- Storing prices, by the one rule of every path that stores them (a
  // download, an import or copy, a price typed in). A name keeps every
  // decimal its prices carry, as far as it can hold them at their size
  // (PriceDecimals.h); a price replaced at its own date is going, so it
  // never limits the decimals. A price too large for the name's range
  // makes the name coarser, which rounds the prices it holds: the plans
  // below tell that beforehand, so that a caller can ask or tell.
  //
  // What storing one price comes to. Rounded: stored, but the name could
  // not hold every decimal of x, or of its other prices when x made it
  // coarser.
  enum class TPriceStore { Stored, Rounded, NoPrice, TooLarge };
  struct TStorePlan {
    TPriceStore Outcome = TPriceStore::NoPrice;
    // The name's exponent once the price is stored.
    int32_t Exponent = 0;
    // A price the name holds at another date that the store rounds, as
    // held; 0 when it rounds none.
    double HeldRounded = 0;
    // How many prices the store rounds: each one held that the coarser
    // exponent changes, and x itself when kept with fewer decimals.
    int Rounded = 0;
  };
  // What StoreKeepingDecimals(n, x, s) would do, changing nothing. A name
  // holding no other price takes the exponent of its first price; one
  // holding prices the finer exponent x needs, as far as its other prices
  // still fit, and one step coarser when x is above that range by less
  // than half (as SetValue lowers it). NoPrice when x is no step at all of
  // the exponent it would take, TooLarge when it fits none it may take.
  TStorePlan PlanStoreKeepingDecimals(int n, double x, int s) const;
  // Stores closing price x of record n at slot s as planned, and gives the
  // plan; NoPrice and TooLarge change nothing.
  TStorePlan StoreKeepingDecimals(int n, double x, int s);
  // A price of a run (a price history or a copy) and the slot it goes to.
  struct TSlotPrice {
    int Slot = 0;
    double Price = 0;
  };
  // What storing a run into record n would round besides the run's own
  // prices, so that a caller can ask first. A name holding prices keeps
  // its range for them; a name taking its first prices has no range yet,
  // so the one most of the run needs stands for it: a few far larger
  // prices (a price typed in the wrong unit) would otherwise round every
  // other price of the run without a word. A slot out of use stands for a
  // date the table does not hold yet.
  struct TRunRounding {
    // The positions in the run of the prices that fit only a coarser
    // range; none when storing them rounds no other price.
    std::vector<std::size_t> Coarsening;
    // The position of the largest of them.
    std::size_t Largest = 0;
    // The range without them, and the one that holds them.
    int32_t From = 0;
    int32_t To = 0;
    // A price kept at From that To rounds, as kept at From.
    double Rounded = 0;
  };
  TRunRounding PlanRunRounding(int n, std::span<const TSlotPrice> prices) const;
  // Stores a run of prices into record n, each replacing what its slot
  // holds. The name is made finer as far as the prices' decimals need and
  // the prices it keeps allow, then coarser as far as the largest needs; a
  // name that keeps no price takes the exponent of a first history. Prices
  // of 0 or less, beyond the widest range or at a slot out of use are
  // passed over. How many were stored, and how many of them the name's
  // exponent rounded.
  struct TRunStored {
    int Stored = 0;
    int Rounded = 0;
  };
  TRunStored StorePrices(int n, std::span<const TSlotPrice> prices);
  // The first price record n holds, at a slot other than skipped, that
  // the exponent, coarser than the name's, would round, as held; 0 when
  // it would round none.
  double HeldPriceRoundedAt(int n, int32_t exponent, int skipped) const;
  // The largest value of an exponent as shown to the user ("6,400" for 1);
  // other exponents leave text as it is.
  static void MaximumText(int exponent, std::string& text);
  void PutDateCode(int s, std::string_view code) { DateRow.PutCode(s, code); }
  void PutValueCode(int k, int n, std::string_view code, int s);
  // Rescales the stored prices of record n from one exponent to another
  // (the caller stores the new exponent). A rise that would push a price
  // past the packing is refused with false and changes nothing; a fall
  // keeps every non-zero price at code 1 or more.
  bool RescalePrices(int n, int oldExponent, int newExponent);
  // A change of range the user asked for and was warned of: each packed
  // price is scaled and rounded half up, and one the new range cannot hold
  // (ReencodeLoss) becomes 0. Unlike RescalePrices it never refuses.
  void ReencodePrices(int n, int oldExponent, int newExponent);
  // The prices of the first dateCount slots that such a re-encode turns
  // to 0: too large when the scaled code is above the largest code, too
  // small when a non-zero code falls below half the smallest step.
  struct TReencodeLoss {
    int TooLarge = 0;
    int TooSmall = 0;
  };
  static TReencodeLoss ReencodeLoss(const TDatePricesRows& prices, int dateCount, int oldExponent,
                                    int newExponent);

  // --- Date columns.
  // The slot holding the date, 0 when absent or the text is no date.
  int SlotOfDate(const std::string& dateText) const;
  // slot := the column of the date, adding one when it is absent. With 780
  // dates held the oldest column goes first; a date older than all of them
  // is refused with slot 0.
  void DateFindOrAdd(const std::string& dateText, int& slot);
  // Gives column slot a new date and moves it to its sorted place; slot :=
  // that place. A date that another column holds changes nothing and gives
  // that column; a slot beyond DateCount adds the date.
  void ChangeSlotDate(const std::string& dateText, int& slot);
  // Removes column s (1..DateCount) from the dates and from every name.
  void DeleteDate(int s);
  // Cuts DateCount back to the leading slots that hold a date: a damaged
  // count must not make empty slots count as dates.
  void TrimDateCount() { DateCount = DatedSlots(DateRow, DateCount); }
  // How many of the first `count` slots of a date row hold a date before
  // the first that holds none.
  static int DatedSlots(const TDatePricesRows& dateRow, int count);
  // The date moved by d days; d = -31 is one month back, d = 31 one month
  // on. An empty text gives today; any other text that is no date gives empty.
  static std::string ShiftDate(const std::string& dateText, int d);
  // The date of slot s moved by d days, or one month on when d is 31; empty
  // unless 1 <= s <= DateCount.
  std::string ShiftedDateOfSlot(int s, int d) const;
  // One calendar month earlier or later with the day cut to 28.
  static std::string MonthBack(const std::string& dateText);
  static std::string MonthOn(const std::string& dateText);

  // --- Name records and their order tables.
  static void ClearName(TDatePricesName& record);
  static void ClearRow(TDatePricesRows& row) { row.Clear(); }
  // Appends a cleared record and lists it at position of both order tables.
  void InsertNameRecord(int position);
  // Removes record n and its entries in the order tables.
  void DeleteNameRecord(int n);
  // Rebuilds order table t: table 1 by name, table 2 by SortLetter ('A'
  // name, 'C' code; other letters leave it). position, when it names an
  // entry, follows that record to its new place.
  void SortNameOrder(int t, int& position);
  // Swaps entries i and j of table t when both lie in 1..NameCount; i := j.
  void ExchangeOrder(int t, int& i, int j);
  // Takes the entries of order table t as a file stored them: those that
  // name a record are kept in their order, as many as there are records;
  // others are dropped and the records left out follow in record order.
  // True when the stored entries listed each record once and nothing else.
  bool TakeOrder(int t, std::span<const long long> stored);

  uint8_t CurrentRow = 0;
  uint8_t CurrentPos = 0;
  TDatePricesRows DateRow;
  std::array<TDatePricesName, kMaxNames + 1> Names;
  int32_t NameCount = 0;
  int32_t DateCount = 0;
  // Order[1] alphabetical (name lists and pickers), Order[2] the display
  // order of the prices and names windows; entries 1..NameCount, and entry
  // NameCount + 1 holds NameCount + 1.
  std::array<std::array<int32_t, kMaxNames + 2>, 3> Order{};
  char SortLetter = 'M';
  char PrevSortLetter = 0;
  char LastSortLetter = 0;
  bool Reversed = false;
  bool PrevReversed = false;

 private:
  friend class TDateColumnBatch;

  bool IsRecord(int n) const { return n >= 1 && n <= NameCount; }
  // Whether record n has a price at a used slot other than s.
  bool HoldsPriceBesides(int n, int s) const;
  // The prices record n holds, at slots other than skipped, that the
  // exponent, coarser than the name's, would round: the first as held,
  // and how many (all of them, or up to the first).
  struct THeldRounded {
    double First = 0;
    int Count = 0;
  };
  THeldRounded HeldRoundedAt(int n, int32_t exponent, int skipped, bool all) const;
  // PlanRunRounding for a name holding prices.
  TRunRounding RoundingHeld(int n, std::span<const TSlotPrice> prices) const;
  // The finest exponent up to wanted to which record n's stored prices,
  // but the one at slot skipped, can be rescaled; its own when none is
  // finer.
  int32_t FinestExponentHeld(int n, int32_t wanted, int skipped) const;
  // Rescales record n's prices to the exponent and takes it.
  void TakeExponent(int n, int32_t exponent);
  bool IsUsedSlot(int s) const { return s >= 1 && s <= DateCount; }
  // The first used slot whose date is not before code; DateCount + 1 when
  // every date is earlier.
  int FirstSlotNotBefore(std::string_view code) const;
  // Inserts a new date column at p (DateCount < 780).
  void InsertDateColumn(int p, std::string_view code);
  void MoveDateColumn(int from, int to);
  void AddDate(std::string_view code, int p, int& slot);
  double ScaleOf(int k, const TDatePricesName& record) const;
  // The prices of every name but the batch's own follow the date columns
  // at the batch's end (DateColumnBatch.h).
  TDateColumnBatch* columnBatch_ = nullptr;
};

}  // namespace tw
