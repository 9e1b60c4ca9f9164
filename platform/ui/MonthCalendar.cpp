/*
 * Sets up a calendar with no grid and no week numbers, weeks starting Monday; setDate ignores
 * invalid dates.
 */
#include "MonthCalendar.h"

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setGridVisible(false);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setFirstDayOfWeek(Qt::Monday);
}

void TMonthCalendar::setDate(const QDate& date) {
  if (!date.isValid()) return;
  setSelectedDate(date);
  setCurrentPage(date.year(), date.month());
}
