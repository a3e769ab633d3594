#pragma once
// The Portfolio report windows that exist (121 current summary, 122
// historic summary, 123 transactions, 124 dividends, 126 securities, 127
// types of security, 130 associated files) as the Portfolio controller's
// window host makes them, and their Specify dialogs.
#include <QPointer>
#include <array>

#include "base/WindowTags.h"
#include "portfolio/PortServices.h"

class QWidget;

namespace tw {

class TCommandDispatcher;
class TPortSwitch;

inline constexpr std::array<int, 7> kPortReportWindowTags = {
    wtCurrentSummary,   wtHistoricSummary,     wtTransactionsReport,   wtDividendsReport,
    wtSecuritiesReport, wtSecurityTypesReport, wtAssociatedFilesReport};

// The report of the tag over the current Portfolio, built; nullptr for any
// other tag.
QWidget* MakePortReportWindow(int tag, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher);

// The Specify dialogs, made for one use each over the current Portfolio
// with owner (the main window) as their owner.
class TPortSpecifyDialogsQt : public TReportSpecifyDialogs {
 public:
  explicit TPortSpecifyDialogsQt(QWidget* owner) : owner_(owner) {}

  bool Offers(int tag) const override;
  bool Execute(int tag) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tw
