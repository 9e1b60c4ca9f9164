/*
 * Shows an error box whose label text comes from a fixed table, picked by the global ErrorBoxCode
 * whenever a caller shows the window. ShowModal and Show raise a pending flag and call
 * FormActivate before the base class shows the window. FormActivate then sets the text, moves and
 * sizes the label and resets the code to 0, all before the window appears. A later activation with
 * the flag clear leaves the label alone.
 */
#include "small/Unit7.h"

#include "Application.h"
#include "Controls.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <iterator>

TForm7* Form7 = nullptr;
// Starts at 0, which selects the first message.
int ErrorBoxCode = 0;

namespace {

// One message and the x position of the label's left edge when it is shown.
struct ErrorMessage {
  int left;
  const char* text;  // UTF-8
};

// Indexed by ErrorBoxCode. The label's left edge centres each text by eye.
const ErrorMessage kMessages[] = {
    {70, "Faktúra musí mať číslo...!"},
    {67, "Faktúrovaná suma je 0,- Sk...!"},
    {67, "Meno firmy musí byť zadané...!"},
    {67, "Emailová adresa nie je úplná...!"},
    {6, "Poradové číslo faktúry, číslo faktúry, meno \ndodávateľa, alebo suma je prázdna...!"},
};

}  // namespace

TForm7::TForm7(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form7"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Chyba...!"));
  SetClientSize(300, 151);
  SetBorderStyle(TBorderStyle::Single);
  // The colour of menus, which shows wherever the background picture does not.
  QPalette colours = palette();
  // The window's background takes the colour the application palette gives to menus.
  colours.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
  setPalette(colours);

  // (300 - 105) / 2 = 97.5, so x = 97 centres the icon area.
  Image1 = MakeImage(this, "Image1", QRect(97, 4, 105, 105), QStyle::SP_MessageBoxCritical, 64,
                     Qt::AlignHCenter | Qt::AlignTop);
  Label1 = MakeLabel(this, "Label1", QString(), 70, 80);
  SetPointSize(*Label1, 10);
  Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), QRect(112, 118, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

int TForm7::ShowModal() {
  // Must be set before FormActivate, which returns at once while the flag is clear.
  messagePending_ = true;
  FormActivate();
  return TFormBase::ShowModal();
}

void TForm7::Show() {
  messagePending_ = true;
  FormActivate();
  TFormBase::Show();
}

void TForm7::FormActivate() {
  // Activation by the user switching back to the open box keeps the message.
  if (!messagePending_) return;
  messagePending_ = false;
  // Cleared first, so a code outside 0..4 leaves an empty label; the loop then finds no match and
  // the code is not reset.
  Label1->clear();
  for (int code = 0; code < static_cast<int>(std::size(kMessages)); ++code) {
    if (ErrorBoxCode != code) continue;
    // For code 4 the label moves to x = 6 and shows a two-line text; only x changes, y stays 80.
    Label1->move(kMessages[code].left, Label1->y());
    Label1->setText(QString::fromUtf8(kMessages[code].text));
    ErrorBoxCode = 0;
    break;
  }
  // Sizes the label to the new text after it is set; an empty label shrinks to its minimum.
  Label1->adjustSize();
}

void TForm7::Button1Click() { Close(); }

void TForm7::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
