#pragma once
// The program's life from entry to exit. Start brings up the program-wide
// objects in their fixed order (a stack of owners), lets the single-
// instance guard hand the command line to a program already running,
// fixes the build information and the title, makes the main window and
// the forms that live for the whole run, and shows the main window (its
// settings loaded and its place restored). Exec runs the message loop.
// Stop releases the objects in the reverse order, then frees the guard,
// then the forms, the main window last.
//
// An unattended run ("/a") shows no splash and no window, and its
// messages go to standard error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/StartupList.h"

namespace tw {

class MainWindow;

// What the program entry binds once the main window exists: the
// controllers of the windows that live above the shell. What it keeps in
// forms is released before the main window.
using TBindControllers = std::function<void(TStartupList& forms, MainWindow& window)>;

class TProgram {
 public:
  // params: the command-line parameters, without the program's name.
  explicit TProgram(std::vector<std::string> params, TBindControllers bind = {});
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // False when a running program took the command line over; nothing of
  // the settings was read or written then.
  bool Start();
  // The message loop; the program's exit status.
  int Exec();
  void Stop();

  // The main window between Start and Stop; nullptr otherwise.
  MainWindow* Window() const { return window_; }
  // What came up and went down, in order ("+name", "-name").
  const TStartupList& Objects() const { return objects_; }
  const TStartupList& Forms() const { return forms_; }

 private:
  void StartObjects();
  void StartForms();
  std::vector<std::string> HandedOverParams() const;

  std::vector<std::string> params_;
  TBindControllers bind_;
  bool unattended_ = false;
  TStartupList objects_;
  TStartupList forms_;
  MainWindow* window_ = nullptr;
  int exitCode_ = 0;
};

// main(): the display check, the application, and the program's life.
int RunProgram(int argc, char** argv, const TBindControllers& bind = {});

}  // namespace tw
