#pragma once
// The program's life from entry to exit. Start brings up the program-wide
// objects in their fixed order (a stack of owners), lets the single-
// instance guard hand the command line to a program already running,
// fixes the build information and the title, makes the main window, the
// forms that live for the whole run and the controllers with their windows
// (app/Wire*.cpp), and shows the main window (its settings loaded and its
// place restored). Exec runs the message loop. Stop closes the calculator
// the program started, lets the wiring registry go, which unbinds every
// hook and port the last bound first, releases the objects in the reverse
// order, then frees the guard, then the forms, the main window last.
//
// Every hook and port the program binds is registered with Wiring() as it
// is bound, and what a part not built yet will bind is declared there with
// its reason.
//
// An unattended run ("/a") shows no splash and no window, and its
// messages go to standard error. While the program runs with windows, a
// dialog that closes gives the keyboard back to the window that had it.
#include <memory>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "data/SelectedList.h"
#include "shell/StartupList.h"

namespace tw {

class MainWindow;
class TFocusReturn;
struct TControllers;

class TProgram {
 public:
  // params: the command-line parameters, without the program's name.
  explicit TProgram(std::vector<std::string> params);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // False when a running program took the command line over; nothing of
  // the settings was read or written then, and only the program-wide
  // objects were bound. False too, for a run that is not unattended, when
  // the root left a hook or port bound to nothing (Missing() names them,
  // and so does standard error): no window shows then and no work starts.
  bool Start();
  // The message loop; the program's exit status.
  int Exec();
  void Stop();

  // The main window between Start and Stop; nullptr otherwise.
  MainWindow* Window() const { return window_; }
  // The controllers between Start and Stop; nullptr otherwise.
  TControllers* Controllers() const { return controllers_; }
  // What came up and went down, in order ("+name", "-name").
  const TStartupList& Objects() const { return objects_; }
  const TStartupList& Forms() const { return forms_; }
  // The registry of every hook and port, between Start and Stop; nullptr
  // otherwise.
  const TWiring* Wiring() const { return wiring_.get(); }
  // What the last Start found bound to nothing, neither bound by the root
  // nor declared later.
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  void StartObjects();
  void StartForms();
  std::vector<std::string> HandedOverParams() const;

  std::vector<std::string> params_;
  bool unattended_ = false;
  std::unique_ptr<TWiring> wiring_;
  std::vector<std::string> missing_;
  // The program's one download list, which outlives the objects and the
  // forms that are handed it.
  TSelectedList lists_;
  TStartupList objects_;
  TStartupList forms_;
  MainWindow* window_ = nullptr;
  TControllers* controllers_ = nullptr;
  int exitCode_ = 0;
  std::unique_ptr<TFocusReturn> focusReturn_;
};

// main(): the display check, the application, and the program's life.
int RunProgram(int argc, char** argv);

}  // namespace tw
