/*
 * Implements the company search window: one text field and two buttons. "Hľadať" hands the typed
 * text to a new results window THladajAdresu, shows it modally and frees it afterwards. The global
 * HladajAdresu pointer is the only state the two windows share, and it is non-null only while that
 * modal showing lasts.
 */
#include "addressbook/HladajFirmu.h"

#include "Application.h"
#include "Edit.h"
#include "WindowFont.h"
#include "addressbook/HladajAdresu.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

THladajFirmu* HladajFirmu = nullptr;

THladajFirmu::THladajFirmu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("HladajFirmu"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vyhladanie firmy"));

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 300, 56);
  Label1 = new QLabel(QStringLiteral("Hľadaj meno firmy:"), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(10, 23);
  Label1->adjustSize();
  Edit1 = new TEdit(GroupBox1, QStringLiteral("Edit1"));
  Edit1->setGeometry(112, 20, 178, 21);

  Button1 = new QPushButton(QStringLiteral("Hľadať"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(62, 68, 80, 25);
  Button2 = new QPushButton(QStringLiteral("Zrušiť"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(174, 68, 80, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetClientSize(316, 101);
  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void THladajFirmu::Button1Click() {
  // Creates the results window owned by this one. Between showings the pointer is null because the
  // guard below resets it, so each click gets a new window.
  if (!HladajAdresu) HladajAdresu = new THladajAdresu(this);
  // Must come before ShowModal, because the results window fills its grid from SearchText when it
  // activates.
  HladajAdresu->SearchText = Edit1->text();
  // Freed however the showing ends.
  struct FreeResults {
    // Runs when Button1Click leaves, whether ShowModal returns or throws. It deletes the window
    // and clears the global so the next search starts fresh.
    ~FreeResults() {
      delete HladajAdresu;
      HladajAdresu = nullptr;
    }
  } freeResults;
  HladajAdresu->ShowModal();
}

void THladajFirmu::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
