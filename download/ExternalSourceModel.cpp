/*
 * Holds a working copy of one data source while it is added, edited or deleted, together with the
 * view that the dialog shows of it. Choices and box texts go the same way: the input is checked,
 * the copy changed, linked fields are adjusted, and Refresh rebuilds the view from the copy. The
 * view is therefore only a result, and a value written to it alone is lost at the next Refresh if
 * that method sets it. Ok comes last and checks only that the needed fields are filled; it stores
 * nothing.
 */
#include "download/ExternalSourceModel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

#include "base/Folders.h"
#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"
#include "base/TimeText.h"
#include "data/PortfolioFileNames.h"
#include "download/ExternalSourceColumns.h"
#include "download/TypedAddress.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

constexpr int kIncompleteInformation = 2;
// The help contexts of adding, editing and deleting follow one another.
constexpr int kAddHelpContext = 7121;
// Must equal the number of entries in DateStyleItems, since both the index shown and
// ChooseDateStyle are bounded by it.
constexpr int kDateStyles = 7;

using C = TSourceControl;

std::string LowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerChar(c);
  return lower;
}

// Typed into a box, trimmed and cut to what the field keeps.
std::string Typed(std::string_view typed, std::size_t length) {
  return SettingText(TrimSpaces(typed), length);
}

// A name the program joins to the source's folder (the list file, the
// downloaded files and their extensions): one plain name, never a way
// into another folder.
bool PlainName(std::string_view name) {
  // An empty name passes, so a caller that needs a name has to test for that itself: LeaveText
  // does so for the list file, while LeaveFileName lets its box be cleared.
  return name != "." && name != ".." &&
         std::none_of(name.begin(), name.end(), IsFolderBreakingChar);
}

// A prefix has letters a to z only.
std::string PrefixLetters(std::string_view typed) {
  // Other characters are dropped, not refused, and letters past the limit are ignored: "A1" gives
  // "a", and text without letters gives an empty prefix.
  std::string prefix;
  for (const char c : typed) {
    const char lower = LowerChar(c);
    if (lower >= 'a' && lower <= 'z' && prefix.size() < TMasterFile::kPrefixChars) prefix += lower;
  }
  return prefix;
}

// Empty when the text is no integer or lies outside 1 to kLargestNumber. Zero has to stay out,
// because DefaultColumns takes a column of 0 as unset and would replace it.
std::optional<int> WholeNumber(std::string_view typed) {
  int value = 0;
  if (!ParseInteger(TrimSpaces(typed), value) || value < 1 ||
      value > TExternalSourceModel::kLargestNumber)
    return {};
  return value;
}

std::string TimeShown(std::chrono::seconds time) { return "  " + DateTimeToTimeText(time); }

// Gives the control that follows on Enter. Path, Time, DownFreq and NamesLocation end their chains
// at OK; controls without a case, such as Method or PriceCode, have no successor.
std::optional<TSourceControl> NextOnEnter(TSourceControl control) {
  switch (control) {
    case C::Name:
      return C::ListFile;
    case C::ListFile:
      return C::Method;
    case C::Prefix:
      return C::Path;
    case C::PriceFileName:
      return C::PriceExtension;
    case C::PriceExtension:
      return C::PriceLayout;
    case C::PriceLayout:
      return C::PriceCode;
    case C::NameFileName:
      return C::NameExtension;
    case C::NameExtension:
      return C::NameLayout;
    case C::NameLayout:
      return C::NameCode;
    case C::DayReady:
      return C::Time;
    case C::SaveFreq:
      return C::DownFreq;
    case C::WebSite:
      return C::Location;
    case C::Location:
      return C::User;
    case C::User:
      return C::Password;
    case C::Password:
      return C::PricesLocation;
    case C::PricesLocation:
      return C::NamesLocation;
    case C::Path:
    case C::Time:
    case C::DownFreq:
    case C::NamesLocation:
      return C::Ok;
    default:
      return {};
  }
}

}  // namespace

// The record is copied, so the caller's own stays as it was whatever happens here. The copy may
// differ from it from the start, since LoadControls corrects values and fills in default columns.
TExternalSourceModel::TExternalSourceModel(TMode mode, const TMasterFile& source)
    : mode_(mode), source_(source) {
  LoadControls();
}

// Offers one of the three names that ChooseMethod knows. That method therefore matches on the
// text, not on an index, and Refresh shows -1 for a source with another method.
const std::vector<std::string>& TExternalSourceModel::MethodItems() {
  static const std::vector<std::string> items = {"Internet"};
  return items;
}

// An item's index plus 1 is the Layout stored, so another order would change the meaning of stored
// values and break the test for fixed columns, which is Layout 3.
const std::vector<std::string>& TExternalSourceModel::LayoutItems() {
  static const std::vector<std::string> items = {"Comma delimited", "Tab delimited",
                                                 "Fixed columns"};
  return items;
}

const std::vector<std::string>& TExternalSourceModel::DateStyleItems() {
  static const std::vector<std::string> items = {"-",      "DDMMYY",  "DDMMYYY", "DDMMYYYY",
                                                 "YYMMDD", "YYYMMDD", "YYYYMMDD"};
  return items;
}

TSourcePage TExternalSourceModel::PageOf(TSourceControl control) {
  // The tests lean on the order of TSourceControl: each compares with the last control of its
  // page, so a new control must be declared within its page's group.
  if (control <= C::Path) return spGeneral;
  if (control <= C::PriceCode) return spPriceFile;
  if (control <= C::NameCode) return spNameFile;
  if (control <= C::DownFreq) return spDownload;
  if (control <= C::NamesLocation) return spWebsite;
  return spGeneral;
}

// Corrects the copy first and shows it afterwards, so the view opens with at least one day
// available and with default columns filled in. The caption, help context and focus are set here
// alone and not by Refresh, so the caption keeps the name the source had at the start.
void TExternalSourceModel::LoadControls() {
  if (source_.DaysAvailable < 1) source_.DaysAvailable = 1;
  if (source_.Method == dmIndependent) source_.DownFreq = source_.SaveFreq = 1;
  DefaultColumns(source_.PriceFile, false, source_.DataFeed);
  DefaultColumns(source_.NameFile, true, source_.DataFeed);

  const std::string named = "[" + source_.Name + "]";
  view_.Caption = mode_ == smAdd    ? "Add Data Source "
                  : mode_ == smEdit ? "Edit Data Source " + named
                                    : "Delete Data Source " + named;
  view_.HelpContext = kAddHelpContext + mode_;
  view_.OkCaption = mode_ == smDelete ? "&Delete" : "&OK";
  view_.PagesEnabled = mode_ != smDelete;
  view_.Focus = mode_ == smAdd ? C::Name : mode_ == smEdit ? C::Ok : C::Cancel;
  view_.SampleVisible = MiscPres.ToolBar == 1;
  Refresh();
}

// Copies the record into the view after a change, so a linked field that the change moved along is
// shown at once. The number of days can be edited only when the source is not independent and has
// a date style.
void TExternalSourceModel::Refresh() {
  const TMasterFile& s = source_;
  TExternalSourceView& v = view_;
  v.Name = s.Name;
  v.ListFile = s.ListFile;
  v.Prefix = s.Prefix;
  v.Path = v.PathHint = s.Path;
  v.MethodIndex = s.Method == dmInternet ? 0 : -1;
  v.SampleCaption = s.Name.empty() ? " " : s.Name;

  v.PriceFile = FilePageView(s.PriceFile, false, s.DataFeed);
  v.DateStyleIndex = s.DateStyle >= 0 && s.DateStyle < kDateStyles ? s.DateStyle : 0;
  v.NameFile = FilePageView(s.NameFile, true, s.DataFeed);

  v.DownloadEnabled = v.FrequenciesShown = s.Method != dmIndependent;
  v.DayReady = s.DayReady == 0 ? 0 : 1;
  v.Time = TimeShown(s.TimeReady);
  v.DaysAvailable = s.DaysAvailable;
  v.DaysAvailableEnabled = v.DownloadEnabled && s.DateStyle != 0;
  v.DaysAvailableHint = v.DaysAvailableEnabled ? "Number of days data available (eg. 40)" : "";
  v.SaveFreq = s.SaveFreq;
  v.DownFreq = s.DownFreq;

  v.WebsiteEnabled = v.LocationsShown = s.Method == dmInternet;
  v.WebSite = s.WebSite;
  v.Location = s.Location;
  v.User = s.User;
  v.Password = s.Password;
  v.PricesLocation = s.PricesLocation;
  v.NamesLocation = s.NamesLocation;
}

// The view is rebuilt even after a refusal, so it shows the stored values again and not the
// refused text.
TExternalSourceModel::TLeave TExternalSourceModel::Leave(TSourceControl control,
                                                         std::string_view typed) {
  TLeave leave = LeaveText(control, typed);
  Refresh();
  return leave;
}

// A case that accepts the text stores it and returns it in its stored form, which may be trimmed,
// cut or lowered; a plain refusal keeps the old value and returns that for the box. Addresses
// follow the rule in LeaveAddress. Controls without a case are accepted with empty text and change
// nothing.
TExternalSourceModel::TLeave TExternalSourceModel::LeaveText(TSourceControl control,
                                                             std::string_view typed) {
  TMasterFile& s = source_;
  switch (control) {
    case C::Name: {
      const std::string name = Typed(typed, TMasterFile::kNameChars);
      if (name.empty()) return {false, s.Name};
      s.Name = name;
      return {true, s.Name};
    }
    case C::ListFile: {
      const std::string name = LowerText(Typed(typed, kListFileChars));
      if (name.empty() || !PlainName(name)) return {false, s.ListFile};
      s.ListFile = name;
      return {true, s.ListFile};
    }
    case C::Prefix: {
      const std::string prefix = PrefixLetters(typed);
      if (prefix.empty()) return {false, s.Prefix};
      s.Prefix = prefix;
      return {true, s.Prefix};
    }
    case C::Path: {
      const std::string folder(TrimSpaces(typed));
      if (folder.empty()) return {false, s.Path};
      const std::filesystem::path path(folder);
      // A relative folder is taken as lying under MainDataPath(), so "Shares" is stored as the
      // subfolder Shares there.
      s.Path =
          path.is_absolute() ? folder : (std::filesystem::path(MainDataPath()) / path).string();
      return {true, s.Path};
    }
    case C::PriceFileName:
      return LeaveFileName(s.PriceFile.FileName, typed, kFileNameChars);
    case C::NameFileName:
      return LeaveFileName(s.NameFile.FileName, typed, kFileNameChars);
    case C::PriceExtension:
      return LeaveExtension(s.PriceFile.Extension, typed);
    case C::NameExtension:
      return LeaveExtension(s.NameFile.Extension, typed);
    case C::Time: {
      const std::string time = ParseTimeText(typed);
      if (time.empty()) return {false, TimeShown(s.TimeReady)};
      s.TimeReady = TimeTextToDateTime(time);
      return {true, TimeShown(s.TimeReady)};
    }
    case C::DaysAvailable:
      return LeaveNumber(s.DaysAvailable, typed);
    case C::WebSite:
      return LeaveAddress(s.WebSite, TrimSpaces(typed));
    case C::Location:
      return LeaveAddress(s.Location, typed);
    case C::User:
      // User and password are taken exactly as typed, outer blanks included, and may be emptied.
      s.User = typed;
      return {true, s.User};
    case C::Password:
      s.Password = typed;
      return {true, s.Password};
    case C::PricesLocation:
      return LeaveAddress(s.PricesLocation, typed);
    case C::NamesLocation:
      return LeaveAddress(s.NamesLocation, typed);
    default:
      return {true, {}};
  }
}

TExternalSourceModel::TLeave TExternalSourceModel::LeaveFileName(std::string& field,
                                                                 std::string_view typed,
                                                                 std::size_t length) {
  // Lowered and cut before the check, so that the check sees the very text that would be stored.
  // Empty text is accepted and clears the field.
  const std::string name = LowerText(Typed(typed, length));
  if (!PlainName(name)) return {false, field};
  field = name;
  return {true, field};
}

// A longer extension read from the settings stays until the box is edited.
TExternalSourceModel::TLeave TExternalSourceModel::LeaveExtension(std::string& field,
                                                                  std::string_view typed) {
  if (typed == field) return {true, field};
  return LeaveFileName(field, typed, kExtensionChars);
}

TExternalSourceModel::TLeave TExternalSourceModel::LeaveAddress(std::string& field,
                                                                std::string_view typed) {
  const TTypedAddress taken = TakeTypedAddress(typed, TAddressBox::Source);
  // Unlike in the other boxes, the field takes what TakeTypedAddress kept even on a refusal; the
  // caller learns of the refusal from the result.
  field = taken.Kept;
  return {!taken.Refused, field, taken.Refused};
}

TExternalSourceModel::TLeave TExternalSourceModel::LeaveNumber(int& field, std::string_view typed) {
  const std::optional<int> value = WholeNumber(typed);
  if (!value) return {false, std::to_string(field)};
  field = *value;
  return {true, std::to_string(field)};
}

TExternalSourceModel::TLeave TExternalSourceModel::LeaveColumn(TColumnBox box,
                                                               std::string_view typed) {
  TMasterDetails& details = box.NameFile ? source_.NameFile : source_.PriceFile;
  TLeave leave = LeaveNumber(ColumnField(details, box.Column, box.To), typed);
  int& from = ColumnField(details, box.Column, false);
  int& to = ColumnField(details, box.Column, true);
  // A range must not end before it begins, so the end that was not typed follows. With 11 to 20,
  // typing 5 as To gives 5 to 5, and typing 25 as From gives 25 to 25. Only the other end moves,
  // so the text already in leave stays right.
  if (box.To && to < from) from = to;
  if (!box.To && from > to) to = from;
  Refresh();
  return leave;
}

std::optional<TSourceControl> TExternalSourceModel::Enter(TSourceControl control,
                                                          std::string_view typed) {
  // An empty result means either refused text or a control without a successor.
  if (!Leave(control, typed).Accepted) return {};
  // The first name given also supplies a prefix, but one already there is not replaced. Letters
  // come only from the name's first kPrefixChars characters, so a digit or blank among them makes
  // the prefix shorter. With no letter there it stays empty, and MissingControl asks for it.
  if (control == C::Name && source_.Prefix.empty()) {
    source_.Prefix =
        PrefixLetters(std::string_view(source_.Name).substr(0, TMasterFile::kPrefixChars));
    Refresh();
  }
  return NextOnEnter(control);
}

void TExternalSourceModel::ChooseMethod(std::string_view item) {
  // A name's place in this array is the number stored in Method, so the order must match the dm
  // constants. An unknown item leaves the method as it was.
  const std::array<std::string_view, 3> methods = {"Independent", "Internet", "ZedeRada"};
  for (std::size_t m = 0; m < methods.size(); ++m)
    if (item == methods[m]) source_.Method = static_cast<std::uint8_t>(m);
  Refresh();
}

void TExternalSourceModel::ChooseLayout(bool nameFile, int index) {
  if (index < 0 || index >= static_cast<int>(LayoutItems().size())) return;
  TMasterDetails& details = nameFile ? source_.NameFile : source_.PriceFile;
  details.Layout = index + 1;
  DefaultColumns(details, nameFile, source_.DataFeed);
  Refresh();
}

void TExternalSourceModel::ChooseDateStyle(int index) {
  if (index < 0 || index >= kDateStyles) return;
  source_.DateStyle = index;
  // Style 0 also disables the days box in Refresh, so the number goes back to 1 here; otherwise an
  // earlier 40, say, would remain with no way to edit it.
  if (index == 0) source_.DaysAvailable = 1;
  Refresh();
}

void TExternalSourceModel::ChooseDayReady(int day) {
  source_.DayReady = day == 0 ? 0 : 1;
  Refresh();
}

void TExternalSourceModel::ChooseSaveFreq(int days) {
  if (days != 1 && days != 7) return;
  source_.SaveFreq = days;
  // The two choosers keep SaveFreq 7 from standing beside DownFreq 1: choosing 7 here lifts a
  // DownFreq of 1 to 7, and ChooseDownFreq(1) brings a SaveFreq of 7 down to 1. SaveFreq 1 beside
  // DownFreq 7 is allowed.
  if (days == 7 && source_.DownFreq == 1) source_.DownFreq = 7;
  Refresh();
}

void TExternalSourceModel::ChooseDownFreq(int days) {
  if (days != 1 && days != 7) return;
  source_.DownFreq = days;
  if (days == 1 && source_.SaveFreq == 7) source_.SaveFreq = 1;
  Refresh();
}

void TExternalSourceModel::TypeName(std::string_view typed) {
  // A preview during typing: the name itself is stored only when the box is left, and the next
  // Refresh sets the caption from the stored name again.
  view_.SampleCaption = typed.empty() ? " " : std::string(typed);
}

void TExternalSourceModel::ShowSampleNotice() const {
  TaskMsgDlg("Dummy Button",
             "This is just a dummy Download button to show how it will look.\r\r"
             "The caption is the Reference name.\r\r"
             "Once this Data Source is set up, click the Download tab on the tool bar to see and "
             "use the real button.",
             true, MsgKind::Information, mbOK);
}

bool TExternalSourceModel::Ok() {
  // Deleting skips the check, so a source with gaps in its record can be deleted too.
  if (mode_ == smDelete) return true;
  const std::optional<TSourceControl> missing = MissingControl();
  if (!missing) return true;
  view_.Focus = *missing;
  ShowStandardWarning(kIncompleteInformation);
  return false;
}

std::optional<TSourceControl> TExternalSourceModel::MissingControl() const {
  // Only the first gap is returned, so this order decides which field the user is sent to when
  // several are empty. A layout is required for the price file but not for the name file.
  const TMasterFile& s = source_;
  if (s.Name.empty()) return C::Name;
  if (s.ListFile.empty()) return C::ListFile;
  if (s.Path.empty()) return C::Path;
  if (s.Prefix.empty()) return C::Prefix;
  if (s.PriceFile.Layout == 0) return C::PriceLayout;
  return {};
}

}  // namespace tw
