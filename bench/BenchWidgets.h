#pragma once
// What the benchmarks of widgets share: the application on Qt's offscreen
// platform, and the tests' count of the paint events a widget receives, so
// that a benchmark of drawing shows that it drew.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/support/ui/PaintCounter.h"

namespace tw::bench {

// The main program of a benchmark of widgets: the application lives on the
// stack around the benchmarks, so that it is gone before Qt's own globals.
inline int RunWithApplication(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

using test::TPaintCounter;

}  // namespace tw::bench
