/*
 * Turns a window's title and list lines into prepared report pages through the list template,
 * dated today. printList hands those pages to printOrReport.
 */
#include "gui/documents/list_printing.h"

#include <QDate>
#include <string>

#include "core/documents/list_report.h"
#include "gui/documents/report_output.h"
#include "gui/ui/widgets.h"

namespace carvetra {

std::vector<report::PreparedPage> listPages(const QString& title, const QStringList& lines) {
  std::vector<std::string> text;
  text.reserve(lines.size());
  // The lines keep their order as they are converted for fillList.
  for (const QString& line : lines) text.push_back(line.toStdString());
  report::Report list = listTemplate();
  fillList(list, title.toStdString(), text);
  list.prepare({QDate::currentDate().toString(kDateFormat).toStdString()});
  return list.preparedPages();
}

void printList(QWidget* owner, const QString& title, const QStringList& lines) {
  printOrReport(owner, title, listPages(title, lines));
}

}  // namespace carvetra
