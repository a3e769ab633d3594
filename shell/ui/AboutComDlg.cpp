/*
 * Builds the whole dialog in its constructor from facts handed in ready-made, as rows of labels
 * and values. Only the program folder's row changes its shape, depending on how wide its text is.
 */
#include "shell/ui/AboutComDlg.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/ui/DialogFonts.h"
#include "base/ui/PathText.h"
#include "controls/ui/TitleFont.h"

namespace tw {

TAboutComDlg::TAboutComDlg(const TComputerFacts& facts, QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle("About Your Computer");
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Your Computer");
  heading->setFont(TitleQFont(font(), TTitleLook::Heading));
  layout->addWidget(heading);
  auto* grid = new QGridLayout;
  grid->setColumnMinimumWidth(0, 110);
  AddRow(grid, "Computer name:", facts.ComputerName);
  AddRow(grid, "User name:", facts.UserName);
  AddRow(grid, "Processor:", facts.Processor);
  AddRow(grid, "Processor speed:", facts.Speed);
  AddRow(grid, "Operating system:", facts.System);
  const QString folder = PathText(facts.ProgramFolder);
  // The width is measured in the dialog's font, so SetDialogFont must have run before this.
  folderOnOwnLine_ = fontMetrics().horizontalAdvance(folder) >= kFolderOnLineWidth;
  // The row is read once, before the label is added, because adding it raises rowCount. A long
  // folder then goes to row + 1 across both columns.
  const int row = grid->rowCount();
  grid->addWidget(new QLabel("Program folder:"), row, 0);
  auto* folderValue = new QLabel(folder);
  folderValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (folderOnOwnLine_) {
    folderValue->setIndent(30);
    grid->addWidget(folderValue, row + 1, 0, 1, 2);
  } else {
    grid->addWidget(folderValue, row, 1);
  }
  // AddRow asks for rowCount afresh, so this row lands below the folder in either shape.
  AddRow(grid, "Memory (RAM):", facts.Memory);
  layout->addLayout(grid);
  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  layout->addSpacing(12);
  layout->addWidget(rule);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // A Close button has the reject role, so the box emits rejected and not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TAboutComDlg::AddRow(QGridLayout* grid, const char* label, const std::string& value) {
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(label), row, 0);
  auto* shown = new QLabel(QString::fromStdString(value));
  // Lets the user select a value with the mouse to copy it.
  shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(shown, row, 1);
}

}  // namespace tw
