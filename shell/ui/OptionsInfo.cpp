/*
 * Builds the boxes that lock the loaded files and the list that picks the file for the portfolio
 * total. User changes go through rules_, and Fill copies the records back into the controls. The
 * handlers listen to signals that programmed changes raise too, so they first ask Filling(), and
 * refilling has to go through FillPage.
 */
#include "shell/ui/OptionsInfo.h"

#include <QKeyEvent>

#include "base/FileKinds.h"
#include "base/ui/Cp1252.h"

namespace tw {

namespace {

// Enter in the total-value list is swallowed, not taken as OK.
class TNoEnterComboBox : public QComboBox {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Qt has one key code for the main Enter key and one for the keypad's, so both are tested.
    // Accepting the event keeps it from going on to the parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
    QComboBox::keyPressEvent(event);
  }
};

}  // namespace

TOptionsInfo::TOptionsInfo(TOperOptionsHost& host)
    : TOptionsPage("Options FileInfo", "File Information:"), rules_(host) {
  auto* lockGroup = new QVBoxLayout(AddGroup(" Lock current files "));
  const char* names[] = {"CurPortFileBox", "CurCompFileBox", "CurBankFileBox"};
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    auto* box = new QCheckBox;
    // The kind less one is the index in both names and locks_, so the kinds must be 1 to 3:
    // Portfolio, Companies, Bank.
    box->setObjectName(names[kind - 1]);
    lockGroup->addWidget(box);
    locks_[kind - 1] = box;
    connect(box, &QCheckBox::toggled, this, [this, kind](bool on) {
      if (Filling()) return;
      rules_.SetLocked(kind, on);
      Changed();
    });
  }

  totalGroup_ = AddGroup(" Total Portfolio value ");
  auto* total = new QVBoxLayout(totalGroup_);
  totalPath_ = new QLabel;
  auto* label = new QLabel("&Save in file");
  totalFileBox_ = new TNoEnterComboBox;
  totalFileBox_->setObjectName("TotalFileBox");
  totalFileBox_->setToolTip("Companies file in which to keep Portfolio total");
  label->setBuddy(totalFileBox_);
  total->addWidget(totalPath_);
  total->addWidget(label);
  total->addWidget(totalFileBox_);
  connect(totalFileBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (Filling()) return;
    const QString shown = FromCp1252(rules_.ChooseTotalFile(ToCp1252(text)));
    // The rules may answer with another name than the one picked. It is then shown with signals
    // blocked, or this handler would run again for the corrected text.
    if (shown != text) {
      const QSignalBlocker block(totalFileBox_);
      totalFileBox_->setCurrentText(shown);
    }
    Changed();
  });
}

void TOptionsInfo::Fill() {
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    QCheckBox* box = locks_[kind - 1];
    box->setText(Text(TOptionsInfoRules::LockCaption(kind)));
    box->setEnabled(TOptionsInfoRules::LockEnabled(kind));
    box->setChecked(Current(kind).Loaded && Current(kind).Locked);
  }
  rules_.FillTotalFile();
  const std::string folder = DataPaths[fkCompanies];
  totalPath_->setText(ShortFolder(folder, totalPath_, 320));
  totalPath_->setToolTip(QString::fromStdString(folder));
  // Clearing and adding raise currentTextChanged, and the guard keeps those passing texts from
  // ChooseTotalFile. One files vector gives both the items and the index, so the two agree.
  totalFileBox_->clear();
  const auto files = TOptionsInfoRules::TotalFiles();
  for (const auto& file : files) totalFileBox_->addItem(FromCp1252(file));
  totalFileBox_->setCurrentIndex(rules_.TotalIndex(files));
  const bool loaded = Current(fkPortfolio).Loaded;
  for (QWidget* control : totalGroup_->findChildren<QWidget*>()) control->setEnabled(loaded);
}

}  // namespace tw
