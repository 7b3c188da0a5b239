#include "core/io/end_signals.h"

namespace carvetra::io {

// Windows ends a session with messages to the windows, which Qt turns into the
// application's quit: no signal to catch here.
int catchEndSignals() { return -1; }

void acknowledgeEndSignals() {}

bool endRequested() { return false; }

}  // namespace carvetra::io
