#pragma once
// The "Data Sources" page of the Download options: the sources in a grid
// with one empty row for adding while fewer than five exist, the buttons
// and popup menu that add, edit, delete, sort and move them through the
// data-source dialog, and the preset of the maker's closing-price source.
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "download/OptionsSources.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TDataGrid;
class TExternalSourceDlg;

class TOptionsSources : public TOptionsPage {
  Q_OBJECT
 public:
  // toInternet: the dialog brings its Internet tab forward (called once
  // the page's own handler has returned, as the tab change frees the page).
  TOptionsSources(TOptDownHost& host, TDownSwitch& down, std::function<void()> toInternet);
  ~TOptionsSources() override;

  TOptionsSourcesModel& Model() { return model_; }
  TDataGrid* MainGrid() const { return grid_; }
  QLabel* CountPanel() const { return count_; }
  QPushButton* Button(const QString& objectName) const;
  QMenu* Popup() const { return popup_; }
  TExternalSourceDlg* SourceDialog() const { return dialog_; }
  // Runs the data-source dialog modally; tests replace it.
  std::function<int(TExternalSourceDlg&)> RunDialog;

  void AddBtnClick();
  void EditBtnClick();
  void DeleteBtnClick();
  void SortBtnClick();
  void UpBtnClick();
  void DownBtnClick();
  void PresetBtnClick();

 protected:
  void Fill() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPushButton* AddButton(QLayout* bar, const QString& name, const QString& caption,
                         const QString& hint, void (TOptionsSources::*click)());
  QAction* AddEntry(QMenu* menu, const QString& caption, const QString& shortcut,
                    void (TOptionsSources::*click)());
  void BuildPopup();
  void LayOutGrid();
  void LoadRows();
  void ShowCurrent();
  void RefreshEnabling();
  void Next(TSourcesNext next);
  void Sorted(int col);
  bool ShowSourceDialog(TExternalSourceModel& model);

  TOptionsSourcesModel model_;
  std::function<void()> toInternet_;
  TDataGrid* grid_;
  QLabel* count_;
  QMenu* popup_;
  QAction* sortAlpha_ = nullptr;
  QAction* sortManual_ = nullptr;
  std::vector<std::pair<QWidget*, std::function<bool()>>> enabling_;
  std::vector<std::pair<QAction*, std::function<bool()>>> entryEnabling_;
  TExternalSourceDlg* dialog_;
};

}  // namespace tw
