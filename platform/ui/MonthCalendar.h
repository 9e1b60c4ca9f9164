// TMonthCalendar: a month calendar whose initial date is set by its window
// (not taken from today), for windows that show a fixed month when opened.
// A thin QCalendarWidget; the user may browse and pick freely afterwards.
// GUI thread only.
#pragma once

#include <QCalendarWidget>
#include <QDate>

class TMonthCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit TMonthCalendar(QWidget* parent = nullptr);

  // Selects the date and turns the calendar to its month.
  void setDate(const QDate& date);
  QDate date() const { return selectedDate(); }
};
