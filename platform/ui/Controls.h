// Building a window's controls in code, as its form file would: each helper
// creates one control under its parent (which owns it), sets its objectName
// to the control's published name so tests find it with findChild, and
// places it in the window's pixel coordinates. GUI thread only.
#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A label sized to its caption, its top left corner at (x, y).
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y);
// A label of a fixed box, its text aligned inside it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box,
                  Qt::Alignment alignment);
// A label showing one of the style's icons at iconSize pixels.
QLabel* MakeImage(QWidget* parent, const char* name, const QRect& box, QStyle::StandardPixmap icon,
                  int iconSize, Qt::Alignment alignment = Qt::AlignCenter);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& box);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& box);
// A multi-line text box with a vertical scroll bar, holding text.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& box, const QString& text);

// A new caption for a label sized to its caption; the label fits it again.
void SetLabelText(QLabel& label, const QString& caption);

void SetBold(QWidget& widget);
void SetPointSize(QWidget& widget, int points);
