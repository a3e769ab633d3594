/*
 * Declares the page for miscellaneous presentation choices. Two helpers make most of its controls
 * and pair a way to read a value with a setter of the rules class; fillers_ keeps the readers for
 * Fill.
 */
#pragma once
// The Miscell page of the Presentation options.
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

#include "shell/OptionsMiscPresRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsMiscPres : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsMiscPres(TPresOptionsHost& host);

  QComboBox* ToolBarBox() const { return toolBar_; }
  QComboBox* FileBarBox() const { return fileBar_; }
  QCheckBox* SystemColorsBox() const { return systemColors_; }

 protected:
  void Fill() override;

 private:
  // value is asked anew at each fill, and set is called on rules_ at each click.
  QCheckBox* Box(QLayout* layout, const QString& caption, std::function<bool()> value,
                 void (TOptionsMiscPresRules::*set)(bool));
  QComboBox* List(QFormLayout* form, const QString& label, const std::vector<std::string>& items,
                  const int& field, void (TOptionsMiscPresRules::*set)(int));
  void EditTitleFont();
  void ShowHintBoxHint();

  TOptionsMiscPresRules rules_;
  std::vector<std::function<void()>> fillers_;
  QCheckBox* hintBox_ = nullptr;
  QCheckBox* systemColors_ = nullptr;
  QComboBox* toolBar_ = nullptr;
  QComboBox* fileBar_ = nullptr;
  QLabel* sampleTitle_ = nullptr;
};

}  // namespace tw
