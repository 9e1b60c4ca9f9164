#include "small/Unit8.h"

#include "MonthCalendar.h"
#include "small/WindowFont.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form8"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Kalendár"));
  SetClientSize(189, 153);
  MonthCalendar1 = new TMonthCalendar(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  MonthCalendar1->setGeometry(0, 0, 189, 153);
  MonthCalendar1->setDate(InitialDate());
  SetBorderStyle(TBorderStyle::Single);
}
