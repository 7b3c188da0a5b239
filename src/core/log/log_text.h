#pragma once
// What of a logged text may reach the log as it is. Causes name files and values that
// anyone with access to the folder can choose; a control character among them (an
// escape sequence, a line break, U+2028) would let such a name forge lines of the log
// or rewrite what a terminal shows of it.
#include <string>
#include <string_view>

namespace carvetra {

// The text with every byte below 0x20 and 0x7F written as "\xNN", and the characters
// U+0080 to U+009F, U+2028 and U+2029 (in UTF-8) as "\uNNNN"; everything else as it is,
// bytes that are not UTF-8 among them.
std::string escapeLogText(std::string_view text);

}  // namespace carvetra
