/*
 * Tests whether text is exactly four ASCII digits and forms a year's archive file name by adding
 * the certificate extension.
 */
#include "core/archive/certificate_archive.h"

#include <algorithm>

#include "core/archive/record.h"

namespace carvetra {

bool isCertificateYear(std::string_view text) {
  return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string certificateArchiveName(std::string_view year) {
  return std::string(year) + std::string(kCertificatiExtension);
}

}  // namespace carvetra
