// Opening the extension panel as the button does: the window widens, the panel's controls show,
// and the window is drawn with them. The first opening in a window polishes the panel's controls
// and draws its picture for the first time, and makes the order list as the program does; later
// ones find them ready. Closing is not timed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/start.h"
#include "ui/main/main_window.h"

namespace {

// Opens, and draws the window as it is now before returning.
void OpenAndDraw(Form入力1& window) {
  window.OpenPanel();
  QCoreApplication::processEvents();
  window.repaint();
}

void BM_FirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Form入力1>();
    window->makeOrderList = app::MakeOrderList;
    window->Show();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    OpenAndDraw(*window);
    state.PauseTiming();
    if (!window->IsPanelOpen()) state.SkipWithError("the panel did not open");
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);

void BM_OpeningAgain(benchmark::State& state) {
  Form入力1 window;
  window.makeOrderList = app::MakeOrderList;
  window.Show();
  OpenAndDraw(window);
  for (auto _ : state) {
    state.PauseTiming();
    window.ClosePanel();
    QCoreApplication::processEvents();
    window.repaint();
    state.ResumeTiming();
    OpenAndDraw(window);
  }
  if (!window.IsPanelOpen()) state.SkipWithError("the panel did not open");
}
BENCHMARK(BM_OpeningAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The order list the panel makes remembers itself: in a folder of the benchmark's own.
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
