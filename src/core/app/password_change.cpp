/*
 * Implements the change-password rules. Reading the stored password fails first, then the old text
 * is matched and the new text is compared with its confirmation, and only after all three pass is
 * the file rewritten.
 */
#include "core/app/password_change.h"

#include "core/app/crypt.h"
#include "core/app/password_file.h"
#include "core/text/text.h"

namespace carvetra {

bool canChangePassword(std::string_view oldTyped, std::string_view newTyped, std::string_view confirmTyped) {
  return !trimmed(oldTyped).empty() && !trimmed(newTyped).empty() && !trimmed(confirmTyped).empty();
}

PasswordChange changePassword(const std::string& path, std::string_view oldTyped, std::string_view newTyped,
                              std::string_view confirmTyped, std::string* error) {
  const auto stored = readStoredPassword(path, error);
  if (!stored) return PasswordChange::Failed;
  // The stored value is already normalised, so the typed old text is normalised the same way
  // before the comparison.
  if (*stored != normalisedPassword(oldTyped)) return PasswordChange::WrongOld;
  // This check trims but does not upper-case, so "abc" and "ABC" count as different here.
  if (trimmed(newTyped) != trimmed(confirmTyped)) return PasswordChange::NotConfirmed;
  if (!writeStoredPassword(path, normalisedPassword(newTyped), error)) return PasswordChange::Failed;
  return PasswordChange::Done;
}

}  // namespace carvetra
