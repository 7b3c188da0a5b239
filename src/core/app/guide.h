#pragma once
// The help topics the program carries: a title and paragraphs separated by an empty line.
#include <string>
#include <string_view>
#include <vector>

namespace carvetra {

enum class GuideTopic {
  Panoramica,      // launcher
  Veicoli,         // vehicle editor
  Deleghe,         // delegation editor
  Certificati,     // year window and certificate editor
  EsportaVeicoli,  // export windows
  EsportaDeleghe,
  EsportaCertificati,
  CopieSicurezza,  // the daily copies of the data, in the user guide
  MessaggiErrore,  // where the causes of the failures are kept, in the user guide
  Tasti,           // the editors' keys; in the printed guide only
};

inline constexpr GuideTopic kAllGuideTopics[] = {GuideTopic::Panoramica,
                                                 GuideTopic::Veicoli,
                                                 GuideTopic::Deleghe,
                                                 GuideTopic::Certificati,
                                                 GuideTopic::EsportaVeicoli,
                                                 GuideTopic::EsportaDeleghe,
                                                 GuideTopic::EsportaCertificati,
                                                 GuideTopic::CopieSicurezza,
                                                 GuideTopic::MessaggiErrore,
                                                 GuideTopic::Tasti};

std::string_view guideTitle(GuideTopic topic);
std::vector<std::string> guideParagraphs(GuideTopic topic);
// The paragraphs joined by an empty line (CR LF twice), as the guide window shows them.
std::string guideText(GuideTopic topic);

}  // namespace carvetra
