#pragma once
// The base of the options pages: the title label in the window-title font,
// a body for the page's groups, an optional Reset box, and the filling
// guard (while a page fills its controls, their handlers store nothing,
// raise no flag and have no effect).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "base/ui/ChildForm.h"
#include "settings/OptPresentation.h"

namespace tw {

QFont FontOf(const TFontSpec& spec, const QFont& base);

class TOptionsPage : public TChildForm {
  Q_OBJECT
 public:
  TOptionsPage(const QString& caption, const QString& title);

  // Fills every control from the records, under the filling guard.
  void FillPage();
  // The window-title font changed.
  void ShowTitleFont();

 protected:
  virtual void Fill() = 0;
  bool Filling() const { return filling_; }
  QVBoxLayout* Body() const { return body_; }
  QGroupBox* AddGroup(const QString& caption);
  // The Reset box at the foot of the page; onClick runs on every click.
  QCheckBox* AddResetBox(std::function<void()> onClick);
  // A change by the user: the Reset box unticked.
  void Changed();
  QLabel* TitleLabel() const { return title_; }

 private:
  QLabel* title_;
  QVBoxLayout* body_;
  QCheckBox* reset_ = nullptr;
  bool filling_ = false;
};

// A folder (the file system's spelling) shortened to fit width pixels of
// the label's font.
QString ShortFolder(const std::string& folder, const QWidget* label, int width);

QString Text(const std::string& text);
std::string StdText(const QString& text);

}  // namespace tw
