#pragma once
// "About Your Computer": the computer's and user's names, the processor,
// its speed, the operating system, the program folder and the memory.
#include "base/ui/PlacedDialog.h"
#include "shell/ComputerFacts.h"

class QGridLayout;
class QLabel;

namespace tw {

class TAboutComDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  TAboutComDlg(const TComputerFacts& facts, QWidget* parent);

  // A program folder wider than this goes on a line of its own.
  static constexpr int kFolderOnLineWidth = 207;
  bool FolderOnOwnLine() const { return folderOnOwnLine_; }

 private:
  void AddRow(QGridLayout* grid, const char* label, const std::string& value);

  bool folderOnOwnLine_ = false;
};

}  // namespace tw
