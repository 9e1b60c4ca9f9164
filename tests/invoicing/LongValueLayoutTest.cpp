// Every window keeps its layout when a stored value is of megabytes, as a
// damaged data file may hold. For each stored value of each record (an issued
// document, a received invoice, a company, the trader profile, the settings,
// the bank accounts) the value is made 5 MB long in its data file, Tarvisk's
// windows are started on the folder, and each window that shows the value is
// opened as the user opens it. Against the same windows over ordinary values,
// every label keeps its top and its height (one line stays one line), a label
// inside its box stays inside it, and no two labels overlap that did not.
// How long the windows take is measured in bench/long_text_bench.cpp.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "Edit.h"
#include "IssuedInvoiceFields.h"
#include "SampleDocument.h"
#include "StringGrid.h"
#include "TraderProfileFields.h"
#include "WindowDriving.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "bank/Unit21.h"
#include "editor/Unit3.h"
#include "export/Unit33.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "main/Unit1.h"
#include "received/Unit28.h"
#include "received/Unit29.h"
#include "recording/Unit13.h"
#include "settings/NastavFakt.h"
#include "settings/Unit37.h"
#include "settings/Unit4.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns a UTF-8 literal into the bytes the data files hold, through cp1250::FromUtf8, so every
// value written below is in that code page.
std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

// Repeats one phrase until the text reaches 5 * 1024 * 1024 = 5,242,880 bytes; it is not trimmed,
// so the value can overshoot by up to one phrase less a byte. It always ends on the phrase's
// closing blank.
std::string LongValue() {
  const std::string words = Cp("Stavebná a obchodná spoločnosť Košice, s.r.o. ");
  std::string value;
  while (value.size() < 5 * 1024 * 1024) value += words;
  return value;
}

// ---- the data files over ordinary values ----

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes "[name]" and each key=value line in the given order, all ending in CRLF. The trailing
// empty line lets sections be joined by plain concatenation.
std::string Section(const std::string& name, const Entries& entries) {
  std::string text = "[" + name + "]\r\n";
  for (const auto& [key, value] : entries) text += key + "=" + value + "\r\n";
  return text + "\r\n";
}

// Used both as the address-book section name and, in brackets, as a key of the company record, so
// the section name itself gets the long value.
const std::string kCompany = Cp("Stavebná spoločnosť Košice");
const std::string kDocument = "2024001";

// The values are paired with datafiles::adresar::kKeys by position, so their order must follow the
// order of that table.
std::string AddressBook() {
  const char* values[] = {"Hlavná 12",     "Žilina",       "01001",           "36123456",    "2020123456",
                          "SK2020123456",  "Tatra banka",  "2620123456/1100", "041/5623456", "0905123456",
                          "info@kovac.sk", "www.kovac.sk", "Ján Kováč"};
  Entries entries;
  for (size_t i = 0; i < datafiles::adresar::kKeys.size(); ++i)
    entries.emplace_back(datafiles::adresar::kKeys[i].name, Cp(values[i]));
  return Section(kCompany, entries);
}

// Header values come from the sample document through each field's pointer to member. Every item
// row is zeroed, then row 1 is filled. ValueKeys gives the written order; a key it lists that
// nothing set here is written empty, since map::operator[] inserts an empty string.
std::string IssuedDocuments() {
  namespace issued = datafiles::issued;
  const IssuedInvoiceDocument sample = sample_document::SampleDocument();
  std::map<std::string, std::string> values;
  for (const auto& field : issued::kHeaderFields<std::string>) values[field.key] = sample.Header.*field.value;
  for (int row = 1; row <= issued::kItemRows; ++row) {
    values[issued::ItemKey(row, issued::ItemField::CenaBezDPH)] = "0";
    values[issued::ItemKey(row, issued::ItemField::DPH)] = "0";
    values[issued::ItemKey(row, issued::ItemField::Mnozstvo)] = "0";
  }
  values[issued::ItemKey(1, issued::ItemField::Kod)] = "A1";
  values[issued::ItemKey(1, issued::ItemField::Text)] = Cp("Stolička kancelárska");
  // Row 1 is 2 × 1250,5 = 2501 without VAT; 10 % of that is 250,1. The sum 2751,1 is stored as
  // 2751, and the rounding field holds a text.
  values[issued::ItemKey(1, issued::ItemField::CenaBezDPH)] = "1250,5";
  values[issued::ItemKey(1, issued::ItemField::DPH)] = "10";
  values[issued::ItemKey(1, issued::ItemField::Mnozstvo)] = "2";
  values[issued::kSpoluZaFakt] = "2751";
  values[issued::kBezDPH] = "2501";
  values[issued::kDPH] = "250,1";
  values[issued::kZaokruhlenie] = Cp("[Súčet zaokrúhlený]");
  Entries entries = {{issued::kPocetRiadkov, issued::kRowCountText}};
  for (const std::string& key : issued::ValueKeys()) entries.emplace_back(key, values[key]);
  return Section(kDocument, entries);
}

// Values pair with datafiles::received::kKeys by position. The ordering section names record "1"
// as the one to show, and 1260,5 + 239,5 = 1500 gives the total.
std::string ReceivedInvoices() {
  const char* values[] = {
      "1",        "F-100",     "Faktúra",   "NOVÁK s.r.o.",         "1260,5", "239,5", "1500",
      "1.2.2026", "15.2.2026", "10.2.2026", "Zaplatené v hotovosti"};
  Entries entries;
  for (size_t i = 0; i < datafiles::received::kKeys.size(); ++i)
    entries.emplace_back(datafiles::received::kKeys[i], Cp(values[i]));
  return Section(datafiles::received::kPoradie, {{datafiles::received::kIDFakt, "1"}}) +
         Section("1", entries);
}

// The seven values pair with the profile fields by position. The print section adds the font, so
// the "print font" record can reuse this text.
std::string TraderProfile() {
  const char* values[] = {"Bravik s.r.o.", "Hlavná 12",  "04001",       "Košice",
                          "12345678",      "2020123456", "SK2020123456"};
  Entries entries;
  for (size_t i = 0; i < datafiles::nastav::kProfileFields<std::string>.size(); ++i)
    entries.emplace_back(datafiles::nastav::kProfileFields<std::string>[i].key, Cp(values[i]));
  return Section(datafiles::nastav::kS1, entries) +
         Section(datafiles::nastav::kTlac, {{datafiles::nastav::kFont, "Liberation Serif"}});
}

// The last-number section holds kDocument, the same number as the stored issued document.
std::string Settings() {
  namespace ns = datafiles::nastavsys;
  return Section(ns::kSys, {{ns::kHlavText, Cp("Faktúrujeme Vám:")}, {ns::kPatText, Cp("Ďakujeme.")}}) +
         Section(ns::kCislovanie, {{ns::kCislo, ns::kNumberingOn}}) +
         Section(ns::kFirst, {{ns::kFirstBox, "F"}}) +
         Section(ns::kDanPH, {{ns::kDPH1, "20"}, {ns::kDPH2, "10"}, {ns::kDPH3, "0"}}) +
         Section(ns::kCisloFakt, {{ns::kCislo, kDocument}});
}

// Three bank names, each followed by its account number, in the key order that accountKeys
// repeats.
std::string Accounts() {
  namespace u = datafiles::ucty;
  return Section(u::kUcet, {{u::kBanka1, Cp("Tatra banka")},
                            {u::kUcet1, "2620123456/1100"},
                            {u::kBanka2, Cp("VÚB")},
                            {u::kUcet2, "1234567/0200"},
                            {u::kBanka3, Cp("Slovenská sporiteľňa")},
                            {u::kUcet3, "0011223344/0900"}});
}

// ---- what the windows show ----

struct LabelPlace {
  // Both rectangles are mapped to the window, so a label can be compared with any other label of
  // the same window.
  QRect rect;    // in the window's coordinates
  QRect parent;  // the box that holds it, likewise
  // True only when the label lies wholly within its parent, edges included.
  bool Inside() const { return parent.contains(rect); }
  // The part of the label its parent does not clip away. Overlaps are judged on this, so a label
  // hidden outside its box overlaps nothing.
  QRect Seen() const { return rect & parent; }
};
// Window name -> label path -> its place.
using Layouts = std::map<std::string, std::map<std::string, LabelPlace>>;

// Records every label the window would show that has text, keyed "parent object name/label object
// name". Two labels with the same names under same-named parents share a key, and the later one
// wins.
void Take(Layouts& layouts, const std::string& window, QWidget& form) {
  auto& labels = layouts[window];
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&form) || label->text().isEmpty()) continue;
    const QWidget* parent = label->parentWidget();
    const std::string path = parent->objectName().toStdString() + "/" + label->objectName().toStdString();
    labels[path] = {QRect(label->mapTo(&form, QPoint(0, 0)), label->size()),
                    QRect(parent->mapTo(&form, QPoint(0, 0)), parent->size())};
  }
}

// ---- opening the windows as the user does ----

using Opening = std::function<void(Layouts&)>;

void AddressBookWindows(Layouts& layouts) {
  // Each WhenShown handler is registered before the step that shows its modal window, so it runs
  // while that window is open.
  WhenShown([&](TFormBase&) {
    Take(layouts, "Form9", *Form9);
    WhenShown([&](TFormBase&) {
      Take(layouts, "Form5", *Form5);
      // The place is taken again after the click, while the window is still shown, so labels
      // filled by the save are compared too.
      Form5->Button1->click();  // "Upraviť"
      Take(layouts, "Form5 saved", *Form5);
    });
    Form9->StringGrid1->SetRow(1);
    QTest::keyClick(Form9->StringGrid1, Qt::Key_Return);
  });
  Form1->Vetkyzaznamy1->trigger();
}

void CompanySearch(Layouts& layouts) {
  WhenShown([&](TFormBase&) {
    // "Sta" matches the start of kCompany, so the search has a result row to show.
    HladajFirmu->Edit1->SetProgramText(QStringLiteral("Sta"));
    WhenShown([&](TFormBase& results) { Take(layouts, "HladajAdresu", results); });
    HladajFirmu->Button1->click();
  });
  Form1->Vyhadajfirmu1->trigger();
}

void CustomerPicker(Layouts& layouts) {
  WhenShown([&](TFormBase&) {
    WhenShown([&](TFormBase& picker) { Take(layouts, "VyberOdberatel", picker); });
    // Runs inside the new-invoice editor; the button opens the customer picker while the editor is
    // shown.
    Form3->Button4->click();
  });
  Form1->Vystavi1->trigger();
}

// A list window: its delete question over the first row, answered "Nie",
// then the first row opened.
void AskThenOpen(Layouts& layouts, const std::string& name, TFormBase& list, TStringGrid& grid,
                 QAbstractButton& remove, QAbstractButton& no, const std::function<void()>& open) {
  // Layouts are taken before and after the delete question, because the question appears within
  // the list window ("asking"). "No" is then pressed so the row stays, and the row can still be
  // opened.
  Take(layouts, name, list);
  grid.SetRow(1);
  remove.click();
  Take(layouts, name + " asking", list);
  no.click();
  open();
}

void IssuedWindows(Layouts& layouts) {
  WhenShown([&](TFormBase&) {
    // The editor handler is registered before the list opens the row, and the recording handler
    // before "Upraviť", so both are nested in the order the windows appear.
    WhenShown([&](TFormBase& editor) {
      Take(layouts, "Form3", editor);
      WhenShown([&](TFormBase& recording) { Take(layouts, "Form13", recording); });
      Form3->Button1->click();  // "Upraviť"
    });
    TForm17& list = *Form17;
    AskThenOpen(layouts, "Form17", list, *list.StringGrid1, *list.SpeedButton3, *list.Button3,
                [&] { QTest::keyClick(list.StringGrid1, Qt::Key_Return); });
  });
  Form1->Vetkyvydan2->trigger();
}

// A window the menu shows modally, or one it shows beside the main window
// (given by the window's instance).
Opening FromMenu(const char* window, QAction* TForm1::*item, std::function<TFormBase*()> beside = {}) {
  // A modal window is taken by a WhenShown handler registered before the menu item fires. A window
  // shown beside the main one is taken after Settle() and then closed, so it is not open for the
  // next opening.
  return [=](Layouts& layouts) {
    if (!beside) WhenShown([&](TFormBase& form) { Take(layouts, window, form); });
    (Form1->*item)->trigger();
    if (!beside) return;
    Settle();
    Take(layouts, window, *beside());
    beside()->Close();
  };
}

void ReceivedWindows(Layouts& layouts) {
  // The invoice handler is registered before AskThenOpen double-clicks the row, so it catches the
  // invoice window that the double-click shows.
  WhenShown([&](TFormBase&) {
    WhenShown([&](TFormBase& invoice) { Take(layouts, "PrijNovejFakt", invoice); });
    TVsetkyPrijate& list = *VsetkyPrijate;
    AskThenOpen(layouts, "VsetkyPrijate", list, *list.StringGrid1, *list.SpeedButton1, *list.Button2,
                [&] { list.StringGrid1DblClick(); });
  });
  Form1->Vetkyprijat1->trigger();
}

// ---- the records ----

struct Record {
  const char* name;
  const char* file;
  // Builds the whole file over ordinary values; the long value is put in afterwards by WithValue.
  std::function<std::string()> text;
  // Each key gets the long value in turn, on a fresh start of the windows.
  std::vector<std::string> keys;  // "[name]" stands for a section name
  // Every window that shows one of the keys, each opened as the user opens it; they run in this
  // order on one start.
  std::vector<Opening> windows;
};

std::vector<std::string> IssuedKeys() {
  namespace issued = datafiles::issued;
  // The section name comes first, then the header fields, both item rows' fields and the totals.
  std::vector<std::string> keys = {"[" + kDocument + "]"};
  for (const auto& field : issued::kHeaderFields<std::string>) keys.emplace_back(field.key);
  // Every item row is shown alike: the first and the last stand for all.
  for (int row : {1, issued::kItemRows})
    for (const auto& item : issued::kItemFields) keys.push_back(issued::ItemKey(row, item.field));
  for (const char* total : issued::kTotalKeys) keys.emplace_back(total);
  return keys;
}

// newInvoice appears in several records because the new-invoice editor shows the profile, the
// settings, the last number and the accounts. Records on one file reuse its whole-file builder but
// change only their own keys.
std::vector<Record> Records() {
  namespace ns = datafiles::nastavsys;
  std::vector<std::string> companyKeys = {"[" + kCompany + "]"};
  for (const auto& key : datafiles::adresar::kKeys) companyKeys.emplace_back(key.name);
  std::vector<std::string> receivedKeys = {"[1]"};
  for (const char* key : datafiles::received::kKeys) receivedKeys.emplace_back(key);
  std::vector<std::string> profileKeys;
  for (const auto& field : datafiles::nastav::kProfileFields<std::string>)
    profileKeys.emplace_back(field.key);
  namespace u = datafiles::ucty;
  const std::vector<std::string> accountKeys = {u::kBanka1, u::kUcet1,  u::kBanka2,
                                                u::kUcet2,  u::kBanka3, u::kUcet3};
  const Opening newInvoice = FromMenu("Form3 new", &TForm1::Vystavi1);
  return {
      {"company",
       datafiles::kAdresar,
       AddressBook,
       companyKeys,
       {AddressBookWindows, CompanySearch, CustomerPicker}},
      {"issued document",
       datafiles::kVydaneFakt,
       IssuedDocuments,
       IssuedKeys(),
       {IssuedWindows, FromMenu("ExportRTF", &TForm1::Exportpreemail1, [] { return ExportRTF; })}},
      {"received invoice", datafiles::kPrijateFakt, ReceivedInvoices, receivedKeys, {ReceivedWindows}},
      {"trader profile",
       datafiles::kNastav,
       TraderProfile,
       profileKeys,
       {FromMenu("Form4", &TForm1::Tvojet1), newInvoice}},
      {"print font",
       datafiles::kNastav,
       TraderProfile,
       {datafiles::nastav::kFont},
       {FromMenu("Form37", &TForm1::Prostredie1, [] { return Form37; })}},
      {"settings",
       datafiles::kNastavSys,
       Settings,
       {ns::kHlavText, ns::kPatText, ns::kDPH1, ns::kDPH2, ns::kDPH3, ns::kFirstBox},
       {FromMenu("NastavFakt", &TForm1::Faktry2), newInvoice}},
      {"last number",
       datafiles::kNastavSys,
       Settings,
       {"[" + std::string(ns::kCisloFakt) + "]"},
       {newInvoice}},
      {"accounts",
       datafiles::kUcty,
       Accounts,
       accountKeys,
       {FromMenu("FaktUcty", &TForm1::Vetkyty1), newInvoice}},
  };
}

// The text with the value of key (or the section name "[name]") replaced.
std::string WithValue(std::string text, const std::string& key, const std::string& value) {
  // A bracketed key replaces the first occurrence of that section's name, keeping the brackets.
  // For "[1]", at + 1 and a length of 3 - 2 = 1 replace just the "1".
  if (key.front() == '[') {
    const size_t at = text.find(key);
    return text.replace(at + 1, key.size() - 2, value);
  }
  // The preceding CRLF makes a key match only at the start of a line, so "DPH=" is not found
  // inside "BezDPH=". The section header line gives even the first key a CRLF in front.
  const std::string line = "\r\n" + key + "=";
  const size_t at = text.find(line) + line.size();
  // Replaces everything up to the line's CRLF, so the old value is dropped whatever its length.
  return text.replace(at, text.find("\r\n", at) - at, value);
}

class LongValueLayoutTest : public AppWindowsFixture {
 protected:
  void TearDown() override {
    ListCompanyEditPending = 0;
    AppWindowsFixture::TearDown();
  }

  // Writes every data file, record's file with text, restarts the windows
  // on the folder and opens the record's windows.
  Layouts Open(const Record& record, const std::string& text) {
    // Destroys the windows so that every Open reads the files anew; no layout or value carries
    // over from the previous record or key.
    DestroyApplicationWindows();
    // All files are first written over ordinary values. Then the record's own file is overwritten
    // with the given text, so only one value is long.
    WriteBytes(DataFile(datafiles::kAdresar), AddressBook());
    WriteBytes(DataFile(datafiles::kVydaneFakt), IssuedDocuments());
    WriteBytes(DataFile(datafiles::kPrijateFakt), ReceivedInvoices());
    WriteBytes(DataFile(datafiles::kNastav), TraderProfile());
    WriteBytes(DataFile(datafiles::kNastavSys), Settings());
    WriteBytes(DataFile(datafiles::kUcty), Accounts());
    WriteBytes(DataFile(record.file), text);
    CreateApplicationWindows(dataFolder_.path() + QLatin1Char('/'));
    Form1->show();  // loads the profile and the print font
    // Lets pending events run, so the main window's loading is done before any window is opened.
    Settle();
    Layouts layouts;
    for (const Opening& open : record.windows) open(layouts);
    return layouts;
  }
};

TEST_F(LongValueLayoutTest, EveryWindowKeepsItsLayoutWithAValueOfFiveMegabytes) {
  const std::string longValue = LongValue();
  // Filled only from the ordinary runs; the check at the end uses it to show that the windows
  // which display stored values were reached.
  std::set<std::string> seen;  // the labels of the windows as opened over ordinary values
  for (const Record& record : Records()) {
    const Layouts ordinary = Open(record, record.text());
    for (const auto& [window, labels] : ordinary)
      for (const auto& [path, place] : labels) seen.insert(window + " " + path);
    for (const std::string& key : record.keys) {
      const Layouts withLong = Open(record, WithValue(record.text(), key, longValue));
      for (const auto& [window, labels] : withLong) {
        const auto before = ordinary.find(window);
        if (before == ordinary.end()) continue;  // e.g. an amount the editor refuses to record
        const std::string where = std::string(record.name) + " " + cp1250::ToUtf8(key) + ", " + window + " ";
        for (const auto& [path, place] : labels) {
          const auto was = before->second.find(path);
          // A label that has no place over ordinary values has nothing to be compared with.
          if (was == before->second.end()) continue;
          EXPECT_EQ(place.rect.top(), was->second.rect.top()) << where << path;
          EXPECT_EQ(place.rect.height(), was->second.rect.height()) << where << path;
          if (was->second.Inside()) {
            EXPECT_TRUE(place.Inside()) << where << path << " leaves its box";
          }
          for (const auto& [otherPath, other] : labels) {
            // The ordering check tests each pair once, and a pair is skipped if the other label
            // was absent over ordinary values.
            if (otherPath <= path || !before->second.count(otherPath)) continue;
            // Only an overlap that did not exist over ordinary values fails. Labels already
            // overlapping, as seen within their boxes, are allowed to keep doing so.
            const bool overlapped = was->second.Seen().intersects(before->second.at(otherPath).Seen());
            if (!overlapped) {
              EXPECT_FALSE(place.Seen().intersects(other.Seen())) << where << path << " over " << otherPath;
            }
          }
        }
      }
    }
  }
  // The labels that show a stored value were all reached.
  for (const char* label :
       {"Form5 saved GroupBox2/Label14", "Form13 GroupBox1/Label2", "Form17 asking Panel1/Label7",
        "VsetkyPrijate asking Panel1/Label7", "Form37 GroupBox1/Label2"})
    EXPECT_TRUE(seen.count(label)) << label;
}

}  // namespace
