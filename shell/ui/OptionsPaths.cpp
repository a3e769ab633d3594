/*
 * Builds a path box, an extension label and a browse button for each data folder. eventFilter
 * catches a typed path when its box loses the focus or on Enter and hands it to Leave, while the
 * button goes to Browse. Both pass the path through rules_ and end in Show, which sets text and
 * tooltip together. checking_ keeps one check from starting inside another.
 */
#include "shell/ui/OptionsPaths.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "base/FileKinds.h"
#include "base/ui/BrowseForFolder.h"

namespace tw {

namespace {

// The letters P, A, C and M stay clear of B, R, O and W on the buttons. Any other kind counts as
// Miscellaneous.
const char* LabelOf(int kind) {
  switch (kind) {
    case fkPortfolio:
      return "&Portfolio";
    case fkBank:
      return "B&ank";
    case fkCompanies:
      return "&Companies";
    default:
      return "&Miscellaneous";
  }
}

// Each folder's button has a letter of its own.
const char* BrowseCaptionOf(int kind) {
  switch (kind) {
    case fkPortfolio:
      return "&Browse...";
    case fkBank:
      return "B&rowse...";
    case fkCompanies:
      return "Br&owse...";
    default:
      return "Bro&wse...";
  }
}

// Folder names are the file system's (UTF-8), not data-file text.
QString FolderText(const std::string& folder) { return QString::fromStdString(folder); }

}  // namespace

TOptionsPaths::TOptionsPaths(TOperOptionsHost& host)
    : TOptionsPage("Options Paths", "Normal Data Folders:"), rules_(host) {
  auto* grid = new QGridLayout(AddGroup(" Data Folders "));
  int row = 0;
  for (const TFolderRow& folder : kFolderRows) {
    const int kind = folder.kind;
    auto* label = new QLabel(LabelOf(kind));
    auto* edit = new QLineEdit;
    edit->setObjectName(QString("Path_%1").arg(kind));
    label->setBuddy(edit);
    auto* extension = new QLabel(
        kind == fkMiscellaneous ? QString() : QString("[%1]").arg(Text(DottedExtension(kind))));
    auto* browse = new QPushButton(BrowseCaptionOf(kind));
    // Each folder takes two grid rows, the label above its controls: the first uses rows 0 and 1,
    // the second 2 and 3.
    grid->addWidget(label, row, 0, 1, 2);
    grid->addWidget(edit, row + 1, 0);
    grid->addWidget(extension, row + 1, 1);
    grid->addWidget(browse, row + 1, 2);
    row += 2;
    edits_[kind] = edit;
    edit->installEventFilter(this);
    connect(browse, &QPushButton::clicked, this,
            [this, kind, word = folder.browseWord] { Browse(kind, word); });
  }
}

void TOptionsPaths::Fill() {
  for (const auto& [kind, edit] : edits_) Show(kind, DataPaths[kind]);
}

void TOptionsPaths::Show(int kind, const std::string& folder) {
  edits_[kind]->setText(FolderText(folder));
  edits_[kind]->setToolTip(FolderText(folder));
}

bool TOptionsPaths::Leave(int kind) {
  if (Filling() || checking_) return false;
  checking_ = true;  // the message box takes the focus away again
  bool valid = false;
  // A copy, since the stored path may be another one after rules_.Leave; only a real difference
  // counts as a change.
  const std::string before = DataPaths[kind];
  const std::string shown = rules_.Leave(kind, edits_[kind]->text().toStdString(), valid);
  Show(kind, shown);
  if (DataPaths[kind] != before) Changed();
  checking_ = false;
  return valid;
}

void TOptionsPaths::Browse(int kind, const char* word) {
  std::string folder = DataPaths[kind];
  const QString caption =
      QString("Select the folder where you want to store your %1 files").arg(word);
  // folder goes in as the stored path and is used afterwards as the chosen one. On false the
  // record and the box stay as they were.
  if (!BrowseForFolder(folder, caption, 0, this)) return;
  rules_.Browsed(kind, folder);
  Show(kind, folder);
  Changed();
}

bool TOptionsPaths::eventFilter(QObject* watched, QEvent* event) {
  for (const auto& [kind, edit] : edits_) {
    if (watched != edit) continue;
    // setText clears the modified mark, so it stands for typing by the user, and merely passing
    // through a box checks nothing.
    if (event->type() == QEvent::FocusOut && edit->isModified()) {
      edit->setModified(false);
      Leave(kind);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      // Cleared before the check, so that losing the focus to a message box or to the next field
      // does not start a second one. Enter itself checks even an unchanged path.
      edit->setModified(false);
      if (Leave(kind)) {
        QLineEdit* next = edits_[TOptionsPathsRules::NextOnEnter(kind)];
        next->setFocus();
        next->selectAll();
      }
      // Enter stops here whether the path was valid or not, so neither the box nor the dialog
      // around it acts on the key.
      return true;
    }
  }
  return false;
}

}  // namespace tw
