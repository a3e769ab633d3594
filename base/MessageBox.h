#pragma once
// The one message box of the program. Every warning, error, notice and
// question goes through TaskMsgDlg so that all of them look alike: a short
// heading in title case over a text whose paragraphs are separated by two
// carriage returns.
#include <string_view>

#include "base/UiPort.h"

namespace tw {

// Heading, text and title are cut to this many characters.
constexpr std::size_t kMessageTextLimit = 2049;

// Shows the message through the UI port and returns the modal result of the
// pressed button (mrOk, mrCancel, mrAbort, mrRetry, mrYes or mrNo).
//  - The window title follows the kind: "Warning", "Error", "Information",
//    "Confirmation", or the program's title for MsgKind::Custom.
//  - The heading is always shown as the main instruction, so
//    headingAsTitleOnly changes nothing; callers keep passing it as they
//    always have.
//  - Ignore is never offered; a set left empty offers OK. Abort is shown
//    as "Close".
int TaskMsgDlg(std::string_view heading, std::string_view text, bool headingAsTitleOnly,
               MsgKind kind, unsigned buttons);

// Shows one of the eight warnings that many windows share, with an OK
// button: 0 "Duplicate Name", 1 "Name Already Exists", 2 "Incomplete
// Information", 3 "Not Portfolio File", 4 "Not Companies File", 5 "Not Bank
// File", 6 "Cannot Copy", 7 "Reserved Name". Any other number shows nothing.
void ShowStandardWarning(int n);

}  // namespace tw
