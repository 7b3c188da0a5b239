#include "search/list_printing.h"

namespace carvetra {

// The report that lays the list out on paper belongs to the documents layer, which
// provides this function's body when it is linked in; until then nothing is printed.
void printList(QWidget*, const QString&, const QStringList&) {}

}  // namespace carvetra
