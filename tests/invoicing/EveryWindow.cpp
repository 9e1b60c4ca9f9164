#include "EveryWindow.h"

#include "DialogService.h"
#include "FormBase.h"
#include "addressbook/HladajFirmu.h"
#include "lists/Unit26.h"
#include "main/Unit1.h"
#include "received/Unit30.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace everywindow {

namespace {

// A window created on demand: how the program opens it and, when it is
// opened from another modal window, what is pressed there.
struct OnDemand {
  std::string name;
  std::function<void()> open;
  std::function<void()> pressInOwner;
};

std::vector<OnDemand> OnDemandWindows() {
  return {
      {"Form3", [] { Form1->Vystavi1Click(); }, {}},
      {"PrijNovejFakt", [] { Form1->Prijanov2Click(); }, {}},
      {"VyhFakt",
       [] {
         Form1->Vyhadavydan1Click();  // not modal
         VyhladajFakturu->Button2->click();
         VyhladajFakturu->Close();
       },
       {}},
      {"VyhPrijFakt", [] { Form1->VyhadaprijatFA1Click(); }, [] { VyhlPrij->Button2->click(); }},
      {"HladajAdresu", [] { Form1->Vyhadajfirmu1Click(); }, [] { HladajFirmu->Button1->click(); }},
  };
}

}  // namespace

const std::vector<std::string> kOnDemand = {"Form3", "PrijNovejFakt", "VyhFakt", "VyhPrijFakt",
                                            "HladajAdresu"};

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

std::string NameOf(const QObject& object) { return object.objectName().toStdString(); }

std::vector<std::string> ForEachWindow(const Body& body) {
  std::vector<std::string> visited;
  // The windows created on demand first: opening them presses buttons of
  // the long-lived windows, whose handlers body may cut off.
  for (const OnDemand& window : OnDemandWindows()) {
    visited.push_back(window.name);
    Inside(window.name, window.open, body, window.pressInOwner);
  }
  std::vector<TFormBase*> longLived;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TFormBase*>(widget)) longLived.push_back(form);
  EXPECT_EQ(longLived.size(), kLongLived) << "the windows created at start-up";
  for (TFormBase* form : longLived) {
    visited.push_back(NameOf(*form));
    if (form == Form1) {
      DialogService::Instance().Reset();
      body(*form);
    } else {
      Inside(
          visited.back(), [form] { form->ShowModal(); }, body);
    }
  }
  return visited;
}

void Inside(const std::string& name, const std::function<void()>& open, const Body& body,
            const std::function<void()>& pressInOwner) {
  DialogService::Instance().Reset();
  if (pressInOwner) {
    DialogService::Instance().setNextModalDriver([pressInOwner](TFormBase&) {
      Settle();
      pressInOwner();
    });
  }
  bool ran = false;
  DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
    Settle();
    ran = true;
    EXPECT_EQ(NameOf(shown), name);
    body(shown);
  });
  open();
  // A driver left unused must not run in a later showing (it refers to
  // this call's locals).
  DialogService::Instance().Reset();
  EXPECT_TRUE(ran) << name;
}

}  // namespace everywindow
