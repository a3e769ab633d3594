// The screen names dialog as a widget, offscreen: its lists and items
// follow the model as the user moves names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "base/ScriptedUiPort.h"
#include "chartwin/ui/ScreenNamesDlg.h"
#include "companies/ChartPorts.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

class NoNameDialog : public TChartNameDialog {
 public:
  bool Execute() override { return false; }
  void SetCaptionOverride(const std::string&) override {}
  std::string ChosenName() const override { return {}; }
  TNameRecord NameData() const override { return {}; }
  void UsePortfolioSource(const std::string&) override {}
  void UseCompaniesSource(const std::string&) override {}
  void SelectCompaniesName(const std::string&, const std::string&, const std::string&) override {}
  void SetNameAndCode(const std::string&, const std::string&) override {}
  void SelectPrevFile() override {}
  void SelectPrevName() override {}
  void SelectNextName() override {}
  void SelectNextFile() override {}
};

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

TEST(ScreenNamesDlg, TheListsAndItemsFollowTheNamesAsTheyMove) {
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  NoNameDialog names;
  TScreenNamesModel model(names);
  const char* filled[] = {"Apple", "Bread", "Cheese", "Dough", "Egg"};
  for (int n = 1; n <= 5; ++n) model.ScreenNames[n].Name = filled[n - 1];
  model.ActiveIndex = 5;
  TScreenNamesDlg dialog(model, nullptr, nullptr);
  int result = -1;
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(Texts(*dialog.NameBox()), (QStringList{"Apple", "Bread", "Cheese", "Dough", "Egg"}));
    EXPECT_EQ(dialog.NameBox()->currentRow(), 4);
    EXPECT_FALSE(dialog.AddItem()->isEnabled()) << "five names";
    EXPECT_TRUE(dialog.DownItem()->isEnabled());
    dialog.DownItem()->trigger();
    EXPECT_EQ(Texts(*dialog.ComparisonBox()), QStringList{"Egg"});
    EXPECT_EQ(dialog.NameBox()->count(), 4);
    EXPECT_FALSE(dialog.AddItem()->isEnabled()) << "the comparison list is full";
    dialog.NameBox()->setFocus();
    dialog.NameBox()->setCurrentRow(1);
    dialog.UpItem()->trigger();
    EXPECT_EQ(Texts(*dialog.NameBox()), (QStringList{"Bread", "Apple", "Cheese", "Dough"}));
    dialog.OkButton()->click();
  });
  result = dialog.exec();
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(model.ActiveIndex, 1);
  EXPECT_EQ(model.ScreenNames[6].Name, "Egg");
}

}  // namespace
}  // namespace tw
