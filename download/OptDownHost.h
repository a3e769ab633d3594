#pragma once
// The model of the "Options: Download" dialog: the change flags its pages
// raise, and what OK, Cancel and the title bar's close do with them. The
// pages write straight into the program-wide Download records; the
// snapshot taken when the dialog is shown is what Cancel puts back (every
// source, both connections, the connection in use, the download options,
// "Update files by" and the names frequency among them), so that no
// settings file is read again and nothing outside the dialog is touched.
#include "download/DownSnapshot.h"
#include "settings/SetupFile.h"
#include "shell/OptionsHost.h"

namespace tw {

class TSelectedList;

struct TDownFlags {
  bool Settings = false;  // a source, an internet setting or a prompt
  bool Sources = false;   // the sources, the normal source or the names frequency
  bool Matching = false;  // "Update files by"

  bool Any() const { return Settings || Sources || Matching; }
  bool operator==(const TDownFlags&) const = default;
};

class TOptDownHost : public TOptionsHostOf<TDownFlags, TDownSnapshot> {
 public:
  // lists: the program's download list, whose look-up list OK sorts again.
  TOptDownHost(TOptionsServices& services, TSetupFile& setup, TSelectedList& lists)
      : TOptionsHostOf(services), setup_(setup), lists_(lists) {}

  TSetupFile& Setup() { return setup_; }

  void Shown() override;

  // OK, with the Internet page's values stored: with any change, the
  // sources sorted when their order is alphabetical, the Download settings
  // saved, the download-list windows closed and the price index sorted
  // for the way files are updated.
  void Ok() override;
  // True after an OK that switched "Update files by" to code names while
  // the normal source stayed the same.
  bool SwitchedToCodeNames() const { return switchedToCodeNames_; }
  // Every record as it was when the dialog was shown; the main window
  // rebuilds its download items.
  void Cancel() override;

 private:
  // The close asks only while a setting changed; without one it is a Cancel.
  bool AskOnClose() const override { return Flags.Settings; }
  void CloseUnasked() override { Cancel(); }

  TSetupFile& setup_;
  TSelectedList& lists_;
  // The Operation settings a change of the normal source resets.
  int updateCount_ = 0;
  bool operChanged_ = false;
  bool switchedToCodeNames_ = false;
};

}  // namespace tw
