// The list of all issued documents (TForm17) as windows that do not open it
// reach it: recording a document closes the list, so its next showing reads
// the file anew. The recording confirmation is shown by an editor the list
// may or may not have opened; through this header it reaches the list
// without including the window's header, which would close an include
// circle (list, editor, confirmation). GUI thread only.
#pragma once

class TFormBase;

// The list window (Form17), null until start-up has created it. Defined in
// Unit17.cpp.
TFormBase* IssuedDocumentsList();
