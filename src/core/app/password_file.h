#pragma once
// Reading and writing the scrambled password in the password file beside the program.
#include <cstddef>
#include <optional>
#include <string>

namespace carvetra {

// A password file holds one short line; one larger than this is refused unread.
inline constexpr std::size_t kPasswordFileLimit = 64 * 1024;

// The stored password (trimmed, single-byte), the empty text when the file, section or
// key is missing; nothing when the file cannot be read, is larger than
// kPasswordFileLimit or its value is damaged, the cause then in error.
std::optional<std::string> readStoredPassword(const std::string& path, std::string* error = nullptr);
// Stores the scrambled form of an already normalised password.
bool writeStoredPassword(const std::string& path, const std::string& normalised, std::string* error = nullptr);

}  // namespace carvetra
