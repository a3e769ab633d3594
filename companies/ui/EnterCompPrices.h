#pragma once
// TEnterCompPrices: the "Enter Company Prices" window (tag 201): the grid
// of the loaded Companies file's closing prices by name and date
// (CompPricesModel.h), its tool bar, scroll bars and popup menu, and an
// "&Edit" menu of its own (shell/EntryMenus.h) that it lends the main
// window's menu bar while it is the active child window.
#include <QWidget>
#include <functional>
#include <memory>

#include "base/Wiring.h"
#include "base/ui/MenuMerger.h"
#include "companies/CompPricesEditFacts.h"
#include "companies/CompPricesModel.h"
#include "companies/CompPricesUpdaterPort.h"
#include "companies/CompWindows.h"

class QAction;
class QMenu;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace tw {

class TCommandActions;
class TCommandDispatcher;
class TCompanies;
class TCompPricesGrid;
class TCoverPanel;
class TMdiChildFrame;
class TTitleLabel;
class TWindowCommands;

class TEnterCompPrices : public QWidget,
                         public TCompEntryWindow,
                         public TMergingForm,
                         public TCompPricesUpdaterPort,
                         public TOwnPoints {
  Q_OBJECT
 public:
  explicit TEnterCompPrices(TCompanies& companies, QWidget* parent = nullptr);
  ~TEnterCompPrices() override;

  TCompPricesModel& Prices() const { return *model_; }
  TCompPricesGrid& Grid() const { return *grid_; }
  // The bars that scroll the names and the dates.
  QScrollBar& NameScrollBar() const { return *vertical_; }
  QScrollBar& DateScrollBar() const { return *horizontal_; }
  QToolButton* Button(const QString& text) const;
  QMenu* Popup() const { return popup_; }

  // What the window's commands call outside it; unbound ones are disabled.
  THook<void(bool button)> OnReport;
  THook<void()> OnChart;
  THook<void()> OnPriceAdjustments;
  // Copy: prices from another Companies file into this one.
  THook<void()> OnCopy;
  THook<void()> OnUpload;          // "&Update these prices..."
  THook<void()> OnDownload;        // "Update P&ortfolio files..."
  THook<void()> OnDownloadPrices;  // "D&ownload prices...": the price history
  // The "Select next file" chooser: preset name and date; the chosen file.
  THook<std::optional<std::string>(const std::string& preset, const std::string& date)>
      ChooseNextFile;
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;
  void SetKindMenus(QMenu* entries, QMenu* reports);
  // The Companies file items at the end of the popup; Save waits for a
  // file that may be changed.
  void AddFileItems(TCommandDispatcher& dispatcher);

  // The Companies controller's calls.
  void HideContents() override;
  void ShowContents() override;
  void ReloadFromFile() override;
  void UpdateCaption() override;
  void SelectName(const std::string& name, const std::string& code) override;

  // The Edit menu: whether its command can run now, and running it.
  bool Offers(TEntryCall call) const;
  void Run(TEntryCall call);
  QMenu* EditMenu() const { return editMenu_; }
  QList<QAction*> MergedMenuItems() const override;

  // The batch updater's calls.
  void GoToNewestDates() override;
  void EnterHeaderDate(const std::string& text) override;
  void ShowNameRow(int row) override;
  void RefillCells() override;
  void RenewCommands() override { UpdateCommands(); }
  bool Interactive() const override { return model_->Interactive; }
  void SetInteractive(bool on) override { model_->Interactive = on; }

  void UpdateCommands();
  void Activated();
  void Deactivated();
  bool IsActive() const { return active_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildToolBar();
  void BuildPopup();
  void BuildEditMenu();
  TEntryEditFacts EditFacts() const;
  // A call of the window's commands: the cell being typed is stored first
  // (a price refused stops the call), and the window shows what the call
  // changed.
  std::function<void()> Command(std::function<void()> run);
  bool CanCopy() const;
  bool CanUpload() const;
  bool CanDownload() const;
  void LayOut();
  void Changed();
  void SyncScrollBars();
  void Chain();
  void SortBy(char letter);
  void SetSortMode(bool on);
  void DeleteDailyPrices();

  TMdiChildFrame* frame_;
  std::unique_ptr<TCompPricesModel> model_;
  TTitleLabel* label_;
  QWidget* panel_;
  QToolBar* toolBar_;
  TCompPricesGrid* grid_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
  TCoverPanel* cover_;
  QMenu* popup_;
  TWindowCommands* commands_;
  // The model's states as the commands were last renewed; their rules read
  // them.
  TCompPricesStates states_;
  QAction* deleteItem_ = nullptr;
  QAction* kindMenusBefore_ = nullptr;
  TCommandActions* editActions_ = nullptr;
  QMenu* editMenu_ = nullptr;
  TCommandActions* fileItems_ = nullptr;
  bool active_ = false;
  bool closing_ = false;
  bool syncing_ = false;
  bool laidOut_ = false;
};

}  // namespace tw
