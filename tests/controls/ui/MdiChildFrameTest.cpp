// The frame every child window of the document area shares: which
// activation changes its window hears, its tag and help context, and the
// window's answer when it is asked to close.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <string>
#include <vector>

#include "controls/ui/MdiChildFrame.h"
#include "services/ui/QtMainFormPort.h"

namespace tw {
namespace {

// A form that logs "name+" when it becomes the active child window and
// "name-" when it stops being it.
QWidget* LoggingForm(const std::string& name, std::vector<std::string>& log,
                     int* framings = nullptr) {
  auto* form = new QWidget;
  auto* frame = new TMdiChildFrame(*form, 0);
  frame->OnActivated = [&log, name] { log.push_back(name + "+"); };
  frame->OnDeactivated = [&log, name] { log.push_back(name + "-"); };
  if (framings) frame->OnFramed = [framings](QMdiSubWindow&) { ++*framings; };
  return form;
}

TEST(MdiChildFrameTest, TellsOnlyChangesOfWhichWindowIsActive) {
  std::vector<std::string> log;
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  QMdiSubWindow* a = area.addSubWindow(LoggingForm("a", log));
  QMdiSubWindow* b = area.addSubWindow(LoggingForm("b", log));
  a->show();
  b->show();
  area.setActiveSubWindow(b);
  const struct {
    QMdiSubWindow* activate;
    std::vector<std::string> expected;
  } steps[] = {
      {a, {"b-", "a+"}},
      {a, {}},  // already active
      {b, {"a-", "b+"}},
      {a, {"b-", "a+"}},
  };
  for (const auto& step : steps) {
    log.clear();
    area.setActiveSubWindow(step.activate);
    EXPECT_EQ(log, step.expected);
  }
  // A change of the sub-window's state that keeps it active tells nothing.
  log.clear();
  a->showMaximized();
  a->showNormal();
  EXPECT_EQ(log, std::vector<std::string>{});
}

// A form moved to another sub-window follows the new one only, and is told
// once for each sub-window it is put in.
TEST(MdiChildFrameTest, FollowsEachSubWindowItIsPutInOnce) {
  std::vector<std::string> log;
  int framings = 0;
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  QWidget* form = LoggingForm("f", log, &framings);
  QMdiSubWindow* first = area.addSubWindow(form);
  first->show();
  EXPECT_EQ(framings, 1);
  auto* second = new QMdiSubWindow;
  area.addSubWindow(second);
  second->setWidget(form);
  second->show();
  EXPECT_EQ(framings, 2);
  area.setActiveSubWindow(first);
  log.clear();
  area.setActiveSubWindow(second);
  area.setActiveSubWindow(first);
  EXPECT_EQ(log, (std::vector<std::string>{"f+", "f-"}));
}

TEST(MdiChildFrameTest, GivesItsTagAndHelpContextUnlessZero) {
  QWidget tagged;
  TMdiChildFrame frame(tagged, 201, 3420);
  EXPECT_EQ(QtMainFormPort::WindowTag(&tagged), 201);
  EXPECT_EQ(tagged.property("twHelpContext").toInt(), 3420);

  QWidget hosted;
  QtMainFormPort::SetWindowTag(&hosted, 2201);
  QtMainFormPort::SetWindowHelpContext(&hosted, 3500);
  TMdiChildFrame untouched(hosted, 0);
  EXPECT_EQ(QtMainFormPort::WindowTag(&hosted), 2201);
  EXPECT_EQ(hosted.property("twHelpContext").toInt(), 3500);
}

// A window that refuses keeps its sub-window open, as the main window
// closing needs; one that agrees goes.
TEST(MdiChildFrameTest, TheWindowsAnswerDecidesWhetherItCloses) {
  for (const bool answer : {false, true}) {
    QMdiArea area;
    area.show();
    auto* form = new QWidget;
    auto* frame = new TMdiChildFrame(*form, 0);
    int asked = 0;
    frame->OnClose = [&asked, answer] {
      ++asked;
      return answer;
    };
    const QPointer<QMdiSubWindow> sub = area.addSubWindow(form);
    sub->show();
    area.closeAllSubWindows();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sub && sub->isVisible(), !answer) << answer;
  }
}

}  // namespace
}  // namespace tw
