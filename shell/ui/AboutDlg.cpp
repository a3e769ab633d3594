/*
 * Builds the About window from top to bottom in the constructor: logo, program name, a row with
 * two code labels that start hidden, and a Close button. The key handlers touch only those two
 * labels: a letter pressed with Ctrl down shows one of them, and the release of Ctrl hides both. A
 * label that is showing stays up while Ctrl is held, even after its letter is let go.
 */
#include "shell/ui/AboutDlg.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Edition.h"
#include "base/ui/DialogFonts.h"
#include "controls/ui/TitleFont.h"
#include "shell/ui/LogoPicture.h"

namespace tw {

namespace {
constexpr char kReleaseCode[] = "5H18";
}

TAboutDlg::TAboutDlg(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QString::fromStdString("About " + Edition().DisplayName));
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* logo = new QLabel;
  logo->setPixmap(QPixmap::fromImage(LogoPicture()));
  layout->addWidget(logo, 0, Qt::AlignHCenter);
  auto* program = new QLabel(QString::fromStdString(Edition().DisplayName));
  program->setObjectName("LProgram");
  program->setFont(TitleQFont(font(), TTitleLook::Heading));
  layout->addWidget(program, 0, Qt::AlignHCenter);
  auto* codes = new QHBoxLayout;
  build_ = new QLabel(QString::fromStdString(Edition().BuildCode));
  build_->setObjectName("LSecurityNum");
  release_ = new QLabel(kReleaseCode);
  release_->setObjectName("LReleaseDate");
  build_->hide();
  release_->hide();
  codes->addWidget(release_);
  // The stretch keeps the release code at the left edge and the build code at the right.
  codes->addStretch();
  codes->addWidget(build_);
  layout->addLayout(codes);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TAboutDlg::keyPressEvent(QKeyEvent* event) {
  // Ctrl only has to be among the modifiers, so Ctrl+Shift+R shows the release code as well.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_R) release_->show();
    if (event->key() == Qt::Key_V) build_->show();
  }
  TPlacedDialog::keyPressEvent(event);
}

void TAboutDlg::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control) {
    release_->hide();
    build_->hide();
  }
  TPlacedDialog::keyReleaseEvent(event);
}

}  // namespace tw
