#pragma once
// The model of the Download options' "Data Sources" page: the grid of the
// sources with its highlighted row, the enabled states of the page's
// commands, and Add, Edit, Delete, Up, Down, the sort by name and the
// preset source, with their questions. Each action changes the
// program-wide sources, raises the dialog's flags and tells the main
// window what changed (the list, then the sources).
#include <functional>
#include <string>
#include <vector>

#include "download/DownSwitch.h"
#include "download/ExternalSourceModel.h"
#include "download/OptDownHost.h"

namespace tw {

// One row of the grid.
struct TSourceRow {
  std::string Name;
  std::string Extension;  // of the price file
  std::string Folder;     // whole; the grid shortens it to fit
  std::string ListFile;
  std::string Layout;  // "Comma", "Tab" or "Fixed"

  bool operator==(const TSourceRow&) const = default;
};

// What the dialog does after an action.
enum class TSourcesNext { Stay, InternetPage };

class TOptionsSourcesModel {
 public:
  // Shows the data-source dialog modally over the model; true when it
  // closed with OK.
  using TShowSourceDialog = std::function<bool(TExternalSourceModel&)>;

  TOptionsSourcesModel(TOptDownHost& host, TDownSwitch& down, TShowSourceDialog showDialog);

  // One row per source, then one empty row while fewer than five exist.
  std::vector<TSourceRow> Rows() const;
  // The highlighted row, from 1.
  int Row() const { return row_; }
  void SelectRow(int row);
  // "row:count[5]" under the grid, and its hint.
  std::string PanelText() const;
  std::string PanelHint() const;

  bool AddEnabled() const;
  bool EditEnabled() const;  // also Delete: the row holds a source
  bool SortEnabled() const;
  bool UpEnabled() const;
  bool DownEnabled() const;
  bool Alphabetical() const { return MasterFiles.SortOrder == 'A'; }

  // Double-click, Enter or Space on a row: edits its source, or adds one
  // on the empty row.
  TSourcesNext Open();
  // The new source stands at the highlighted row in the user's order, and
  // after the last source in alphabetical order (OK sorts).
  TSourcesNext Add();
  TSourcesNext Edit();
  void Delete();
  void Up();
  void Down();
  // The grid's header button: the order becomes alphabetical.
  void SortByName();
  // The maker's closing-price source, added without the dialog.
  TSourcesNext AddPreset();

 private:
  int AddPosition() const;
  TSourcesNext AddSource(const TMasterFile& source);
  TSourcesNext AskInternet(const TMasterFile& source);
  void Move(int to);
  void ClampRow();

  TOptDownHost& host_;
  TDownSwitch& down_;
  TShowSourceDialog showDialog_;
  int row_ = 1;
};

}  // namespace tw
