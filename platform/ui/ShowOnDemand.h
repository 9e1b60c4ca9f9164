// Showing a window that lives only while it is open: the window is created
// into its global instance with the opening window as owner, shown modally
// once, then freed and the global cleared, also when the showing throws.
// Arguments after the owner go to the window's constructor: what the opener
// hands over (a search text). Other windows test the global to learn whether
// the window is open. UI thread only.
#pragma once

#include <utility>

class QWidget;

template <class Form, class... Args>
void ShowOnDemand(Form*& global, QWidget* owner, Args&&... args) {
  struct Release {
    Form*& global;
    ~Release() {
      delete global;
      global = nullptr;
    }
  } release{global};
  global = new Form(owner, std::forward<Args>(args)...);
  global->ShowModal();
}
