#pragma once
// "Stampa" of the search windows and the pending lists: the window's title and the lines
// of its list, on landscape A4, through the print dialog.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/documents/report.h"

class QWidget;

namespace carvetra {

// The pages of a list printed today.
std::vector<report::PreparedPage> listPages(const QString& title, const QStringList& lines);

// Prints the list through the print dialog, the default printer preselected. A printer
// failure is reported in a message; the calling window stays as it was either way.
void printList(QWidget* owner, const QString& title, const QStringList& lines);

}  // namespace carvetra
