#pragma once
// What the models of the options dialogs share. Their pages write straight
// into the program-wide option records and raise change flags; the
// snapshot taken when the dialog is shown is what Cancel puts back, so no
// settings file is read again. The title bar's close asks whether to save
// only when a change is worth the question.
#include <functional>

#include "shell/OptionsServices.h"

namespace tw {

// The answer to the close question.
enum class TCloseAnswer { Save, Discard, Stay };

class TOptionsHost {
 public:
  virtual ~TOptionsHost() = default;

  // The dialog is shown: flags cleared, the snapshot taken.
  virtual void Shown() = 0;
  virtual void Ok() = 0;
  virtual void Cancel() = 0;
  // The title bar's close: true when the dialog may close. ask is called
  // only when a change is worth the question.
  bool CloseQuery(const std::function<TCloseAnswer()>& ask);

 protected:
  virtual bool AnyChange() const = 0;
  virtual bool AskOnClose() const = 0;
  // A close that asked nothing: a change not worth the question is dropped.
  virtual void CloseUnasked() {
    if (AnyChange()) Cancel();
  }
};

// FlagSet: the change flags, with Any(). Snap: the records the pages can
// change, with a static Take().
template <class FlagSet, class Snap>
class TOptionsHostOf : public TOptionsHost {
 public:
  explicit TOptionsHostOf(TOptionsServices& services) : services_(services) {}

  TOptionsServices& Services() { return services_; }

  void Shown() override {
    Flags = {};
    snapshot_ = Snap::Take();
  }

  FlagSet Flags;
  const Snap& Snapshot() const { return snapshot_; }

 protected:
  bool AnyChange() const override { return Flags.Any(); }

  TOptionsServices& services_;
  Snap snapshot_;
};

// Asks "Options File Modified" through the message box.
TCloseAnswer AskOptionsFileModified();

}  // namespace tw
