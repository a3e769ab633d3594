/*
 * Decides whether to offer a names or a price download, puts the question through the UI port and,
 * after a Yes with a usable connection, shows the download list before running its command. What
 * the user last answered is kept in MiscDown and MiscOper, and a change there sets a flag on
 * SetupFile. Both prompts share the source check, the confirmation and the connection step.
 */
#include "services/DownloadPrompts.h"

#include <array>

#include "base/Clock.h"
#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/MenuPaths.h"
#include "base/UiPort.h"
#include "services/Controllers.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

constexpr int kLongestPeriodCode = 8;
constexpr int kInternetOptionsPage = 1;

// Indexed directly by the period code, so the order matters: code 3 gives 14 days. Entry 0 is a
// filler that keeps the codes starting at 1. A new period also needs kLongestPeriodCode raised.
constexpr std::array<TNamesPeriod, kLongestPeriodCode + 1> kPeriods = {{
    {0, ""},
    {1, "1 day"},
    {7, "1 week"},
    {14, "2 weeks"},
    {30, "1 month"},
    {60, "2 months"},
    {90, "3 months"},
    {180, "6 months"},
    {365, "1 year"},
}};

// The current source when it is one the program downloads from itself.
const TMasterFile* DownloadingSource() {
  // Sources are numbered from 1, so Count itself is a valid index and 0 yields null.
  const int n = MasterFiles.CurrentSource;
  if (n < 1 || n > MasterFiles.Count) return nullptr;
  const TMasterFile& source = MasterFiles.Sources[n];
  return source.Method == dmInternet || source.Method == dmZedeRada ? &source : nullptr;
}

// An empty or unreadable date counts as long past.
double SerialOrZero(const std::string& dateText) { return DateTextToSerial(dateText); }

// Unless the user never dials: a missing dial-up entry is offered to be
// completed in the options; the answer stays Yes only when it then exists.
bool ConnectionReady(TDownController& down) {
  if (ActiveConnection.NeverDial || down.DialupEntryExists()) return true;
  if (!down.AskConnectionSettings()) return false;
  down.ShowDownloadOptions(kInternetOptionsPage);
  // Asked again because the user may leave the options without completing the entry.
  return down.DialupEntryExists();
}

bool Confirmed(const ConfirmDownloadRequest& request, bool& dontAskAgain) {
  return Ui().ConfirmDownload(request, dontAskAgain) == mrYes;
}

}  // namespace

TNamesPeriod NamesPeriod(int code) {
  return code >= 1 && code <= kLongestPeriodCode ? kPeriods[code] : TNamesPeriod{};
}

void AskUpdateNamesList(TDownController* down) {
  const TMasterFile* source = DownloadingSource();
  if (!down || !source || MiscDown.NamesDownloadFreq <= 0) return;
  if (MiscDown.NamesDownloadFreq > kLongestPeriodCode) {
    MiscDown.NamesDownloadFreq = kLongestPeriodCode;
    SetupFile().DownChanged = true;
  }
  const TNamesPeriod period = NamesPeriod(MiscDown.NamesDownloadFreq);
  const std::string& last = MiscDown.NamesDownloadDate;
  // With code 2 (7 days) and a last date of 1 March, 7 March returns here and 8 March asks. The
  // first test lets an empty date through to the question, since no period can be counted from it.
  if (SerialOrZero(last) > 0 &&
      DateTextToSerial(TodayText()) < DateTextToSerial(AddDaysText(last, period.days)))
    return;

  ConfirmDownloadRequest request;
  request.title = "Download Names";
  request.text = "The names in the " + source->Name + " download list were last updated on " +
                 (last.empty() ? std::string("installation") : last) + ".\r\r" +
                 "New names may now be available to add to the list.\r\r" +
                 "Do you want to update the list of names now?";
  request.askAgainHint = std::string("Do not ask again for ") + period.text + " [Set period in " +
                         MenuPath(TMenuPlace::DownloadMiscellaneous) + "]";
  bool dontAskAgain = false;
  bool yes = Confirmed(request, dontAskAgain);
  // The tick starts a new period from today whether the answer was Yes or No. A Yes without the
  // tick leaves the date alone here.
  if (dontAskAgain && last != TodayText()) {
    MiscDown.NamesDownloadDate = TodayText();
    SetupFile().DownChanged = true;
  }
  if (yes) yes = ConnectionReady(*down);
  if (!yes) return;
  const int n = MasterFiles.CurrentSource;
  down->ShowDownloadList(n);
  down->RunCommand(n, TListCommand::CompleteRebuild);
}

void AskDownloadPrices(TDownController* down, bool always, bool firstIdleCall) {
  const int n = MasterFiles.CurrentSource;
  if (!down || n < 1 || n > MasterFiles.Count) return;
  const TMasterFile* source = DownloadingSource();
  const int oldCount = MiscOper.UpdateCount;
  const std::string oldDate = MiscOper.UpdateDate;

  bool yes = false;
  if (source) {
    // The source's own number of days is used for the internet method; the other method asks for
    // one day.
    const int daysRequested = source->Method == dmInternet ? source->DaysAvailable : 1;
    const TLoadDays days = down->LoadDays(n, daysRequested);
    bool ask = days.Count > 0;
    // A stored count below the present one belongs to an earlier refusal and is dropped. If the
    // box was ticked at 3 and 4 are now available, 3 becomes 0 and the question is asked; while it
    // stays at 3, the test below keeps the prompt quiet.
    if (MiscOper.UpdateCount < days.Count) MiscOper.UpdateCount = 0;
    if (!always) {
      // In date mode the stored date decides instead of the count: the same last available date as
      // at the tick means nothing new to offer.
      if (days.DateMode && days.AvailableTo == MiscOper.UpdateDate) ask = false;
      if (!days.DateMode && MiscOper.UpdateCount == days.Count) ask = false;
    }
    if (ask) {
      ConfirmDownloadRequest request;
      request.title = "Download Prices";
      request.text = DateTextToSerial(days.ListDate) > 0
                         ? "Last download from " + source->Name + " was on " + days.ListDate + "."
                         : "Download from " + source->Name + ".";
      const bool single = daysRequested == 1 || days.Count < 2;
      request.text += "\r\rPrices should be available " + std::string(single ? "for" : "to") + " " +
                      days.AvailableTo + ".\r\rDo you want to update prices now?";
      // The box is offered only when ticking it would move the stored state forward, to a later
      // date or a higher count.
      request.offerAskAgain =
          days.DateMode ? DateTextToSerial(days.AvailableTo) > SerialOrZero(MiscOper.UpdateDate)
                        : MiscOper.UpdateCount < days.Count;
      request.askAgainHint = "Do not ask on start-up until the next set of prices is available";
      bool dontAskAgain = false;
      yes = Confirmed(request, dontAskAgain);
      // Stored before the connection is checked, so the tick holds even when the download does not
      // go ahead.
      if (dontAskAgain) {
        MiscOper.UpdateCount = days.Count;
        MiscOper.UpdateDate = days.AvailableTo;
      }
      if (yes) yes = ConnectionReady(*down);
    }
  }
  // The list must be shown before the command runs on it. At start-up a No, or no question at all,
  // leaves it closed.
  if (yes || !firstIdleCall) {
    down->ShowDownloadList(n);
    if (yes) {
      down->RunCommand(n, TListCommand::CompleteUpdate);
      MiscOper.UpdateCount = 0;
    }
  }
  // The date is kept with the count: a ticked box would otherwise be
  // forgotten at the next start whenever the count stayed the same.
  if (MiscOper.UpdateCount != oldCount || MiscOper.UpdateDate != oldDate)
    SetupFile().OperChanged = true;
}

}  // namespace tw
