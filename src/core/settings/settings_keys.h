#pragma once
// The files the program keeps beside its executable, and the keys of its settings.
#include <array>
#include <string_view>

#include "core/archive/record.h"

namespace carvetra {

inline constexpr std::string_view kSettingsFile = "Carvetra.ini";
inline constexpr std::string_view kPasswordFile = "unins000.dll";
inline constexpr std::string_view kAttachmentFolder = "Documenti_Allegati";

inline constexpr std::string_view kPasswordSection = "Accesso";
inline constexpr std::string_view kPasswordKey = "Valore";

// The data the delegation and certificate editors remember between uses, in the order
// they are read and written. "Luogo" belongs to the delegation editor alone.
inline constexpr std::string_view kDefaultsSection = "Certificati";
struct DefaultKey {
  std::string_view key;  // key in the settings file
  FieldName field;       // record field (and so the editor's control "txt" + field)
};
inline constexpr std::array<DefaultKey, 17> kDefaultKeys = {{
    {"Impresa", "Impresa"},
    {"Autorizzazione", "Autorizzazione"},
    {"Luogo", "Luogo"},
    {"Consegnatario", "Consegnatario"},
    {"Data Nascita", "DataNascCon"},
    {"Luogo Nascita", "LuogoNascCon"},
    {"Provincia Nascita", "ProvNascCon"},
    {"Codice Fiscale", "CodFiscCon"},
    {"Comune Residenza", "ComuneResCon"},
    {"Provincia Residenza", "ProvResCon"},
    {"CAP Residenza", "CapResCon"},
    {"Via Residenza", "ViaCon"},
    {"Tipo Documento", "TipoDocCon"},
    {"Numero Documento", "NumDocCon"},
    {"Ente Rilascio", "EnteRilCon"},
    {"Data Rilascio", "DataRilCon"},
    {"Data Scadenza", "DataScaCon"},
}};

inline constexpr std::string_view kNumberingSection = "Numerazione Certificati";
inline constexpr std::string_view kStartKey = "Inizio";
inline constexpr std::string_view kYearSuffixKey = "Indicazione Anno Solare";

}  // namespace carvetra
