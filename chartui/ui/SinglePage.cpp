#include "chartui/ui/SinglePage.h"

#include <QStackedWidget>

namespace tw {

void ShowSinglePage(QStackedWidget* pages, int index) {
  pages->setVisible(index >= 0);
  if (index < 0) return;
  // The stack's size hint leaves out pages whose size is ignored.
  for (int i = 0; i < pages->count(); ++i) {
    const auto policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    pages->widget(i)->setSizePolicy(policy, policy);
  }
  pages->setCurrentIndex(index);
  pages->updateGeometry();
}

}  // namespace tw
