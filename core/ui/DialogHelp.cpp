/*
 * Holds one help handler for the whole program and passes help requests to it; with no handler
 * set, a request does nothing.
 */
#include "core/ui/DialogHelp.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace tw {

namespace {

std::function<void(int)>& Handler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

void SetHelpHandler(std::function<void(int)> handler) { Handler() = std::move(handler); }

void ShowHelpContext(int context) {
  if (Handler()) Handler()(context);
}

void AddHelpButton(QDialogButtonBox* box, const int* context) {
  QPushButton* help = box->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
  help->setAutoDefault(false);
  // The context is read at each click, so the pointed-to number must outlive the button.
  QObject::connect(help, &QPushButton::clicked, box, [context] { ShowHelpContext(*context); });
}

}  // namespace tw
