// What a user waits for after a click in a Tarvisk just started: the
// benchmark program runs itself again as a child (a fresh process, with a
// heap that has never held the data file), which creates Tarvisk's windows on
// a data folder, shows the main window, clicks and measures from the click to
// the opened window shown, filled and painted. The parent takes the child's
// figure as the iteration's time, so the process start is not counted.
//
// A benchmark main calls RunChildIfAsked first; a benchmark calls
// TimeFreshClicks with the name of its click. Header only; GUI thread.
#pragma once

#include "Application.h"
#include "FormBase.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace freshclick {

// One click and what it opens. click may run the opened window's modal loop.
struct Click {
  // What the user did before the click (not timed); may be empty.
  std::function<void()> prepare;
  std::function<void()> click;
  std::function<TFormBase*()> window;
  // True once the window's list is filled (the fill runs when it is shown).
  std::function<bool()> filled;
};

inline constexpr char kChildFlag[] = "--fresh-click=";

// In the child: Tarvisk's windows on folder, then the click. A check queued
// before the click runs once the event loop turns (inside a modal window's
// loop too) and repeats until the window is shown and filled; it then paints
// the window, takes the time and closes it. Prints the seconds; returns the
// exit code.
inline int RunChild(int argc, char** argv, const QString& folder, const Click& click) {
  TApplication app(argc, argv);
  CreateApplicationWindows(folder);
  Form1->show();
  if (click.prepare) click.prepare();
  QCoreApplication::processEvents();
  QElapsedTimer clock;
  double seconds = -1;
  std::function<void()> check = [&] {
    TFormBase* window = click.window();
    if (!window || !window->isVisible() || !click.filled()) {
      QTimer::singleShot(0, check);
      return;
    }
    window->repaint();
    seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    window->Close();
  };
  QTimer::singleShot(0, check);
  clock.start();
  click.click();
  // A window shown without its own loop: wait here for the check.
  while (seconds < 0 && clock.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  DestroyApplicationWindows();
  std::printf("%.6f\n", seconds);
  return seconds < 0 ? 1 : 0;
}

// Runs the click named by the child's arguments (flag + name, then the data
// folder); false when this process is no child.
inline bool RunChildIfAsked(int argc, char** argv, const std::map<std::string, Click>& clicks,
                            int& exitCode) {
  if (argc != 3 || std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) != 0) return false;
  const auto found = clicks.find(argv[1] + std::strlen(kChildFlag));
  exitCode = found == clicks.end() ? 2 : RunChild(argc, argv, QString::fromLocal8Bit(argv[2]), found->second);
  return true;
}

// In the parent: one child per iteration; use with UseManualTime().
inline void TimeFreshClicks(benchmark::State& state, const char* click, const QString& folder) {
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag) + click, folder});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble());
  }
}

}  // namespace freshclick
