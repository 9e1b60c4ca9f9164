// Steps the window tests share: letting queued events run, driving the next
// modal showing once its window is active, typing as a keyboard does, and
// taking a window away for a scope. GUI thread only (window tests on
// gui_test_main, which also gives them QStringPrinter.h).
#pragma once

#include "DialogService.h"
#include "FormBase.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// Takes a window away for the scope (its global pointer null) and puts it
// back at the end: a step that still works does not go through that window.
template <typename Form>
class WithoutWindow {
 public:
  explicit WithoutWindow(Form*& global) : global_(global), form_(global) { global = nullptr; }
  ~WithoutWindow() { global_ = form_; }
  WithoutWindow(const WithoutWindow&) = delete;
  WithoutWindow& operator=(const WithoutWindow&) = delete;

 private:
  Form*& global_;
  Form* form_;
};

// Runs what the event queue holds: activations, paints and timers posted by
// the last step reach their windows before the test looks.
inline void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Runs body inside the next modal showing, once the window is active.
inline void WhenShown(std::function<void(TFormBase&)> body) {
  DialogService::Instance().setNextModalDriver([body = std::move(body)](TFormBase& form) {
    Settle();
    body(form);
  });
}

// Sends the text as key presses carrying its characters, one per character,
// at the target's cursor (QTest's key clicks take ASCII only).
inline void TypeKeys(QWidget& target, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&target, &press);
  }
}

// Empties the edit, then types the text into it.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  TypeKeys(*edit, text);
}
