#pragma once
// The program started as a process of its own beside the test's (a second
// run, an unattended "/a"), on no display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tw::test {

inline void StartProgram(QProcess& process, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TW_PROGRAM), arguments);
}

}  // namespace tw::test
