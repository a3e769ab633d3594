/*
 * Sets the desktop's font, then changes one colour in a copy of the dialog's palette, so the
 * palette's other colours stay as they were.
 */
#include "base/ui/DialogFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace tw {

void SetDialogFont(QWidget* dialog) {
  if (!dialog) return;
  dialog->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  dialog->setPalette(palette);
}

void SetSystemDialogFont(QWidget* dialog) { SetDialogFont(dialog); }

}  // namespace tw
