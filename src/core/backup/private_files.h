#pragma once
// A live file of the program that shares its bytes with another name (an archive moved
// back from Backup/ instead of copied, a file linked by hand, an attachment linked into
// a copy by an earlier version of the program) would change that other file with every
// save. At start each such file becomes a file of its own again.
#include <string>
#include <vector>

namespace carvetra {

struct PrivateFilesResult {
  // The files made private, by their path, each with the number of names it had.
  std::vector<std::string> made;
  // What could not be made private, and why; "" when all went well.
  std::string error;
};

// Replaces every live archive ("Veicoli.pro", "Deleghe.pro", "yyyy.pra"), "Carvetra.ini",
// "unins000.dll" and attachment of folder (the program folder) that has more than one
// name by a private copy of itself: a temporary file beside it, then a rename over it,
// under the lock that every writer of that file takes (the cards of an archive, the
// lock of a settings file). The other names keep the old bytes as they were.
PrivateFilesResult makeLiveFilesPrivate(const std::string& folder);

}  // namespace carvetra
