/*
 * Pairs a new label with its field; the label has no parent yet.
 */
#include "base/ui/BuddyLabel.h"

#include <QLabel>

namespace tw {

QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace tw
