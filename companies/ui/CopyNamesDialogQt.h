#pragma once
// The copy dialog as the Companies windows run it over the main window:
// "Copy Company names" for the names window, and for the prices window
// "Copy company prices from", whose chosen names go through "Copy company
// prices to" (one name) or are copied without asking (every listed name).
#include <QPointer>
#include <QWidget>

#include "companies/CompServices.h"
#include "portfolio/CopyPricesTarget.h"

namespace tw {

class TCompSwitch;

class TCopyNamesDialogQt : public TCopyNamesDialog,
                           public TCopyPricesDialog,
                           public TCopyPricesTarget {
 public:
  TCopyNamesDialogQt(QWidget* owner, TCompSwitch& comp) : owner_(owner), comp_(comp) {}

  bool CopyCompanyNames() override;
  bool CopyCompanyPrices() override;
  bool CopyNameFromFile(const std::filesystem::path& file, const std::string& name) override;
  bool CopyNamesFromFile(const std::filesystem::path& file,
                         const std::vector<std::string>& names) override;

 private:
  QPointer<QWidget> owner_;
  TCompSwitch& comp_;
};

}  // namespace tw
