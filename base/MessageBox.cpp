/*
 * Builds a message request, hands it to the user interface and returns the answer. The texts are
 * cut to one length limit, the buttons are reduced to those on offer, and the result is narrowed
 * to a known set, so callers need not handle other values. The standard warnings are a numbered
 * table sent down the same path.
 */
#include "base/MessageBox.h"

#include <array>
#include <string>

#include "base/Edition.h"

namespace tw {

namespace {

std::string TitleOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return "Warning";
    case MsgKind::Error:
      return "Error";
    case MsgKind::Information:
      return "Information";
    case MsgKind::Confirmation:
      return "Confirmation";
    // Custom has no title word of its own and takes the edition's display name.
    case MsgKind::Custom:
      break;
  }
  return Edition().DisplayName;
}

// Ignore and the higher bits of a button set are never offered.
constexpr unsigned kOfferedButtons = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry;

std::string Cut(std::string_view text) { return std::string(text.substr(0, kMessageTextLimit)); }

// Only the answers the box can give come back; anything else counts as OK.
int AnswerOf(int result) {
  switch (result) {
    case mrCancel:
    case mrAbort:
    case mrRetry:
    case mrYes:
    case mrNo:
      return result;
    default:
      return mrOk;
  }
}

struct StandardWarning {
  const char* heading;
  const char* text;
};

// Callers choose a warning by its position, counted from 0 (3 is "Not Portfolio File"), so
// inserting or reordering entries changes what existing numbers show.
constexpr std::array<StandardWarning, 8> kStandardWarnings = {{
    {"Duplicate Name", "This is a duplicate name."},
    {"Name Already Exists", "This name already exists in the file."},
    {"Incomplete Information", "At least one item on the form has not been completed."},
    {"Not Portfolio File", "This is not a Portfolio file."},
    {"Not Companies File", "This is not a Companies file."},
    {"Not Bank File", "This is not a Bank file."},
    {"Cannot Copy", "Cannot copy from same file as active file."},
    {"Reserved Name", "Reserved name; cannot be edited or deleted."},
}};

}  // namespace

int TaskMsgDlg(std::string_view heading, std::string_view text, bool headingAsTitleOnly,
               MsgKind kind, unsigned buttons) {
  MessageRequest request;
  request.title = Cut(TitleOf(kind));
  request.heading = Cut(heading);
  request.text = Cut(text);
  request.kind = kind;
  request.buttons = buttons & kOfferedButtons;
  // A set holding only Ignore is masked to 0; OK then stands in, so the request always names a
  // button.
  if (request.buttons == 0) request.buttons = mbOK;
  return AnswerOf(Ui().ShowMessage(request));
}

void ShowStandardWarning(int n) {
  // A number outside 0 to 7 shows nothing, and the caller is not told.
  if (n < 0 || n >= static_cast<int>(kStandardWarnings.size())) return;
  const StandardWarning& warning = kStandardWarnings[n];
  TaskMsgDlg(warning.heading, warning.text, true, MsgKind::Warning, mbOK);
}

}  // namespace tw
