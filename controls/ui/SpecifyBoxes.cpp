/*
 * Builds the plain widgets of a Specify dialog, not yet bound to a form; each comes back without a
 * parent, so the caller must place it in a layout or own it.
 */
#include "controls/ui/SpecifyBoxes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"

namespace tw {

QComboBox* ListBox(const std::vector<std::string>& items, const char* hint) {
  auto* box = new QComboBox;
  // The first item added becomes current and signals a change; a handler connected afterwards, as
  // in TSpecifyBoxes::List, does not take that for a choice.
  for (const std::string& item : items) box->addItem(FromCp1252(item));
  box->setToolTip(QString::fromUtf8(hint));
  return box;
}

QCheckBox* TickBox(const char* caption, const char* hint) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setToolTip(QString::fromUtf8(hint));
  return box;
}

QGroupBox* ListGroup(const char* title,
                     std::initializer_list<std::pair<const char*, QComboBox*>> rows) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* form = new QFormLayout(group);
  // Qt makes the caption a label with the box as its buddy, so an ampersand in it gives a shortcut
  // to the box.
  for (const auto& [caption, box] : rows) form->addRow(QString::fromUtf8(caption), box);
  return group;
}

QGroupBox* TickGroup(const char* title, std::initializer_list<QCheckBox*> boxes) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* column = new QVBoxLayout(group);
  for (QCheckBox* box : boxes) column->addWidget(box);
  return group;
}

}  // namespace tw
