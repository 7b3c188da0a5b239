#pragma once
#include <QWidget>
#include <memory>
#include <vector>

namespace carvetra {

// Creates every window of the program once, in its fixed order; the first is the
// login window, the main window. Windows that build something when created (the
// pending lists) do so now.
std::vector<std::unique_ptr<QWidget>> createWindows();

}  // namespace carvetra
