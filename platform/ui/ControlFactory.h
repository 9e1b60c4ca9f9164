// Small helpers that create the plain controls of fixed-layout windows: a
// label or a named push button at its place, and the red bold text of
// warnings. The parent owns what is created. GUI thread only.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

inline QLabel* NewLabel(const QString& text, QWidget* parent, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  return label;
}

inline QPushButton* NewButton(const char* name, const QString& text, QWidget* parent, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

inline void MakeRedBold(QLabel* label) {
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(red);
}
