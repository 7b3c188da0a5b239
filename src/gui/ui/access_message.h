#pragma once
// The one message every archive action shows when its file cannot be used: editors,
// searches and the loading of a chosen card alike.
#include <string_view>

namespace carvetra {

inline constexpr std::string_view kAccessMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";

}  // namespace carvetra
