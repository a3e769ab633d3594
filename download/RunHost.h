#pragma once
// A connection or download run as its dialog drives it: begun when the
// dialog shows, ticked once a second, cancelled by its Cancel button, and
// shown until it finishes. The program shows runs in dialogs; unattended
// runs and tests drive them with a plain loop.
namespace tw {

class TRun {
 public:
  virtual ~TRun() = default;
  virtual void Begin() = 0;
  virtual void Tick() = 0;
  virtual void Cancel() = 0;
  virtual bool Finished() const = 0;
  // Stopped on a failure, its dialog waiting for Cancel.
  virtual bool Stopped() const { return Finished(); }
};

class TRunHost {
 public:
  virtual ~TRunHost() = default;
  // Begins the run and returns once it has finished. A host without a
  // user to press Cancel cancels a run that stopped.
  virtual void Show(TRun& run) = 0;
};

}  // namespace tw
