// The editor's control for each value of a document's header, in the order
// of datafiles::issued::kHeaderFields: an edit, or for the kind, the constant
// symbol and the payment form a combo box. Controls are reached through
// TForm3's members, so renaming one fails to compile instead of leaving a
// lookup that finds nothing. The typing limits stay in the core table.
//
// Only the editor's own sources use it. It only names TForm3 (the table
// itself lives in Unit3.cpp, where TForm3 is complete), so it needs no
// include of the window's header and adds no include edge back to the
// editor. Constants; GUI thread uses them.
#pragma once

#include "IssuedInvoiceFields.h"

#include <QString>

#include <array>

class QComboBox;
class TEdit;
class TForm3;

namespace editor {

using Header = IssuedInvoiceHeader<QString>;

struct HeaderControl {
  QString Header::*value;
  TEdit* TForm3::*edit;       // null where a combo box shows the value
  QComboBox* TForm3::*combo;  // null where an edit shows it
};

// The controls in the order of the core table; defined and checked against
// it in Unit3.cpp.
extern const std::array<HeaderControl, datafiles::issued::kHeaderFieldCount> kHeaderControls;

}  // namespace editor
