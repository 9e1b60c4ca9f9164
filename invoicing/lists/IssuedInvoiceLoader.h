// Loading the document chosen in a list or search into an editor hand-over:
// the number goes into the record; when it is not empty, every stored value
// of the document is read from vydane_fakt.cbi of the current data folder
// (through the INI engine, which keeps blanks and quotes) and the pending flag
// is raised. The list window opens the editor right after
// (OpenIssuedInvoiceEditor). GUI thread only.
#pragma once

#include "shared/IssuedInvoiceHandOver.h"

#include <QString>

// Returns false (nothing read, flag unchanged) when number is empty.
bool LoadIssuedInvoiceForEditing(const QString& number, IssuedInvoiceHandOver& record, bool& pending);
