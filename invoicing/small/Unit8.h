// The calendar: a month calendar for the user to look up a date; it opens on
// 12 January 2005, the date stored with the window, and hands nothing back.
// Shown non-modally by the invoice editor. Created at start-up and lives for
// the whole run, so the month the user turned to stays between showings.
// Unlike the other windows it paints no background picture. GUI thread only.
#pragma once

#include "FormBase.h"

#include <QDate>

class TMonthCalendar;

class TForm8 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* owner = nullptr);

  static QDate InitialDate() { return QDate(2005, 1, 12); }

  TMonthCalendar* MonthCalendar1;
};

// Created at start-up, lives until the program ends.
extern TForm8* Form8;
