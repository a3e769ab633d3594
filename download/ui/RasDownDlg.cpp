/*
 * Lays out the rows of a download run and connects each one to a function in the run's View, so
 * the run reports by calling the view and knows nothing of the widgets. The base dialog starts,
 * ticks and closes the run; this class only displays what arrives.
 */
#include "download/ui/RasDownDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <cstdint>

#include "base/ui/Cp1252.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

namespace {

constexpr int kDestinationWidth = 220;

// The bar counts in kilobytes once a file is larger than its range.
int BarValue(std::int64_t n, std::int64_t maximum) {
  // The test is on the maximum even when n is the position, so both share one unit: a maximum of
  // 3,221,225,472 gives a range of 3,145,728, and half of it, 1,610,612,736, gives 1,572,864.
  return maximum > INT32_MAX ? static_cast<int>(n / 1024) : static_cast<int>(n);
}

}  // namespace

TRasDownDlg::TRasDownDlg(TDownloadRun& run, QWidget* parent)
    : TRunDialog(run, run.Log, "Download from Internet", parent), run_(run) {
  setObjectName("RasDownDlg");
  QLabel* entry = AddRow("Connection:", "EntryLabel");
  QLabel* connection = AddRow("Status:", "ConnectionStatus");
  QLabel* site = AddRow("WebSite:", "WebSiteLabel");
  QLabel* web = AddRow("Status:", "WebStatus");
  auto* file = new QLabel("-");
  file->setObjectName("FileLabel");
  auto* count = new QLabel;
  count->setObjectName("CountLabel");
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(count);
  Labels()->addRow("Download:", fileRow);
  destination_ = AddRow("Destination:", "DestinationLabel");
  percent_ = new QLabel;
  percent_->setObjectName("PercentLabel");
  progress_ = new QProgressBar;
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  auto* bar = new QHBoxLayout;
  bar->addWidget(progress_, 1);
  bar->addWidget(percent_);
  Labels()->addRow(bar);

  const auto into = [](QLabel* label) {
    return [label](const std::string& text) { label->setText(FromCp1252(text)); };
  };
  run.View.Entry = into(entry);
  run.View.ConnectionStatus = into(connection);
  run.View.WebSite = into(site);
  run.View.WebStatus = into(web);
  run.View.File = [file, count](const std::string& name, const std::string& of) {
    file->setText(FromCp1252(name));
    count->setText(FromCp1252(of));
  };
  run.View.Destination = [this](const std::string& folder) { ShowDestination(folder); };
  run.View.Progress = [this](std::int64_t position, std::int64_t maximum,
                             const std::string& percent) {
    // The range goes first, because QProgressBar ignores a value outside the range it has at that
    // moment.
    progress_->setRange(0, BarValue(maximum, maximum));
    progress_->setValue(BarValue(position, maximum));
    percent_->setText(QString::fromStdString(percent));
  };
}

// Replaces the whole view with an empty one, as its functions hold pointers to labels that go with
// the dialog.
TRasDownDlg::~TRasDownDlg() { run_.View = {}; }

QLabel* TRasDownDlg::Label(const QString& objectName) const {
  return findChild<QLabel*>(objectName);
}

void TRasDownDlg::ShowDestination(const std::string& folder) {
  destination_->setText(ShortFolder(folder, destination_, kDestinationWidth));
  // The tool tip keeps the full path, whatever the label had room for.
  destination_->setToolTip(QString::fromStdString(folder));
}

}  // namespace tw
