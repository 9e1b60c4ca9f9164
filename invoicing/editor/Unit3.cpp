// The invoice editor's controls: every group box, edit, combo and button with
// its name, caption, initial text, items and length limit, and the control
// of each header value (HeaderControls.h).
#include "editor/Unit3.h"

#include "Application.h"
#include "Controls.h"
#include "Edit.h"
#include "QtText.h"
#include "ShowOnDemand.h"
#include "WindowFont.h"
#include "editor/HeaderControls.h"
#include "editor/ItemGrid.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <array>
#include <cstddef>

// This is the one editor window, null while none exists; OpenIssuedInvoiceEditor creates one only
// in that case.
TForm3* Form3 = nullptr;

// Returns the open editor through its EditorDocument base, or null when none is open.
EditorDocument* OpenEditorDocument() { return Form3; }

void OpenIssuedInvoiceEditor(QWidget* owner) {
  // An editor that is already open is left as it is; ShowOnDemand receives Form3 by reference.
  if (!Form3) ShowOnDemand(Form3, owner);
}

namespace editor {

// Each row pairs a header value with the member pointer of the one control showing it. The row
// order must follow kHeaderFields. Edit numbers do not follow the screen (Edit19 is DIČ, Edit18
// the bank), so rows are matched by value, not by name.
constexpr std::array<HeaderControl, datafiles::issued::kHeaderFieldCount> kHeaderControls = {{
    {&Header::OdberatelDruhFaktury, nullptr, &TForm3::ComboBox1},
    {&Header::DodavatelMeno, &TForm3::Edit10, nullptr},
    {&Header::DodavatelUlica, &TForm3::Edit14, nullptr},
    {&Header::DodavatelPSC, &TForm3::Edit15, nullptr},
    {&Header::DodavatelMesto, &TForm3::Edit16, nullptr},
    {&Header::DodavatelICO, &TForm3::Edit17, nullptr},
    {&Header::DodavatelDIC, &TForm3::Edit19, nullptr},
    {&Header::DodavatelICDIC, &TForm3::Edit23, nullptr},
    {&Header::DodavatelBanka, &TForm3::Edit18, nullptr},
    {&Header::DodavatelUcet, &TForm3::Edit20, nullptr},
    {&Header::OdberatelMeno, &TForm3::Edit2, nullptr},
    {&Header::OdberatelUlica, &TForm3::Edit3, nullptr},
    {&Header::OdberatelPSC, &TForm3::Edit5, nullptr},
    {&Header::OdberatelMesto, &TForm3::Edit4, nullptr},
    {&Header::OdberatelICO, &TForm3::Edit6, nullptr},
    {&Header::OdberatelDIC, &TForm3::Edit7, nullptr},
    {&Header::OdberatelICDIC, &TForm3::Edit24, nullptr},
    {&Header::OdberatelBanka, &TForm3::Edit21, nullptr},
    {&Header::OdberatelUcet, &TForm3::Edit22, nullptr},
    {&Header::KonstSymbol, nullptr, &TForm3::ComboBox2},
    {&Header::Objednavka, &TForm3::Edit8, nullptr},
    {&Header::Dodacilist, &TForm3::Edit9, nullptr},
    {&Header::FormaPlatby, nullptr, &TForm3::ComboBox3},
    {&Header::DatumVystavenia, &TForm3::Edit11, nullptr},
    {&Header::DatumPlatnosti, &TForm3::Edit12, nullptr},
    {&Header::DatumZdanPln, &TForm3::Edit13, nullptr},
}};

namespace {

// Row i of both tables is one value, shown by exactly one control, and an
// edit exactly where the core table gives a typing limit.
consteval bool MatchesCoreTable() {
  // Fails when a row names another value, sets both controls or neither, or puts an edit where the
  // core table gives no limit, or a combo where it gives one.
  for (std::size_t i = 0; i < kHeaderControls.size(); ++i) {
    const HeaderControl& control = kHeaderControls[i];
    const auto& field = datafiles::issued::kHeaderFields<QString>[i];
    if (control.value != field.value || (control.edit == nullptr) == (control.combo == nullptr) ||
        (control.edit != nullptr) != (field.maxLength > 0))
      return false;
  }
  return true;
}
// Reordering either table or changing a limit to or from zero stops the build instead of filling
// the wrong control at run time.
static_assert(MatchesCoreTable());

}  // namespace

}  // namespace editor

namespace {

// Every edit uses this height; combo boxes take two pixels more.
constexpr int kEditHeight = 19;

// The constant-symbol combo: cp1250 characters only, and typing may not make
// the text longer than the limit. Its items may be longer: chosen, they show
// whole, and such a text may then be shortened.
class TypingLengthValidator : public Cp1250Validator {
 public:
  // The validator is parented to the combo's line edit, so it lives as long as the combo.
  TypingLengthValidator(QComboBox& combo, int limit)
      : Cp1250Validator(combo.lineEdit()), combo_(combo), limit_(limit) {
    // The line edit applies a change before it asks the validator, so keep
    // the length of the last accepted text.
    QObject::connect(combo.lineEdit(), &QLineEdit::textChanged, this,
                     [this](const QString& text) { acceptedLength_ = text.length(); });
  }
  // Only growth past the limit is refused: the input must be longer than the limit and longer than
  // the last accepted text, and not an exact item. With limit 30, a chosen 33-character item is
  // accepted; deleting one character gives 32, which is below 33 and passes; typing one more gives
  // 34 and is refused.
  State validate(QString& input, int& pos) const override {
    if (input.length() > limit_ && input.length() > acceptedLength_ &&
        combo_.findText(input, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
      return Invalid;
    // Length is accepted here, but only cp1250 characters still pass.
    return Cp1250Validator::validate(input, pos);
  }

 private:
  QComboBox& combo_;
  int limit_;
  // This starts at 0, so an empty combo allows typing up to the limit.
  qsizetype acceptedLength_ = 0;
};

// The typing limits: the number's, and each edit's of the document value it
// shows.
void SetEditLimits(TForm3& form) {
  // The number edit is not in the header table, so it gets its limit separately.
  form.Edit1->SetMaxLength(datafiles::issued::kNumberMaxLength);
  // Combo rows have a null edit pointer and are skipped. MatchesCoreTable ensures each edit row
  // has a positive limit, so no edit is set to 0.
  for (size_t i = 0; i < editor::kHeaderControls.size(); ++i)
    if (TEdit* TForm3::*edit = editor::kHeaderControls[i].edit)
      (form.*edit)->SetMaxLength(datafiles::issued::kHeaderFields<QString>[i].maxLength);
}

// Turns each cp1250 std::string of a core table into a combo item.
QStringList ToQStrings(const auto& texts) {
  QStringList list;
  for (const std::string& text : texts) list << ToQString(text);
  return list;
}

// An edit's initial text stays, and is recorded, unless the user types over it.
TEdit* MakeEdit(QWidget* parent, const char* name, const QString& initialText, int x, int y, int width) {
  auto* edit = new TEdit(parent, QLatin1String(name));
  edit->SetText(initialText);
  edit->setGeometry(x, y, width, kEditHeight);
  return edit;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items, bool editable, int x,
                        int y, int width) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setEditable(editable);
  // Editable combos accept only cp1250 characters; the constant-symbol combo later replaces this
  // validator with the length-aware one.
  if (editable) combo->lineEdit()->setValidator(new Cp1250Validator(combo->lineEdit()));
  combo->addItems(items);
  // Adding items to an empty combo selects the first item; this clears that selection again.
  combo->setCurrentIndex(-1);  // no selection until the window chooses one
  combo->setGeometry(x, y, width, kEditHeight + 2);
  return combo;
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& glyph, const QString& hint,
                             int x, int y, int width, int height) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(glyph);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  // Clicking a speed button therefore does not take focus away from the edit or grid cell being
  // typed in.
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, y, width, height);
  return button;
}

// The editor's buttons are 23 pixels high.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int width) {
  // The call is qualified so lookup reaches the shared overload taking a QRect; unqualified, the
  // name in this namespace would hide it.
  return ::MakeButton(parent, name, caption, QRect(x, y, width, 23));
}

}  // namespace

TForm3::TForm3(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form3"));
  SetCaption(QStringLiteral("Vystavenie novej faktúry"));
  SetClientSize(619, 541);
  SetBorderStyle(TBorderStyle::Dialog, /*minimizeButton=*/true);  // keeps the size set above
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xBF, 0xCE, 0xD6));  // 14077631, BGR D6CEBF
  setPalette(pal);
  // MS Sans Serif 8 pt, or a sans of its width where that font is missing, so
  // the captions, grid headers and rounding note stay inside their places.
  setFont(ClassicWindowFont());

  // The Build steps only create and place controls. Limits and handlers follow because both reach
  // controls made by several of these steps.
  BuildTopBar();
  BuildSupplier();
  BuildCustomer();
  BuildTerms();
  BuildGrid();
  BuildTotalsAndButtons();
  // Every header edit is dereferenced through the table here, so this must come after all Build
  // steps.
  SetEditLimits(*this);
  // Connected last, once every control the handlers refer to exists.
  ConnectHandlers();
}

void TForm3::BuildTopBar() {
  GroupBox4 = MakeGroupBox(this, "GroupBox4", {}, QRect(4, 2, 611, 30));
  Label7 = MakeLabel(GroupBox4, "Label7", QStringLiteral("Druh faktúry:"), 8, 9);
  ComboBox1 =
      MakeComboBox(GroupBox4, "ComboBox1", ToQStrings(datafiles::kind::kKindTexts), false, 84, 5, 120);
  Label1 = MakeLabel(GroupBox4, "Label1", QStringLiteral("číslo:"), 220, 9);
  Edit1 = MakeEdit(GroupBox4, "Edit1", {}, 254, 6, 110);
  SpeedButton4 = MakeSpeedButton(GroupBox4, "SpeedButton4", QStringLiteral("…"), {}, 366, 5, 21, 21);
}

void TForm3::BuildSupplier() {
  GroupBox2 = MakeGroupBox(this, "GroupBox2", QStringLiteral("  Dodávateľ:  "), QRect(4, 34, 304, 136));
  Edit10 = MakeEdit(GroupBox2, "Edit10", QStringLiteral("Meno dodávateľa"), 6, 14, 292);
  Edit10->setToolTip(Edit10->text());  // the one edit that shows its hint
  Edit14 = MakeEdit(GroupBox2, "Edit14", QStringLiteral("Ulica"), 6, 34, 292);
  Edit15 = MakeEdit(GroupBox2, "Edit15", QStringLiteral("PSČ"), 6, 54, 60);
  Edit16 = MakeEdit(GroupBox2, "Edit16", QStringLiteral("Mesto"), 70, 54, 228);
  Edit17 = MakeEdit(GroupBox2, "Edit17", QStringLiteral("IČO"), 6, 74, 145);
  Edit19 = MakeEdit(GroupBox2, "Edit19", QStringLiteral("DIČ"), 153, 74, 145);
  Edit23 = MakeEdit(GroupBox2, "Edit23", QStringLiteral("IČ DPH"), 6, 94, 145);
  Edit18 = MakeEdit(GroupBox2, "Edit18", QStringLiteral("Banka"), 6, 114, 145);
  // The width is 122 rather than 145 so that 153 + 122 = 275 leaves room for SpeedButton3 at x
  // 277.
  Edit20 = MakeEdit(GroupBox2, "Edit20", QStringLiteral("Číslo účtu"), 153, 114, 122);
  SpeedButton3 =
      MakeSpeedButton(GroupBox2, "SpeedButton3", QStringLiteral("…"), {}, 277, 114, 21, kEditHeight);
}

void TForm3::BuildCustomer() {
  GroupBox1 = MakeGroupBox(this, "GroupBox1", QStringLiteral("  Odberateľ:  "), QRect(311, 34, 304, 136));
  Edit2 = MakeEdit(GroupBox1, "Edit2", QStringLiteral("Meno odberateľa"), 6, 14, 292);
  Edit3 = MakeEdit(GroupBox1, "Edit3", QStringLiteral("Ulica"), 6, 34, 292);
  Edit5 = MakeEdit(GroupBox1, "Edit5", QStringLiteral("PSČ"), 6, 54, 60);
  Edit4 = MakeEdit(GroupBox1, "Edit4", QStringLiteral("Mesto"), 70, 54, 228);
  Edit6 = MakeEdit(GroupBox1, "Edit6", QStringLiteral("IČO"), 6, 74, 145);
  Edit7 = MakeEdit(GroupBox1, "Edit7", QStringLiteral("DIČ"), 153, 74, 145);
  Edit24 = MakeEdit(GroupBox1, "Edit24", QStringLiteral("IČ DPH"), 6, 94, 145);
  Edit21 = MakeEdit(GroupBox1, "Edit21", QStringLiteral("Banka"), 6, 114, 145);
  Edit22 = MakeEdit(GroupBox1, "Edit22", QStringLiteral("Číslo účtu"), 153, 114, 145);
  // These buttons sit on the form itself, just below the customer box (34 + 136 = 170, so y is
  // 172).
  Button3 = MakeButton(this, "Button3", QStringLiteral("Vložiť do adresára"), 311, 172, 150);
  Button4 = MakeButton(this, "Button4", QStringLiteral("Výber z adresára"), 465, 172, 150);
}

void TForm3::BuildTerms() {
  GroupBox3 = MakeGroupBox(this, "GroupBox3", QStringLiteral("  Dodacie a platobné podmienky:  "),
                           QRect(4, 172, 304, 102));
  Label6 = MakeLabel(GroupBox3, "Label6", QStringLiteral("Forma úhrady:"), 6, 19);
  ComboBox3 =
      MakeComboBox(GroupBox3, "ComboBox3", ToQStrings(datafiles::issued::kPaymentForms), false, 132, 15, 166);
  Label3 = MakeLabel(GroupBox3, "Label3", QStringLiteral("Dátum vystavenia:"), 6, 40);
  Edit11 = MakeEdit(GroupBox3, "Edit11", {}, 132, 37, 110);
  Label4 = MakeLabel(GroupBox3, "Label4", QStringLiteral("Dátum splatnosti:"), 6, 61);
  Edit12 = MakeEdit(GroupBox3, "Edit12", {}, 132, 58, 110);
  Label5 = MakeLabel(GroupBox3, "Label5", QStringLiteral("Dátum zdan. plnenia:"), 6, 82);
  Edit13 = MakeEdit(GroupBox3, "Edit13", {}, 132, 79, 110);

  // The group starts at y 196, under the address buttons (172 + 23 = 195).
  GroupBox7 = MakeGroupBox(this, "GroupBox7", {}, QRect(311, 196, 304, 78));
  Label2 = MakeLabel(GroupBox7, "Label2", QStringLiteral("Konšt. symbol:"), 6, 14);
  ComboBox2 = MakeComboBox(
      GroupBox7, "ComboBox2",
      {QStringLiteral("0008  - platby za tovar"), QStringLiteral("0058  - penále, popl. z omeškania"),
       QStringLiteral("0308  - platby za služby"), QStringLiteral("0498  - splátky úverov a pôžičiek ")},
      true, 90, 10, 208);
  // Two of the items are longer than the 30 characters one may type, so the
  // limit binds typing only; a chosen item shows whole.
  ComboBox2->lineEdit()->setValidator(
      new TypingLengthValidator(*ComboBox2, datafiles::issued::kKonstSymbolTypedMaxLength));
  // With no insert, Enter does not add typed text as an item, so the validator's findText only
  // ever compares against the four fixed items.
  ComboBox2->setInsertPolicy(QComboBox::NoInsert);
  Label8 = MakeLabel(GroupBox7, "Label8", QStringLiteral("Objednávka:"), 6, 36);
  Edit8 = MakeEdit(GroupBox7, "Edit8", {}, 90, 33, 100);
  Label9 = MakeLabel(GroupBox7, "Label9", QStringLiteral("Dodací list:"), 6, 57);
  Edit9 = MakeEdit(GroupBox7, "Edit9", {}, 90, 54, 100);
}

void TForm3::BuildGrid() {
  StringGrid1 = new ItemGrid(this, QStringLiteral("StringGrid1"));
  // SelectCell stays off while the grid is sized and is switched back on below, so setup changes
  // to the current cell report nothing.
  StringGrid1->SetSelectCellEvents(false);
  StringGrid1->SetColCount(kInvoiceItemColumns);
  // Row 0 is the header row (SetCurrentCell refuses row 0), so the item rows need one more.
  StringGrid1->SetRowCount(kInvoiceItemRows + 1);
  // The widths sum to 561 inside the 566-pixel grid, and with scroll bars off every column shows
  // at once.
  const int widths[kInvoiceItemColumns] = {73, 289, 59, 47, 93};
  for (int col = 0; col < kInvoiceItemColumns; ++col) StringGrid1->SetColWidth(col, widths[col]);
  StringGrid1->SetDefaultRowHeight(20);
  StringGrid1->setGeometry(4, 278, 566, 224);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->SetSelectCellEvents(true);

  GroupBox5 = MakeGroupBox(this, "GroupBox5", {}, QRect(574, 278, 41, 82));
  SpeedButton1 = MakeSpeedButton(GroupBox5, "SpeedButton1", QStringLiteral("±"), QStringLiteral("Kalkulačka"),
                                 8, 6, 25, 23);
  SpeedButton2 = MakeSpeedButton(GroupBox5, "SpeedButton2", QStringLiteral("31"), QStringLiteral("Kalendár"),
                                 8, 30, 25, 23);
  SpeedButton6 = MakeSpeedButton(GroupBox5, "SpeedButton6", QStringLiteral("✕"),
                                 QStringLiteral("Vymazanie položiek faktúry"), 8, 54, 25, 23);
}

void TForm3::BuildTotalsAndButtons() {
  QFont bold = font();
  bold.setBold(true);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  // Each total has a bold caption at x 392, sized to its text, and a bold blue amount at x 502.
  // The amount is 113 wide, so it ends at 615, the right edge of the group boxes (4 + 611).
  auto total = [&](QLabel*& caption, const char* captionName, const QString& text, QLabel*& amount,
                   const char* amountName, int y) {
    caption = MakeLabel(this, captionName, text, 392, y);
    caption->setFont(bold);
    caption->adjustSize();
    amount = MakeLabel(this, amountName, QStringLiteral("0 Sk"), 502, y);
    amount->setFont(bold);
    amount->setPalette(blue);
    amount->setFixedWidth(113);
  };
  total(Label12, "Label12", QStringLiteral("Spolu bez DPH:"), Label13, "Label13", 503);
  total(Label14, "Label14", QStringLiteral("DPH:"), Label15, "Label15", 515);
  total(Label10, "Label10", QStringLiteral("Spolu s DPH:"), Label11, "Label11", 527);

  SpeedButton5 = MakeSpeedButton(this, "SpeedButton5", QStringLiteral("Σ"), {}, 4, 503, 21, 14);
  // The label runs from x 28 to 390, just left of the total captions at 392.
  Label16 = MakeLabel(this, "Label16", {}, 28, 504);
  Label16->setFixedWidth(362);

  Button7 = MakeButton(this, "Button7", QStringLiteral("Vyst. prij. dokladu"), 4, 517, 110);
  Button5 = MakeButton(this, "Button5", QStringLiteral("Zatvoriť"), 118, 517, 85);
  Button1 = MakeButton(this, "Button1", QStringLiteral("Zaeviduj..."), 207, 517, 85);
  Button2 = MakeButton(this, "Button2", QStringLiteral("Tlačiť..."), 296, 517, 85);
}

void TForm3::ConnectHandlers() {
  // The grid has already moved by the time this runs, so the handler's canSelect result is not
  // used.
  connect(StringGrid1, &ItemGrid::SelectCell, this, [this](int col, int row) {
    RunGuarded([&] {
      bool canSelect = true;  // every cell may be selected
      StringGrid1SelectCell(col, row, canSelect);
    });
  });
  // This fires on each keystroke after ItemGrid has written the text into the cell, so the handler
  // reads the cell with its new text.
  connect(StringGrid1, &ItemGrid::SetEditText, this, [this](int col, int row, const QString& value) {
    RunGuarded([&] { StringGrid1SetEditText(col, row, value); });
  });
  // activated: the user's choice only, so selecting a kind from code does
  // not run the handler.
  connect(ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
  connect(SpeedButton5, &QToolButton::clicked, this, Guarded([this] { SpeedButton5Click(); }));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
  connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
  connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
  connect(SpeedButton2, &QToolButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, Guarded([this] { SpeedButton3Click(); }));
  connect(SpeedButton4, &QToolButton::clicked, this, Guarded([this] { SpeedButton4Click(); }));
  connect(SpeedButton6, &QToolButton::clicked, this, Guarded([this] { SpeedButton6Click(); }));
}
