/*
 * Asks one question in a modal dialog and returns the chosen folder and file. Cancelling, or
 * accepting without a file name, gives no choice.
 */
#include "chartwin/ui/NeighbourFileChooser.h"

#include "base/MessageBox.h"
#include "controls/ui/NextPrevFileDlg.h"

namespace tw {

std::optional<TNeighbourChoice> TNeighbourFileChooser::Choose(int kind, bool next,
                                                              const std::string& currentFile,
                                                              const std::string& folder) {
  TNextPrevFileDlg chooser(owner_);
  chooser.SetFileKind(kind);
  chooser.SetNext(next);
  chooser.CurrentFileName = currentFile;
  chooser.Folder = folder;
  if (chooser.exec() != mrOk || chooser.ChosenFileName.empty()) return std::nullopt;
  // The folder is read back from the dialog, so a change made there is kept.
  return TNeighbourChoice{chooser.Folder, chooser.ChosenFileName};
}

}  // namespace tw
