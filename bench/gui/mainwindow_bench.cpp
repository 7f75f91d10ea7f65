// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the real generator and word lists: F12 (200
// sentences) into texts of different sizes, start-up to the first
// activation, and the peak memory after ten F12. Offscreen unless
// QT_QPA_PLATFORM says otherwise (bench/README.md: under Xvfb).
//
//   QT_QPA_PLATFORM=offscreen build/bench/mainwindow_bench

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/mainwindow.h"
#include "common/random.h"
#include "qt/aplikacja.h"

namespace {

// A program folder whose Texty is the project's own.
struct ProgramFolder {
  ProgramFolder() { QFile::link(QStringLiteral(KLATWOMAT_DATA_DIR "/Texty"), dir.path() + "/Texty"); }
  QTemporaryDir dir;
};

void WaitForActivation(TForm1& w) {
  while (!w.isActiveWindow()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}

// Filler in one paragraph; its words are in no word list, so the
// generator's no-repeat test finds nothing in it, as with a user's own text.
QString Filler(int bytes) {
  const QString words = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do ");
  QString text;
  text.reserve(bytes + words.size());
  while (text.size() < bytes) text += words;
  return text;
}

void F12(benchmark::State& state) {
  klatwomat::SeedRandom(12);
  ProgramFolder folder;
  TForm1 w(folder.dir.path());
  w.show();
  WaitForActivation(w);
  QAction* zd200 = w.findChild<QAction*>(QStringLiteral("zd200"));
  const QString filler = Filler(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    w.Wyczysc();
    if (!filler.isEmpty()) w.Memo1()->setPlainText(filler);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    // As from a keyboard: the key's release reaches the window while the run
    // goes on, and the figure ends when the window has painted the result.
    QCoreApplication::postEvent(w.Memo1(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier));
    zd200->trigger();
    QCoreApplication::processEvents();
  }
  state.counters["bytes_after"] = static_cast<double>(w.MemoGeneratora().Text().size());
}
BENCHMARK(F12)->Arg(0)->Arg(200 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

void StartUpToFirstActivation(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    TForm1 w(folder.dir.path());
    w.show();
    WaitForActivation(w);
    state.PauseTiming();
    w.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(StartUpToFirstActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

long VmHwmKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void PeakMemoryAfterTenF12(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    TForm1 w(folder.dir.path());
    w.show();
    WaitForActivation(w);
    QAction* zd200 = w.findChild<QAction*>(QStringLiteral("zd200"));
    for (int i = 0; i < 10; ++i) zd200->trigger();
    state.counters["text_bytes"] = static_cast<double>(w.MemoGeneratora().Text().size());
  }
  state.counters["VmHWM_MiB"] = VmHwmKb() / 1024.0;
}
BENCHMARK(PeakMemoryAfterTenF12)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  SetPrzydzialPamieci();  // as the program does
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
