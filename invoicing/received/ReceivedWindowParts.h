// Controls the received-invoice windows share: their string grids (cell
// colour, row height, column widths), labels, buttons and the list's speed
// buttons with their pictures, drawn here. GUI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TStringGrid;

// A grid with the header row only; the windows set the row count when they fill.
TStringGrid* MakeReceivedGrid(QWidget* parent, int columns, const int* widths, const QRect& box);
QLabel* MakeReceivedLabel(QWidget* parent, const char* name, const QString& text, const QRect& box);
QPushButton* MakeReceivedButton(QWidget* parent, const char* name, const QString& caption, const QRect& box);

enum class SpeedButtonPicture { Delete, Help, Print, Close };
// A flat 34 x 34 button showing the picture, with its hint.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, SpeedButtonPicture picture,
                             const QString& hint, const QPoint& topLeft);
