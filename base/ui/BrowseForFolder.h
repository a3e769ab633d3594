#pragma once
// The folder picker of the options, data-source and backup dialogs.
#include <QString>
#include <string>

class QWidget;

namespace tw {

// Shows a folder picker with the caption, starting at folder. On OK the
// folder becomes the chosen one and the result is true. The desktop's
// picker has no Help button, so the help context goes unused.
bool BrowseForFolder(std::string& folder, const QString& caption, int helpContext,
                     QWidget* parent = nullptr);

}  // namespace tw
