/*
 * Routes help requests through one program-wide hook, made on first use.
 */
#include "base/ui/DialogHelp.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace tw {

THook<void(int context)>& HelpHandler() {
  static THook<void(int context)> handler;
  return handler;
}

void ShowHelpContext(int context) {
  if (HelpHandler()) HelpHandler()(context);
}

void AddHelpButton(QDialogButtonBox* box, const int* context) {
  QPushButton* help = box->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
  help->setAutoDefault(false);
  // The lambda keeps the pointer, not the number, so the int must live as long as the box can be
  // clicked.
  QObject::connect(help, &QPushButton::clicked, box, [context] { ShowHelpContext(*context); });
}

}  // namespace tw
