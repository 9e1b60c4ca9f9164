// The application object and its default error handler. An exception that
// escapes an event handler does not end the program: its message is shown in
// an error box (through the dialog service, so tests see it) and the event
// loop goes on. GUI thread only.
//
// Qt cannot carry exceptions through its own frames safely, so handlers are
// connected through Guarded(), which catches at the handler's edge; the
// notify() override of TApplication is the last line for the rest.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <utility>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The title used as the caption of message boxes (not appended to window
  // captions, unlike Qt's display name).
  static void SetTitle(const QString& title);
  static QString Title();
};

// Shows the message of an exception as the platform's default error box:
// the text (cp1250 from our own code) with a full stop added when it ends in
// a character above '.', captioned with the application title.
void ShowException(const std::exception& error);
void ShowUnknownException();

// Runs fn, reporting an escaping exception with ShowException.
template <class F>
void RunGuarded(F&& fn) {
  try {
    std::forward<F>(fn)();
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowUnknownException();
  }
}

// Wraps a handler for connect(): connect(b, &QPushButton::clicked, this,
// Guarded([this] { Button1Click(); })).
template <class F>
auto Guarded(F fn) {
  return [fn = std::move(fn)](auto&&...) { RunGuarded(fn); };
}
