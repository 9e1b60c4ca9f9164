/*
 * Creates the windows that live for the whole run and tears them down again. Create puts each
 * window into its global pointer and records a matching destroyer in one function-local list.
 * CreateApplicationWindows makes the main window first by hand, then the others in a fixed order.
 * DestroyApplicationWindows runs that list from its end. The main window has to come first,
 * because the interrupted-restore step reads its HomeDataFolder before any other window exists.
 */
#include "main/Startup.h"

#include "Application.h"
#include "FileSystem.h"
#include "PlatformLanguage.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "backup/Unit38.h"
#include "backup/Unit39.h"
#include "backup/Unit40.h"
#include "backup/Unit41.h"
#include "bank/Unit21.h"
#include "bank/Unit22.h"
#include "bank/Unit42.h"
#include "export/Unit33.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit26.h"
#include "main/Unit1.h"
#include "print/Unit14.h"
#include "print/Unit18.h"
#include "print/Unit6.h"
#include "received/Unit29.h"
#include "received/Unit30.h"
#include "recording/Unit11.h"
#include "recording/Unit13.h"
#include "reports/Unit34.h"
#include "reports/Unit35.h"
#include "reports/Unit36.h"
#include "settings/NastavFakt.h"
#include "settings/SadzbyDPH.h"
#include "settings/Unit37.h"
#include "settings/Unit4.h"
#include "small/Unit10.h"
#include "small/Unit12.h"
#include "small/Unit15.h"
#include "small/Unit19.h"
#include "small/Unit7.h"
#include "small/Unit8.h"

#include <QFile>

#include <functional>
#include <vector>

namespace {

// How to destroy each created window, in creation order.
std::vector<std::function<void()>>& Destroyers() {
  // Function-local, so the list exists on first use, whichever function reaches it first.
  static std::vector<std::function<void()>> destroyers;
  return destroyers;
}

template <class Form>
void Create(Form*& global) {
  global = new Form(nullptr);
  // The lambda holds a reference to the global pointer itself, not to its current value. At the
  // end it deletes whatever that pointer holds and leaves it null. The globals live for the whole
  // run, so the reference stays valid.
  Destroyers().push_back([&global] {
    delete global;
    global = nullptr;
  });
}

}  // namespace

static void InitPictures() { Q_INIT_RESOURCE(tarvisk_pictures); }

void CreateApplicationWindows(const QString& programFolder) {
  InitPictures();
  InstallSlovakPlatformTexts();
  TApplication::SetTitle(QString::fromUtf8(kApplicationTitle));
  // Created by hand before any Create call, so its destroyer is first in the list and it is
  // destroyed last.
  Form1 = new TForm1(programFolder);
  Destroyers().push_back([] {
    delete Form1;
    Form1 = nullptr;
  });
  // A restore that a kill cut short is finished before any window reads the
  // data files; one that cannot be is reported and its files stay as they are.
  RunGuarded([] {
    FileSystem::Default().FinishInterruptedReplacements(
        QFile::encodeName(Form1->HomeDataFolder).toStdString());
  });
  Create(Form4);
  Create(Form7);
  Create(Form8);
  Create(Form10);
  Create(Form12);
  Create(Form13);
  Create(Form14);
  Create(Form16);
  Create(Form17);
  Create(Form6);
  Create(FormVPD);
  Create(KontrolaDPH);
  Create(Form19);
  Create(Form5);
  Create(Form9);
  Create(Form11);
  Create(NastavFakt);
  Create(FaktUcty);
  Create(UctyPrehlad);
  Create(VyberOdberatel);
  Create(HladajFirmu);
  Create(VyhladajFakturu);
  Create(VsetkyPrijate);
  Create(VyhlPrij);
  Create(SadzbyDPH);
  Create(ExportRTF);
  Create(Form34);
  Create(Form35);
  Create(Form36);
  Create(Form37);
  Create(Form38);
  Create(Form39);
  Create(Form40);
  Create(Form41);
  Create(Form42);
}

void DestroyApplicationWindows() {
  auto& destroyers = Destroyers();
  // Destroyers run newest first, each one before it is popped. Form1 was pushed first, so Form42
  // is deleted first and Form1 last.
  while (!destroyers.empty()) {
    destroyers.back()();
    destroyers.pop_back();
  }
}
