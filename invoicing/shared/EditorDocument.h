// The invoice editor as the windows that did not open it see it: the
// address-book entry window, opened from the menu, the company list, the
// search results or beside a document window, prefills from whichever
// document window is open.
//
// TForm3 implements it; OpenEditorDocument (Unit3.cpp) gives the editor
// while it is open. This header includes no window, so such a window reads
// the editor without an include edge back to it, while the editor goes on
// including the headers of the windows it opens. GUI thread only.
#pragma once

struct AddressBookEntry;

class EditorDocument {
 public:
  // The customer block's texts as they stand (placeholders included) under
  // the keys of kCustomerBlockKeys (CustomerBlock.h); the entry's other
  // values are empty.
  virtual AddressBookEntry Customer() const = 0;

 protected:
  ~EditorDocument() = default;
};

// The open editor (Form3), null while no editor is open.
EditorDocument* OpenEditorDocument();
