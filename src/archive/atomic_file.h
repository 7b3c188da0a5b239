#pragma once
#include <string>
#include <string_view>

namespace carvetra {

// Replaces the file at path with bytes so that a crash or a full disk never leaves it
// half written: the bytes go to a temporary file in the same folder, reach the disk,
// and only then take the old file's name. On failure the old file is untouched.
// A file without write permission is refused, even for the superuser.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or false when it is missing or cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace carvetra
