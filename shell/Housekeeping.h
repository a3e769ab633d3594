#pragma once
// The modal windows of the File, Tools and Help menus that look after the
// user's data and the program itself: backup and restore, the welcome
// wizard and the two About boxes. The program binds the one implementation
// once the main window exists.
namespace tw {

class THousekeeping {
 public:
  virtual ~THousekeeping() = default;
  virtual void ShowBackup() = 0;
  virtual void ShowRestore() = 0;
  // Shows the wizard and carries out the action chosen in it.
  virtual void ShowWelcomeWizard() = 0;
  virtual void ShowAboutProgram() = 0;
  virtual void ShowAboutComputer() = 0;
};

}  // namespace tw
