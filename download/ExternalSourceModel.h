#pragma once
// The model of the "External Data Sources" dialog, which adds, edits or
// confirms the deletion of one data source. It works on its own copy of
// the source record: every control's leaving rule writes its value into
// the copy at once, so the copy is always current, and the caller copies
// it back after OK. The view record says what each control shows.
//
// An address of the web site or of its locations that carries a user name
// or password is refused, and its box keeps it without them: the settings
// file that would keep it can be read by others, and the log-in has boxes
// of its own, whose password is kept apart.
//
// A source confirmed with OK keeps its type of data: the dialog offers no
// choice of it, and only a new source (a cleared record) starts as a
// closing-price source.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "download/ExternalSourceView.h"
#include "settings/MasterFiles.h"

namespace tw {

class TExternalSourceModel {
 public:
  enum TMode : int { smAdd = 0, smEdit = 1, smDelete = 2 };

  // What a leaving rule made of a typed text: whether it was taken, and
  // what the box shows now (the old value when it was not, except for an
  // address, kept without its user name and password). Told: it was
  // refused with a message, so an OK that left the box waits.
  struct TLeave {
    bool Accepted = false;
    std::string Shown;
    bool Told = false;
  };

  static constexpr std::size_t kListFileChars = 8;
  static constexpr std::size_t kFileNameChars = 16;
  static constexpr std::size_t kExtensionChars = 3;
  static constexpr int kLargestNumber = 999;

  // Takes a copy of the source and loads the controls.
  TExternalSourceModel(TMode mode, const TMasterFile& source);

  TMode Mode() const { return mode_; }
  const TMasterFile& Source() const { return source_; }
  const TExternalSourceView& View() const { return view_; }

  // The download methods offered: "Internet" only in this build.
  static const std::vector<std::string>& MethodItems();
  static const std::vector<std::string>& LayoutItems();
  static const std::vector<std::string>& DateStyleItems();
  static TSourcePage PageOf(TSourceControl control);

  // Fills the view from the record, with the record's own fixes: at least
  // one day available, daily frequencies for a source the program does
  // not download, and default columns for a chosen layout.
  void LoadControls();

  // The rule of a text box on leaving it with the typed text.
  TLeave Leave(TSourceControl control, std::string_view typed);
  // The rule of a column's From or To box: a whole number 1..999; the
  // pair's other box follows so that From never exceeds To.
  TLeave LeaveColumn(TColumnBox box, std::string_view typed);
  // Enter in a control: its leaving rule, then the control to move to;
  // nothing when the value was refused. Enter in the reference name also
  // gives an empty prefix the name's first letters.
  std::optional<TSourceControl> Enter(TSourceControl control, std::string_view typed);

  // "Independent", "Internet" or "ZedeRada"; the pages follow it.
  void ChooseMethod(std::string_view item);
  // 0 comma, 1 tab, 2 fixed columns.
  void ChooseLayout(bool nameFile, int index);
  // 0 "-" (which leaves one day available) .. 6 "YYYYMMDD".
  void ChooseDateStyle(int index);
  // 0 same day, 1 next day.
  void ChooseDayReady(int day);
  // 1 day or 7 week; saving weekly makes downloads weekly too, and daily
  // downloads make saving daily.
  void ChooseSaveFreq(int days);
  void ChooseDownFreq(int days);
  // The sample button's caption follows the name as it is typed.
  void TypeName(std::string_view typed);
  // The sample button's click.
  void ShowSampleNotice() const;

  // OK: true when the dialog closes with OK. Otherwise the first empty
  // required control has the focus (View().Focus, on page PageOf) and the
  // user was told "Incomplete Information".
  bool Ok();

 private:
  TLeave LeaveText(TSourceControl control, std::string_view typed);
  TLeave LeaveFileName(std::string& field, std::string_view typed, std::size_t length);
  TLeave LeaveExtension(std::string& field, std::string_view typed);
  TLeave LeaveNumber(int& field, std::string_view typed);
  TLeave LeaveAddress(std::string& field, std::string_view typed);
  std::optional<TSourceControl> MissingControl() const;
  void Refresh();

  TMode mode_;
  TMasterFile source_;
  TExternalSourceView view_;
};

}  // namespace tw
