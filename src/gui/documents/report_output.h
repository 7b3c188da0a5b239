#pragma once
// Where prepared pages go: the print dialog with the default printer preselected, or
// the preview window. Tests take the pages through the hooks instead.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/documents/report.h"

class QWidget;

namespace carvetra {

enum class PrintOutcome { Printed, Cancelled, Failed };

struct OutputHooks {
  // When set, printing hands the pages here instead of opening the print dialog.
  std::function<PrintOutcome(const std::vector<report::PreparedPage>&)> print;
  // When set, the preview hands the pages here instead of opening the preview window.
  std::function<void(const std::vector<report::PreparedPage>&)> preview;
};
OutputHooks& outputHooks();

// The print dialog, then the pages on the chosen printer (or PDF file). On failure
// cause, when given, names the printer and what went wrong.
PrintOutcome printPages(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages,
                        std::string* cause = nullptr);

// Prints and, when the printer fails, tells the user (and the log). True unless it failed: a print
// dialog closed with Cancel is the user's choice, not a failure.
bool printOrReport(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages);

// The preview window, modal; the user may print from it.
void previewPages(QWidget* parent, const QString& title, const std::vector<report::PreparedPage>& pages);

// What the user reads when the printer fails.
QString printFailedText();

}  // namespace carvetra
