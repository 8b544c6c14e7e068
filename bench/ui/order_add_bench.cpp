// Adding one row to the order list as "リストに追加" does, at the 10th row and at the 10,000th:
// the row is computed, the table takes it and is drawn again. The list's rows are computed once,
// so the two should cost the same. Removing the row again is not timed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "ui/order/order_list_widget.h"

namespace {

ui::OrderEntry Joint(int index) {
  ui::OrderEntry entry;
  entry.size = QStringLiteral("M12");
  entry.kind = QStringLiteral("hex");
  entry.plate1 = QString::number(10 + index % 50);
  entry.plate2 = QStringLiteral("12");
  entry.quantity = 1 + index % 7;
  return entry;
}

void BM_AddRow(benchmark::State& state) {
  const int before = int(state.range(0)) - 1;
  // Remembered in a folder of the benchmark's own, as the program remembers its list.
  QTemporaryDir data;
  ui::OrderListWidget list;
  list.Remember(data.path());
  list.resize(480, 300);
  list.show();
  std::vector<ui::OrderEntry> entries;
  for (int i = 0; i < before; ++i) entries.push_back(Joint(i));
  for (const ui::OrderEntry& entry : entries) list.addEntry(entry);
  QCoreApplication::processEvents();
  const ui::OrderEntry added = Joint(before);
  for (auto _ : state) {
    list.addEntry(added);
    QCoreApplication::processEvents();
    list.repaint();
    state.PauseTiming();
    if (int(list.model().lines().size()) != before + 1) state.SkipWithError("no row added");
    const_cast<ui::OrderListModel&>(list.model()).Remove({before});
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddRow)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
