// The address-book entry window "Adresár firiem": enters a new company or
// edits one, saving it into adresar.cbi of the current data folder.
//
// Every activation starts afresh: the form is cleared and prefilled from the
// open invoice editor (its customer block) or received-invoice window (its
// supplier name), then a company handed over by the search results
// (FoundCompany) or the company list (ListSelectedCompany), both declared
// below, is taken in edit mode. The one exception: the first activation
// after the error box that "Zaevidovať" opened (a missing name, a failed
// write) keeps what was typed. Saving writes the thirteen keys through TIniFile and keeps the
// window open for the next company.
//
// Created at start-up, lives for the whole run; shown modally from the menu
// and the pickers, non-modally beside the editor. GUI thread only.
#pragma once

#include "AddressBook.h"
#include "FormBase.h"
#include "ValueLabel.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class TForm5 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;  // the fields
  TEdit* Edit1;          // company name (the section name)
  TEdit* Edit2;
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit14;
  TEdit* Edit7;
  TEdit* Edit8;
  TEdit* Edit9;
  TEdit* Edit10;
  TEdit* Edit11;  // e-mail, "@" when cleared
  TEdit* Edit12;
  TEdit* Edit13;
  QGroupBox* GroupBox2;  // the confirmation and the count
  TValueLabel* Label14;  // the company saved last
  QLabel* Label16;
  QLabel* Label15;
  QPushButton* Button2;  // "Zrušiť"
  QPushButton* Button1;  // "Zaevidovať" / "Upraviť"

  void ResetFields();
  void SaveEntry();
  void CountEntries();
  void Button1Click() { SaveEntry(); }
  void Button2Click() { Close(); }

 protected:
  void FormShow() override { keepTypedAtNextActivation_ = false; }
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  // The thirteen value edits in the order of the address-book keys.
  std::array<TEdit*, 13> ValueEdits() const;
  void ClearEdits();
  void ShowCompany(const AddressBookEntry& company);
  AddressBookEntry CompanyOnForm() const;

  bool keepTypedAtNextActivation_ = false;
};

// Created at start-up, lives until the program ends.
extern TForm5* Form5;

// The company picked among the search results (THladajAdresu), written by
// that window before it shows this one; the flag is 1 while it waits.
extern AddressBookEntry FoundCompany;
extern int FoundCompanyPending;

// The company picked in the company list (TForm9), written by that window
// before it shows this one; the flag is 1 while it waits.
extern AddressBookEntry ListSelectedCompany;
extern int ListCompanyEditPending;
