/*
 * Builds a question with a white text panel above a row holding the box and the two buttons. The
 * constructor creates the widgets, and showEvent fills them from Title, Body, AskAgainHint and
 * AskAgain, so the caller must set these before exec(). Both buttons and reject() end in done(),
 * which replaces AskAgain by the user's choice.
 */
#include "services/ui/ConfirmDownloadDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"

namespace tw {

namespace {

// The memo's lines are at least this many pixels apart.
constexpr int kMemoLineHeight = 15;

}  // namespace

TConfirmDownloadDlg::TConfirmDownloadDlg(QWidget* parent) : TPlacedDialog(parent) {
  SetDialogFont(this);
  setWindowTitle(QStringLiteral("Confirmation"));
  auto* textPanel = new QWidget;
  textPanel->setAutoFillBackground(true);
  QPalette white = textPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  textPanel->setPalette(white);

  auto* icon = new QLabel;
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(iconSize));
  titleLabel_ = new QLabel;
  QFont titleFont = titleLabel_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  titleLabel_->setFont(titleFont);
  memo_ = new QLabel;
  memo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  memo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* texts = new QVBoxLayout;
  texts->addWidget(titleLabel_);
  texts->addWidget(memo_);
  auto* panelLayout = new QHBoxLayout(textPanel);
  panelLayout->setContentsMargins(12, 12, 16, 16);
  panelLayout->addWidget(icon, 0, Qt::AlignTop);
  panelLayout->addLayout(texts, 1);

  askAgainBox_ = new QCheckBox(QStringLiteral("&Don't ask again"));
  yes_ = new QPushButton(QStringLiteral("&Yes"));
  no_ = new QPushButton(QStringLiteral("&No"));
  // Return answers Yes by default, while Esc answers No through reject().
  yes_->setDefault(true);
  connect(yes_, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(no_, &QPushButton::clicked, this, [this] { done(mrNo); });

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 10, 12, 8);
  buttons->addWidget(askAgainBox_);
  buttons->addStretch();
  buttons->addWidget(yes_);
  buttons->addWidget(no_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(textPanel);
  layout->addLayout(buttons);
}

// Line feeds go first, so a CR LF pair counts as one break. An empty body still gives one empty
// entry, which keeps the memo at least one line high.
QStringList TConfirmDownloadDlg::BodyLines() const {
  QString body = FromCp1252(Body);
  body.remove('\n');
  return body.split('\r');
}

void TConfirmDownloadDlg::showEvent(QShowEvent* e) {
  titleLabel_->setText(FromCp1252(Title));
  const QStringList lines = BodyLines();
  memo_->setText(lines.join('\n'));
  // A font spacing of 13 is raised to 15, one of 18 stays; three lines at 15 make the memo 45
  // pixels high.
  const int lineHeight = std::max(kMemoLineHeight, memo_->fontMetrics().lineSpacing());
  memo_->setFixedHeight(lineHeight * static_cast<int>(lines.size()));
  askAgainBox_->setToolTip(FromCp1252(AskAgainHint));
  askAgainBox_->setVisible(AskAgain);
  // Fitted once the texts are in and the box is shown or hidden, as both change the size needed.
  adjustSize();
  TPlacedDialog::showEvent(e);
}

// AskAgain changes its meaning here from "offer the box" to "box not ticked". A hidden box left
// unticked gives true.
void TConfirmDownloadDlg::done(int result) {
  AskAgain = !askAgainBox_->isChecked();
  TPlacedDialog::done(result);
}

// QDialog calls this for Esc; its own version would end with QDialog::Rejected in place of mrNo.
void TConfirmDownloadDlg::reject() { done(mrNo); }

}  // namespace tw
