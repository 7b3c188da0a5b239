#pragma once
// The three one-page A4 documents: the certificate, the delegation and the vehicle
// card. Each is a report template plus the list of its value objects and the editor
// controls each one is filled from.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/record.h"
#include "core/documents/report.h"

namespace carvetra {

enum class Document { Certificato, Delega, SchedaVeicolo };

// A value object and the editor controls it shows. With two controls the two trimmed
// texts are joined by one space (place and province on the vehicle card).
struct ValueBinding {
  std::string object;
  std::vector<std::string> controls;
};

struct DocumentTemplate {
  report::Report report;
  std::vector<ValueBinding> values;
};

DocumentTemplate documentTemplate(Document document);

// The text an editor control shows, by the control's name ("txtTarga"); empty when the
// editor has no such control.
using ControlText = std::function<std::string(std::string_view control)>;

// Puts into every value object the trimmed text of its controls, and nothing else:
// no capitals, no date formats, no default for an empty control.
void fillDocument(DocumentTemplate& document, const ControlText& controlText);

// The vehicle card's footer: the moment of printing, date "dd/mm/yyyy" and time
// "hh:mm:ss".
inline constexpr std::string_view kCalceObject = "txtCalce";
std::string printMomentText(std::string_view date, std::string_view time);
void setPrintMoment(DocumentTemplate& document, std::string_view date, std::string_view time);

}  // namespace carvetra
