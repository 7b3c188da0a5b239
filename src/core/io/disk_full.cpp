#include "core/io/disk_full.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace carvetra::io {

bool isDiskFull(std::string_view cause) {
  // A file that may grow no further (a size limit of the process or the file system)
  // is the same for the user: nothing more fits.
  for (const int code : {ENOSPC, EFBIG
#ifdef EDQUOT
                         ,
                         EDQUOT
#endif
       }) {
    const std::string text = std::string(": ") + std::strerror(code);
    if (cause.find(text) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace carvetra::io
