#include "gui/documents/list_printing.h"

#include <QDate>
#include <string>

#include "gui/documents/report_output.h"
#include "gui/ui/widgets.h"

namespace carvetra {

std::vector<report::PreparedPage> listPages(const QString& title, const QStringList& lines) {
  std::vector<std::string> text;
  text.reserve(lines.size());
  for (const QString& line : lines) text.push_back(line.toStdString());
  report::Report list = listTemplate();
  fillList(list, title.toStdString(), text);
  list.prepare({QDate::currentDate().toString(kDateFormat).toStdString()});
  return list.preparedPages();
}

void printList(QWidget* owner, const QString& title, const QStringList& lines) {
  printOrReport(owner, title, listPages(title, lines));
}

void printList(QWidget* owner, ListWindow window, const QStringList& lines) {
  const std::string_view title = listTitle(window);
  printList(owner, QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), lines);
}

}  // namespace carvetra
