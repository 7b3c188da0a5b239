#pragma once
// The windows' side of a lock that another workstation holds (io::File::lock): the busy
// cursor once the wait lasts, and the message when it lasted too long.

namespace carvetra {

inline constexpr const char* kArchiveBusy =
    "Attenzione: l'archivio è in uso da un'altra postazione e in questo momento non è possibile salvare la "
    "scheda.\r\n\r\nRiprovare tra qualche istante.";

// Has every long lock wait of the windows' thread show the busy cursor.
void showLockWaitsWithTheBusyCursor();
// The busy cursor on (true) or off, when called on the windows' thread; nothing elsewhere.
void showLockWait(bool waiting);

}  // namespace carvetra
