/*
 * Builds the customer-name search window and opens the results for the typed text. The group box
 * holds the prompt, the edit and the search button, and the cancel button sits below it.
 */
#include "lists/Unit26.h"

#include "Application.h"
#include "Edit.h"
#include "ShowOnDemand.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "lists/Unit27.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TVyhladajFakturu* VyhladajFakturu = nullptr;

TVyhladajFakturu::TVyhladajFakturu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhladajFakturu"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vyhľadanie faktúry podľa mena odberateľa"));
  SetClientSize(420, 118);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 404, 73);
  Label1 = MakeListLabel(GroupBox1, "Label1", QStringLiteral("Hľadaj faktúry vystavené na odbeateľa:"),
                         QRect(12, 14, 300, 16));
  Edit1 = new TEdit(GroupBox1, QStringLiteral("Edit1"));
  Edit1->SetMaxLength(0);
  Edit1->setGeometry(12, 36, 297, 21);
  Button2 = MakeListButton(GroupBox1, "Button2", QStringLiteral("Hľadať"), QRect(318, 34, 75, 25));
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zrušiť"), QRect(172, 86, 75, 25));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  SetBorderStyle(TBorderStyle::Single);
}

void TVyhladajFakturu::Button2Click() {
  // The text is stored before the results window is shown and handed to it, so each search uses
  // what the edit held at the press.
  SearchText = Edit1->text();
  ShowOnDemand(VyhFakt, this, SearchText);
}

void TVyhladajFakturu::FormPaint(QPainter& canvas) {
  // On every paint the group box takes the form's background brush and is repainted with it.
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
  GroupBox1->update();
}
