#pragma once

class QApplication;

namespace carvetra {

// Starts the program: Italian locale and translations, every window created in its
// order, the login window shown, the message loop run.
int runApplication(int argc, char** argv);

// Italian locale and Qt's own Italian translations.
void installItalian(QApplication& app);

}  // namespace carvetra
