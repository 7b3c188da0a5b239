#pragma once
// Whether a failure reported as "<operation> <file>: <system error>" happened because
// the disk (or the user's share of it) is full, so that the user is told to free space
// instead of being sent to look for write permissions that are there.
#include <string_view>

namespace carvetra::io {

bool isDiskFull(std::string_view cause);

}  // namespace carvetra::io
