#include "small/Unit8.h"

#include "MonthCalendar.h"
#include "WindowFont.h"

#include <QLocale>

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form8"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Kalendár"));
  SetClientSize(189, 153);
  MonthCalendar1 = new TMonthCalendar(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setGeometry(0, 0, 189, 153);
  // Month and day names in the program's language, whatever the host's.
  MonthCalendar1->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
  // The window keeps its size. Where the host's sans is taller than MS Sans
  // Serif, a smaller size keeps all six weeks of a month inside it.
  QFont calendarFont = MonthCalendar1->font();
  for (int points = calendarFont.pointSize(); points > 5; --points) {
    calendarFont.setPointSize(points);
    MonthCalendar1->setFont(calendarFont);
    const QSize needed = MonthCalendar1->minimumSizeHint();
    if (needed.width() <= MonthCalendar1->width() && needed.height() <= MonthCalendar1->height()) break;
  }
  MonthCalendar1->setDate(InitialDate());
  SetBorderStyle(TBorderStyle::Single);
}
