#pragma once
// The rules of the change-password window, apart from the window.
#include <string>
#include <string_view>

namespace carvetra {

// The stored form has one byte for each character and one for the length.
inline constexpr int kMaxPasswordLength = 255;

enum class PasswordChange {
  Done,          // the new password is stored
  WrongOld,      // the old password is not the stored one
  NotConfirmed,  // the new password and its confirmation differ
  Failed,        // the password file could not be read, unscrambled or written
};

// "OK" can be pressed when none of the three texts is empty once trimmed.
bool canChangePassword(std::string_view oldTyped, std::string_view newTyped, std::string_view confirmTyped);

// Changes the password kept in the password file at path, the three texts as typed
// (UTF-8). The old one counts as at login: "a"-"z" in either case, blanks around it
// ignored. The new one and its confirmation must be equal once trimmed, letter case
// included; what is stored is the new one with "a"-"z" in capitals. Only Done changes
// the file; Failed leaves the cause in error.
PasswordChange changePassword(const std::string& path, std::string_view oldTyped, std::string_view newTyped,
                              std::string_view confirmTyped, std::string* error = nullptr);

}  // namespace carvetra
