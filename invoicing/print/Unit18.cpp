/*
 * Builds the dialog that collects the three extra texts of a cash receipt and turns them into a
 * preview. The constructor lays out a group box with three captioned edits and two buttons, and
 * wires the buttons through Guarded. Button1Click packs the edits' texts, recalculates the
 * editor's document through RecalcDocument when one is set, fills Form6 and previews its report.
 * Button2Click only closes. Nothing here clears the edits.
 */
#include "print/Unit18.h"

#include "Application.h"
#include "Edit.h"
#include "QuickReport.h"
#include "WindowFont.h"
#include "print/Unit6.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

TFormVPD* FormVPD = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& box) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(box);
  return label;
}

// TEdit takes its object name through its constructor, unlike the label and button helpers that
// call setObjectName.
TEdit* MakeEdit(QWidget* parent, const char* name, const QRect& box) {
  auto* edit = new TEdit(parent, QString::fromLatin1(name));
  edit->setGeometry(box);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& box) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(box);
  return button;
}

}  // namespace

TFormVPD::TFormVPD(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("FormVPD"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vystavenie príjmové dokladu"));
  SetClientSize(415, 165);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 399, 117);
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Účel platby:"), QRect(12, 20, 100, 16));
  Edit1 = MakeEdit(GroupBox1, "Edit1", QRect(120, 16, 265, 21));
  Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("Dátum uhradenia:"), QRect(12, 52, 100, 16));
  Edit2 = MakeEdit(GroupBox1, "Edit2", QRect(120, 48, 121, 21));
  Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("Vystavil:"), QRect(12, 84, 100, 16));
  Edit3 = MakeEdit(GroupBox1, "Edit3", QRect(120, 80, 265, 21));

  Button2 = MakeButton(this, "Button2", QStringLiteral("Zrušiť"), QRect(8, 132, 105, 25));
  Button1 = MakeButton(this, "Button1", QStringLiteral("Vystaviť"), QRect(302, 132, 105, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single, true);
  CenterOnScreen();
}

void TFormVPD::Button1Click() {
  const CashReceiptTexts texts{Edit1->text(), Edit2->text(), Edit3->text()};
  // Errors in the rows are reported by the recalculation; the receipt
  // follows all the same. With no editor to recalculate there is nothing to
  // fill, and the preview shows the report as it stands.
  std::optional<CashReceiptDocument> document;
  // The recalculation runs before Form6 is checked, so it happens, row errors reported included,
  // even when no receipt form exists.
  if (RecalcDocument) document.emplace(RecalcDocument());
  if (!Form6) return;
  if (document) Form6->FillReceipt(*document, texts);
  Form6->QuickRep1->Preview();
}

void TFormVPD::Button2Click() { Close(); }

void TFormVPD::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  // The group box's background brush is set again at every paint, after the form's own background
  // is drawn.
  SetBackgroundBrush(*GroupBox1);
}
