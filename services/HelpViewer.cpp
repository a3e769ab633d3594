/*
 * Reduces a context, the contents or the index to a page name and has the desktop open that file.
 * The fallback to the contents page and both messages sit in ShowPage, which every request passes
 * through.
 */
#include "services/HelpViewer.h"

#include <filesystem>
#include <string>

#include "base/DiscNames.h"
#include "base/Folders.h"
#include "base/MessageBox.h"
#include "services/DesktopPort.h"
#include "services/HelpTopics.h"

namespace tw {

namespace {

namespace fs = std::filesystem;

// The error_code form does not throw: a path that cannot be examined counts as missing, and so
// does a folder of that name.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

void THelpViewer::ShowContext(int context) { ShowPage(HelpPageOf(context)); }

void THelpViewer::ShowContents() { ShowPage(kHelpContentsPage); }

void THelpViewer::ShowIndex() { ShowPage(kHelpIndexPage); }

void THelpViewer::ShowPage(std::string_view page) {
  const std::string folder = HelpPath();
  fs::path path = fs::path(folder) / std::string(page);
  if (!Exists(path)) path = fs::path(folder) / std::string(kHelpContentsPage);
  if (!Exists(path)) {
    TaskMsgDlg("Help Not Installed",
               "The help pages are not installed. They should be in this folder:\r" +
                   std::string(12, ' ') + ShownDiscName(folder),
               false, MsgKind::Warning, mbOK);
    return;
  }
  // An unbound Desktop is tested before the call and ends in the same message as a failed open.
  if (!Desktop || !Desktop->OpenFile(path.string()))
    TaskMsgDlg("Cannot Show Help",
               "The help page " + ShownDiscName(path.string()) + " could not be opened.", false,
               MsgKind::Warning, mbOK);
}

}  // namespace tw
