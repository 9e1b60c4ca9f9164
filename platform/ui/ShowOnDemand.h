// Showing a window that lives only while it is open: the window is created
// into its global instance with the opening window as owner (and whatever
// the opener hands it, after the owner), shown modally once, then freed and
// the global cleared, also when the showing throws. Other windows test the
// global to learn whether the window is open. UI thread only.
#pragma once

#include <utility>

class QWidget;

template <class Form, class... Handed>
void ShowOnDemand(Form*& global, QWidget* owner, Handed&&... handed) {
  struct Release {
    Form*& global;
    ~Release() {
      delete global;
      global = nullptr;
    }
  } release{global};
  global = new Form(owner, std::forward<Handed>(handed)...);
  global->ShowModal();
}
