/*
 * Keeps the application title and routes exceptions from event handling to the dialog service's
 * error box.
 */
#include "Application.h"

#include "DialogService.h"
#include "QtText.h"

namespace {
QString& TitleStorage() {
  // A function-local static, made on first use rather than at program start.
  static QString title;
  return title;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowUnknownException();
  }
  // Reached only after the exception was shown; the event counts as not handled.
  return false;
}

void TApplication::SetTitle(const QString& title) { TitleStorage() = title; }
QString TApplication::Title() { return TitleStorage(); }

void ShowException(const std::exception& error) {
  QString message = ToQString(error.what());
  if (!message.isEmpty() && message.back() > QChar('.')) message += QChar('.');
  DialogService::Instance().ShowError(message);
}

void ShowUnknownException() { DialogService::Instance().ShowError(QStringLiteral("Unknown error.")); }
