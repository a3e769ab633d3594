#pragma once
// The rules of the Open/Save page (the initial windows, the sample file a
// new Portfolio copies its lists from) and of the Miscell page of the
// Operation options; every change raises the operation-settings flag.
#include <string>
#include <vector>

#include "shell/OperOptionsHost.h"

namespace tw {

// The items of the initial-window lists of the Portfolio, Companies and
// Bank files; an item's index is the stored value.
const std::vector<std::string>& PortWindowItems();
const std::vector<std::string>& CompWindowItems();
const std::vector<std::string>& BankWindowItems();

class TOptionsOpenSaveRules {
 public:
  explicit TOptionsOpenSaveRules(TOperOptionsHost& host) : host_(host) {}

  // Before filling: a stored window index that is no item becomes 0.
  static void ClampWindows();
  // The list's index for a window field, stored when it differs.
  void SetWindow(int& field, int index);
  // The Portfolio folder when it exists, else the settings folder.
  static std::string SampleFolder();
  // "-" and the Portfolio files of SampleFolder, sorted without regard to
  // case.
  static std::vector<std::string> SampleFiles();
  // The item showing the stored sample file ("-" when none matches).
  static int SampleIndex(const std::vector<std::string>& files);
  void SetSampleFile(const std::string& text);
  // A box or number stored when it differs.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    host_.Flags.Settings = true;
  }
  // The presets of every miscellaneous operation option.
  void Reset();

  // The Manual updating boxes apply only while no download source is the
  // normal source.
  static bool ManualUpdating();
  static std::string ManualUpdatingHint();

 private:
  TOperOptionsHost& host_;
};

}  // namespace tw
