/*
 * Filters typed file names, supplies the dialog texts for each kind and decides whether a new file
 * may be started. One character test feeds the stripping, which in turn feeds the cut to length.
 * AcceptNewFileName does none of that filtering, so a name has to be cleaned before it arrives
 * there; it looks for the file at the path from NewFilePath and asks the user only when one
 * exists. Nothing here creates or deletes a file, and the only state kept is the set of texts.
 */
#include "base/NewFileRules.h"

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"

namespace tw {

namespace {

constexpr std::string_view kRefusedChars = "\"*?+=;:[]<>,./\\|";
constexpr int kIncompleteInformation = 2;

// The 8 is spelled out in this text, so it has to change together with kShortFileNameLength.
constexpr std::array<std::string_view, 3> kUsualFixedLines = {
    "Enter below a unique file name (up to 8 characters)",
    "and (optionally) a description of the file which will be",
    "printed at the top of all reports."};

}  // namespace

bool IsRefusedNameChar(char c, bool refuseBlank) {
  // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7f) return true;
  // The blank is settled here because kRefusedChars does not hold it.
  if (c == ' ') return refuseBlank;
  return kRefusedChars.find(c) != std::string_view::npos;
}

std::string StripRefusedNameChars(std::string_view text, bool refuseBlank) {
  std::string kept;
  for (char c : text)
    if (!IsRefusedNameChar(c, refuseBlank)) kept += c;
  return kept;
}

std::string ShortFileName(std::string_view text, bool refuseBlank) {
  // Stripping comes before cutting, so refused characters use up none of the eight places:
  // "a/bcdefghij" gives "abcdefgh", where cutting first would leave "abcdefg".
  return StripRefusedNameChars(text, refuseBlank).substr(0, kShortFileNameLength);
}

const TNewFileTexts& NewFileTexts(int kind) {
  // All five sets are built on the first call, whichever kind is asked for, and last until the
  // program ends, so the returned reference stays valid. Menu paths are joined in then and not
  // refreshed later.
  static const TNewFileTexts portfolio{
      "New Portfolio file",
      {"Create a new Portfolio file. Use this to enter securities",
       "(shares, unit trusts, etc), transactions and dividends.",
       "NB: If you actually just want to enter details of a new",
       "share you should not start a new file but add the name to an",
       "existing portfolio. Go to " + MenuPath(TMenuPlace::PortfolioSecurities) + "."},
      kUsualFixedLines};
  static const TNewFileTexts companies{
      "New Companies file",
      {"Create a new Companies file. Use this to enter names",
       "(of securities, indices, etc) and prices for charting.",
       "NB: If you just want to enter prices for a new share",
       "you should not start a new file but add the name to an",
       "existing file. Go to " + MenuPath(TMenuPlace::CompanyNames) + "."},
      kUsualFixedLines};
  static const TNewFileTexts bank{"New Bank file",
                                  {"Create a new Bank file. Use this to record bank",
                                   "transactions. These are normally entered automatically",
                                   "as transactions/dividends are entered into a portfolio.",
                                   "Entries may also be made directly into a bank account.", ""},
                                  kUsualFixedLines};
  static const TNewFileTexts tips{
      "New Tips file",
      {"Create a new Tips file. Use this to record details of tips",
       "that you read about in newspapers and magazines.",
       "Enter the security name, date of tip, price tipped at and",
       "source of tip. Enter current prices to monitor their", "progress."},
      kUsualFixedLines};
  static const TNewFileTexts club{"New Club file",
                                  {"Create a new Club file. Use this to record details of your",
                                   "members, subscriptions, costs and unit valuations.",
                                   "This will also create matching Portfolio and Bank files.", "",
                                   "You need to give your files a short name."},
                                  {"", "We suggest simply using Club1. If you really really want",
                                   "to you can change it but we do not recommend it."}};
  switch (kind) {
    case fkCompanies:
      return companies;
    case fkBank:
      return bank;
    case fkTips:
      return tips;
    case fkClub:
      return club;
    default:
      return portfolio;
  }
}

std::string ExtensionLabel(int kind) { return "[." + std::string(FileExtension(kind)) + "]"; }

std::string NewFilePath(int kind, std::string_view name) {
  // The kind is tested before it indexes DataPaths; a kind without a folder starts from an empty
  // one.
  const std::string folder = IsFolderKind(kind) ? DataPaths[kind] : std::string();
  return AddBackslash(folder) + DiscNameOf(name) + "." + std::string(FileExtension(kind));
}

bool AcceptNewFileName(int kind, std::string_view name) {
  if (name.empty()) {
    ShowStandardWarning(kIncompleteInformation);
    return false;
  }
  if (!Files().Exists(NewFilePath(kind, name))) return true;
  const std::string kindName(FolderKindName(kind));
  const std::string text = "There is already a " + kindName + " file with this name [" +
                           std::string(name) + "] in this directory.\r\r" +
                           "If you start a new file with the same name you will "
                           "overwrite the existing file and lose all the data in it.\r\r"
                           "Do you still want to start this new file?";
  // Only mrYes lets the dialog close; any other result counts as a refusal.
  return TaskMsgDlg("File Already Exists", text, true, MsgKind::Confirmation, mbYesNo) == mrYes;
}

// Document kind 3 would give 2223, while kinds that are not documents share the bare 2220. A
// document kind of 10 would run into the 2230 where DescriptionHelpContext starts.
int RenameHelpContext(int kind) { return IsDocumentKind(kind) ? 2220 + kind : 2220; }

int DescriptionHelpContext(int kind) { return IsDocumentKind(kind) ? 2230 + kind : 2230; }

}  // namespace tw
