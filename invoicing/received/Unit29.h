// The list of all received invoices: one row per record of prijate_fakt.cbi
// with its kind letter, numbers, supplier, dates and amounts, and the totals
// of invoices and pro-formas under it. A double click or Enter on a row opens
// the record in TPrijNovejFakt; "Zmazať faktúru" asks on Panel1 and "Áno"
// erases it; "Tlačiť" previews the list (TForm35).
//
// Created at start-up and lives for the whole run; the main menu shows it
// modally. The grid is rebuilt at every activation and after the received-
// invoice window opened from it closes (ReloadList). The hand-over to
// TPrijNovejFakt is that window's module state (ReceivedEditFromList,
// ListSelectedReceived). GUI thread only.
#pragma once

#include "FormBase.h"
#include "StringList.h"
#include "ValueLabel.h"

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TStringGrid;

class TVsetkyPrijate : public TFormBase {
  Q_OBJECT

 public:
  explicit TVsetkyPrijate(QWidget* owner = nullptr);

  TStringGrid* StringGrid1;
  QLabel* Label1;             // "Faktúry:"
  QLabel* Label3;             // total of invoices, or the error text
  QLabel* Label2;             // "Predfaktúry:"
  QLabel* Label4;             // total of pro-formas
  QToolButton* SpeedButton1;  // "Zmazať faktúru"
  QToolButton* SpeedButton2;  // "Pomoc"
  QToolButton* SpeedButton3;  // "Tlačiť"
  QToolButton* SpeedButton5;  // "Zatvoriť okno"
  QWidget* Panel1;            // the delete confirmation
  QLabel* Label5;
  QLabel* Label6;
  TValueLabel* Label7;   // the number of the invoice to delete
  QPushButton* Button2;  // "Nie"
  QPushButton* Button1;  // "Áno"
  // Row r of the grid shows the record of section ListBox1[r - 1].
  TStringList ListBox1;
  // Section names of the file while the grid fills; null otherwise.
  std::unique_ptr<TStringList> SectionNames;

  void ClearGrid();
  void LoadSections();
  void FillGrid();
  void ReloadList();
  void LoadSelected();
  void StringGrid1DblClick();
  void StringGrid1KeyUp(int key);
  void AskDelete();
  void Button1Click();
  void Button2Click();
  void DeleteSelected();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton5Click();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void SetHeaders();
  void OpenSelected();

  bool enterPressedInGrid_ = false;
};

// Created at start-up, lives until the program ends.
extern TVsetkyPrijate* VsetkyPrijate;

// The section of the row offered for deletion (empty: none).
extern std::string ReceivedDeleteSection;
