#pragma once

class QApplication;

namespace carvetra {

// Starts the program: Italian locale and translations, the login window made and shown
// (the other windows are made when first needed), the message loop run.
int runApplication(int argc, char** argv);

// Italian locale and Qt's own Italian translations.
void installItalian(QApplication& app);

}  // namespace carvetra
