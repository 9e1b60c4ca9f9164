/*
 * Defines both hand-over records and their pending flags, which start lowered.
 */
#include "shared/IssuedInvoiceHandOver.h"

IssuedInvoiceHandOver SelectedIssuedInvoice;
bool IssuedInvoiceEditPending = false;
IssuedInvoiceHandOver ListSelectedInvoice;
bool ListInvoiceEditPending = false;
