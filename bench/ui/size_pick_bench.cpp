// A size pick as the user makes it with the arrow keys on the closed list: the list reports the
// pick, Textcb changes, the row loads, both washer thicknesses are refilled and the calculation
// runs three times, every result written into its control.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string_view>

#include "calc/calculation_state.h"
#include "ui/main/main_window.h"
#include "ui/toolkit/controls_by_name.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/text_field.h"

namespace {

Form入力1* g_window = nullptr;
toolkit::DropDownList* g_sizeList = nullptr;  // found once, outside the timed loops

toolkit::TextField* Field(std::string_view name) {
  return toolkit::Control<toolkit::TextField>(*g_window, name);
}

// Moves the pick between M12 and M16, so every pick loads a different row.
void PickNextSize(bool& down) {
  QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(g_sizeList, &key);
  down = !down;
}

void PrepareJoint() {
  g_window->state.NATTO = calc::kHexNut;
  Field("Textwkazu")->setText(QStringLiteral("2"));
  Field("Textskazu")->setText(QStringLiteral("1"));
  Field("Textatu1")->setText(QStringLiteral("10"));
  Field("Textatu2")->setText(QStringLiteral("12"));
  g_sizeList->setFocus();
  // Arrow keys to M12, from wherever the previous run left the list.
  constexpr int kM12 = 5;
  while (g_sizeList->ListIndex() != kM12) {
    const bool down = g_sizeList->ListIndex() < kM12;
    QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(g_sizeList, &key);
  }
}

bool Picked() {
  const QString index = Field("Textcb")->text();
  return index == QLatin1String("5") || index == QLatin1String("6");
}

void BM_SizePick(benchmark::State& state) {
  PrepareJoint();
  bool down = true;
  for (auto _ : state) PickNextSize(down);
  if (!Picked()) state.SkipWithError("the picks did not reach Textcb");
}
BENCHMARK(BM_SizePick);

// The same, with the repaint of every changed control that follows on the event loop.
void BM_SizePickAndRepaint(benchmark::State& state) {
  PrepareJoint();
  bool down = true;
  for (auto _ : state) {
    PickNextSize(down);
    QCoreApplication::processEvents();
  }
  if (!Picked()) state.SkipWithError("the picks did not reach Textcb");
}
BENCHMARK(BM_SizePickAndRepaint);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto window = std::make_unique<Form入力1>();
  g_window = window.get();
  g_sizeList = toolkit::Control<toolkit::DropDownList>(*window, "Combom");
  window->Show();
  QCoreApplication::processEvents();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
