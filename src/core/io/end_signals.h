#pragma once
// The end of the session (logout, shutdown: SIGTERM, SIGHUP) ends the program as its
// exit button does, instead of killing it wherever it stands: the windows' thread is told
// through a descriptor it watches, and work in progress, told through endRequested,
// stops and removes its temporary files first.
namespace carvetra::io {

// Catches the signals from now on. Returns a descriptor that becomes readable once one
// has come (read a byte from it each time), or -1 when they cannot be caught.
int catchEndSignals();

// Empties the descriptor catchEndSignals gave, once it has become readable.
void acknowledgeEndSignals();

// Whether an end signal has come. Safe from any thread.
bool endRequested();

}  // namespace carvetra::io
