#pragma once
// What a check tells the user: a verdict or a request to complete the input, and the
// exact text of the message that says so.
#include <string>

namespace carvetra {

enum class CheckOutcome {
  Incomplete,  // the input has the wrong length: warn and let the user correct it
  Valid,       // information box, then the window closes
  Invalid,     // warning box, then the window closes
};

struct CheckResult {
  CheckOutcome outcome;
  std::string message;  // UTF-8, line breaks as CR LF
};

}  // namespace carvetra
