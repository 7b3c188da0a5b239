#pragma once
// A stand-in for a card editor (a window holding the "txt" controls of a record's
// fields) and a recorder of what would have gone to the printer or the preview.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <map>
#include <vector>

#include "core/archive/record.h"
#include "core/documents/report.h"
#include "gui/documents/report_output.h"
#include "gui/ui/platform.h"
#include "support/qstring_print.h"

namespace carvetra::test {

class FakeEditor : public QWidget {
 public:
  explicit FakeEditor(const RecordLayout& layout) {
    for (const FieldDef& field : layout.fields()) {
      if (field.kind != FieldKind::Text) continue;
      auto* edit = new QLineEdit(this);
      edit->setObjectName("txt" + QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())));
      fields_.push_back(edit);
    }
  }
  void set(const QString& control, const QString& text) { field(control)->setText(text); }
  QLineEdit* field(const QString& control) const { return findChild<QLineEdit*>(control); }
  const std::vector<QLineEdit*>& fields() const { return fields_; }

 private:
  std::vector<QLineEdit*> fields_;
};

// Takes the pages of every print and preview, and every message, while it lives.
class OutputRecorder {
 public:
  OutputRecorder() {
    outputHooks().print = [this](const std::vector<report::PreparedPage>& pages) {
      printed.push_back(pages);
      return printOutcome;
    };
    outputHooks().preview = [this](const std::vector<report::PreparedPage>& pages) { previewed.push_back(pages); };
    platformHooks().message = [this](const ShownMessage& m) {
      messages.push_back(m);
      return QMessageBox::Ok;
    };
  }
  ~OutputRecorder() {
    outputHooks() = {};
    platformHooks().message = nullptr;
  }
  OutputRecorder(const OutputRecorder&) = delete;
  OutputRecorder& operator=(const OutputRecorder&) = delete;

  PrintOutcome printOutcome = PrintOutcome::Printed;
  std::vector<std::vector<report::PreparedPage>> printed;
  std::vector<std::vector<report::PreparedPage>> previewed;
  std::vector<ShownMessage> messages;
};

inline void click(QWidget* window, const char* button) {
  auto* b = window->findChild<QPushButton*>(button);
  QTest::mouseClick(b, Qt::LeftButton);
}

// The text a prepared page shows in the named object; empty when the object is absent.
inline std::string objectText(const report::PreparedPage& page, std::string_view name) {
  for (const report::ReportObject& o : page.objects)
    if (o.name == name) return o.text();
  return {};
}

}  // namespace carvetra::test
