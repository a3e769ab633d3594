/*
 * Lets the user pick one of the host's Companies files and keeps the picked name in form_.Chosen,
 * which the Enter handler and the caller read. The list is filled each time the dialog is shown
 * and emptied when it is hidden, but the choice has to outlive the list.
 */
#include "portfolio/ui/SelectPricesFileDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/ShortenPath.h"
#include "base/UiPort.h"
#include "base/ui/PathText.h"

namespace tw {

TSelectPricesFileDialog::TSelectPricesFileDialog(QWidget* parent, TCompaniesFileHost& host)
    : TItemDialog(parent), host_(host), form_(host) {
  setWindowTitle(QStringLiteral("Add security name to Companies file"));
  HelpContext = 3121;
  path_ = new QLabel;
  files_ = new QListWidget;
  files_->setMinimumWidth(files_->fontMetrics().averageCharWidth() * 32);
  auto* fileLabel = new QLabel(QStringLiteral("&File"));
  fileLabel->setBuddy(files_);
  Body()->addWidget(path_);
  Body()->addWidget(fileLabel);
  Body()->addWidget(files_);

  connect(files_, &QListWidget::currentTextChanged, this,
          [this](const QString& text) { form_.Chosen = PathBytes(text); });
  OnEnter(files_, [this] {
    if (!form_.Chosen.empty()) FocusField(OkButton());
  });
}

void TSelectPricesFileDialog::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  files_->clear();
  for (const std::string& file : form_.Files()) files_->addItem(PathText(file));
  const std::string loaded = form_.InitialChoice();
  if (!loaded.empty()) {
    // If the initial choice is not among the files listed, no row is selected for it.
    const QList<QListWidgetItem*> found = files_->findItems(PathText(loaded), Qt::MatchExactly);
    if (!found.isEmpty()) files_->setCurrentItem(found.front());
  }
  const std::string folder = host_.Folder().string();
  const QFontMetrics metrics = path_->fontMetrics();
  // The folder is shortened to the width of the list, measured in the label's own font, and the
  // tooltip keeps it in full.
  path_->setText(PathText(ShortenPathToWidth(
      folder,
      [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(PathText(std::string(text)));
      },
      files_->width())));
  path_->setToolTip(PathText(folder));
  FocusField(files_);
}

void TSelectPricesFileDialog::hideEvent(QHideEvent* event) {
  // Emptying the list would emit currentTextChanged with an empty text and wipe form_.Chosen.
  // RunSelectPricesFileDialog reads the choice after exec() has returned, when the dialog is
  // already hidden.
  const QSignalBlocker keepChoice(files_);
  files_->clear();
  TItemDialog::hideEvent(event);
}

QWidget* TSelectPricesFileDialog::FieldWidget(int field) const {
  return field == TSelectPricesFile::spFile ? files_ : nullptr;
}

std::optional<std::string> RunSelectPricesFileDialog(QWidget* owner) {
  TSelectPricesFileDialog dialog(owner);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace tw
