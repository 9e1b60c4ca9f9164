// TFontDialog: a font dialog component held by a window. Its Font is a
// lasting object that others may point at (the print font is this very
// object), and Execute shows the dialog through the DialogService and
// changes Font's face name in place on OK; size and style stay as they are.
// GUI thread only.
#pragma once

#include <QFont>
#include <QObject>

class QWidget;

class TFontDialog : public QObject {
 public:
  TFontDialog(QObject* owner, const QString& name);

  QFont Font;

  // True when the user chose a font (Font changed), false on Cancel.
  bool Execute(QWidget* parent = nullptr);
};
