/*
 * Maps each guide topic to its title and builds its text by joining its paragraphs with a blank
 * line made of two CRLF pairs. Each topic has just one paragraph, its title, so guideText gives
 * the title alone.
 */
#include "app/guide.h"

namespace carvetra {

std::string_view guideTitle(GuideTopic topic) {
  switch (topic) {
    case GuideTopic::Panoramica: return "Uno sguardo a Carvetra.";
    case GuideTopic::Veicoli: return "Applicazione Veicoli e Proprietari.";
    case GuideTopic::Deleghe: return "Applicazione Deleghe per Demolizioni.";
    case GuideTopic::Certificati: return "Applicazione Certificati di Rottamazione.";
    case GuideTopic::EsportaVeicoli: return "Esportazione archivio veicoli e proprietari in Microsoft Excel.";
    case GuideTopic::EsportaDeleghe: return "Esportazione archivio deleghe per demolizioni in Microsoft Excel.";
    case GuideTopic::EsportaCertificati:
      return "Esportazione archivio Certificati di Rottamazione in Microsoft Excel.";
  }
  // Reached only for a value outside the enum; the empty view makes the paragraph and the whole
  // text empty too.
  return {};
}

std::vector<std::string> guideParagraphs(GuideTopic topic) { return {std::string(guideTitle(topic))}; }

std::string guideText(GuideTopic topic) {
  std::string text;
  for (const auto& p : guideParagraphs(topic)) {
    // The separator goes only between paragraphs, never before the first.
    if (!text.empty()) text += "\r\n\r\n";
    text += p;
  }
  return text;
}

}  // namespace carvetra
