// TForm1: the keyboard focus follows the wizard's pages. A page's button
// hides the page it stands on, and with no other control to go to the focus
// would stay on that hidden button; the next page would then open with no
// visible control focused, and Space would press the hidden button again.
#include "install_unpaker.h"

#include <QFrame>

// The pages that hold controls, the one shown over the others first: the
// space notice stands over the directory page or the picker.
void TForm1::WatchPages() {
  for (QWidget* page : {Panel8, Panel10, Panel3, Panel7, Panel4, Panel5, Panel1, Panel9})
    page->installEventFilter(this);
}

void TForm1::PageShown(QWidget* page) {
  if (QWidget* first = FirstInTabOrder(page)) {
    first->setFocus(Qt::OtherFocusReason);
    // The focus frame shows, as after a move by Tab.
    setAttribute(Qt::WA_KeyboardFocusChange, true);
    return;
  }
  // A page without controls (reading, unpacking, installing) leaves no
  // control of a hidden page with the focus.
  QWidget* focused = focusWidget();
  if (focused && !focused->isVisibleTo(this)) focused->clearFocus();
}

void TForm1::PageHidden(QWidget* page) {
  QWidget* focused = focusWidget();
  if (!focused || !page->isAncestorOf(focused)) return;
  for (QWidget* shown : {Panel8, Panel10, Panel3, Panel7, Panel4, Panel5}) {
    if (shown == page || !shown->isVisibleTo(this)) continue;
    if (QWidget* first = FirstInTabOrder(shown)) {
      first->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  focused->clearFocus();
}
