#pragma once
// A name-check page: its toolbar of filter buttons, Sort, Report, Open and
// Delete, the grid of the shown entries and the panels below it
// (companies/NameCheckPage.h holds what it shows). It reads its files on
// its first paint, with the "Checking..." window, unless its host hands
// it a list kept from before. TCheckCompNames and TCheckPortNames are its
// two kinds.
#include <QWidget>
#include <functional>
#include <memory>

#include "companies/NameCheckPage.h"
#include "controls/CheckProgress.h"

class QLabel;
class QTableView;
class QToolButton;

namespace tw {

class TNameCheckTable;
class TSelectedList;

class TCheckNamesPage : public QWidget {
  Q_OBJECT
 public:
  // lists: the program's download list, which the read looks the entries
  // up in. withReport: the "Report" button of the "Name Check" dialog.
  TCheckNamesPage(TNameCheckKind kind, TSelectedList& lists, bool withReport, QWidget* parent);
  ~TCheckNamesPage() override;

  // --- Set by the host before the page is shown.
  // A list kept from an earlier showing; nullptr reads the files.
  std::function<const TAllData*()> KeptList;
  // A read that was not cancelled, and every later change of the list.
  std::function<void(const TAllData&)> KeepList;
  std::function<void(const QString&)> OnCaption;
  std::function<void()> OnReport;
  // Open: the host closes and then opens the entry's file.
  std::function<void(const TAllDataRec&)> OnOpen;
  // The progress window of a read; the program's "Checking..." window
  // unless a test gives its own.
  std::function<std::unique_ptr<TCheckProgress>(QWidget* owner)> MakeProgress;

  TNameCheckPage& Model() { return model_; }
  // Reads the entries (or takes the kept list) unless done already.
  void LoadEntries();
  // Filters and sort column as kept; the grid follows.
  void SetState(const TNameCheckState& state);

  int Highlighted() const;
  void SetHighlighted(int row);
  // A click on a column heading while the sort buttons show.
  void SortByColumn(int column);

  QTableView* Grid() const { return grid_; }
  QToolButton* Button(const QString& name) const;
  QLabel* PositionPanel() const { return position_; }
  QLabel* MethodPanel() const { return method_; }
  QLabel* UpdateByPanel() const { return updateBy_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QToolButton* AddButton(const QString& name, const QString& text, bool checkable);
  void BuildToolbar(bool withReport);
  void Refill(int highlighted = 0);
  void UpdateStates();
  void ToggleFilter(int filter);
  void DeleteHighlighted();
  void OpenHighlighted();

  TNameCheckPage model_;
  TSelectedList& lists_;
  TNameCheckTable* table_;
  QTableView* grid_;
  QLabel* position_;
  QLabel* method_;
  QLabel* updateBy_;
  std::vector<std::pair<QString, QToolButton*>> buttons_;
  bool loadTried_ = false;
  bool listKept_ = false;
};

class TCheckCompNames : public TCheckNamesPage {
  Q_OBJECT
 public:
  TCheckCompNames(TSelectedList& lists, bool withReport, QWidget* parent)
      : TCheckNamesPage(TNameCheckKind::Companies, lists, withReport, parent) {}
};

class TCheckPortNames : public TCheckNamesPage {
  Q_OBJECT
 public:
  TCheckPortNames(TSelectedList& lists, bool withReport, QWidget* parent)
      : TCheckNamesPage(TNameCheckKind::Portfolio, lists, withReport, parent) {}
};

}  // namespace tw
