#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace carvetra {

// Prints the lines of a search or pending list under its title, on landscape A4, for
// the "Stampa" button of the six list windows.
void printList(QWidget* owner, const QString& title, const QStringList& lines);

}  // namespace carvetra
