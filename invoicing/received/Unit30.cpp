/*
 * Asks for a supplier text and opens the search results with it. Each showing starts with an empty
 * edit. "Vyhľadať" passes the current text to the results window, and "Zrušiť" closes.
 */
#include "received/Unit30.h"

#include "Application.h"
#include "Edit.h"
#include "ShowOnDemand.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "received/Unit31.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TVyhlPrij* VyhlPrij = nullptr;

TVyhlPrij::TVyhlPrij(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhlPrij"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vyhľadávanie prijatých faktúr"));
  SetClientSize(420, 126);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 6, 404, 76);
  Label1 = MakeListLabel(GroupBox1, "Label1", QStringLiteral("Vyhľadaj faktúry vystavené dodávateľom :"),
                         QRect(12, 14, 380, 16));
  Edit1 = new TEdit(GroupBox1, QStringLiteral("Edit1"));
  Edit1->setGeometry(12, 38, 380, 21);
  Button2 = MakeListButton(this, "Button2", QStringLiteral("Vyhľadať"), QRect(124, 92, 80, 25));
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zrušiť"), QRect(216, 92, 80, 25));

  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  SetBorderStyle(TBorderStyle::Single);
}

// Clears the text of the previous search on every showing.
void TVyhlPrij::FormShow() { Edit1->clear(); }

void TVyhlPrij::Button1Click() { Close(); }

// The text goes over as typed, even when empty; the results window does the matching against
// suppliers.
void TVyhlPrij::Button2Click() { ShowOnDemand(VyhPrijFakt, this, Edit1->Text()); }

void TVyhlPrij::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  // The group box gets the same background as the form.
  SetBackgroundBrush(*GroupBox1);
}
