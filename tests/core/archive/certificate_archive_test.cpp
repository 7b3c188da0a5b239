#include "core/archive/certificate_archive.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

TEST(CertificateArchive, AYearIsFourDigitsAndNamesItsArchive) {
  const struct {
    const char* text;
    bool year;
  } cases[] = {
      {"2021", true},   {"0000", true},
      {"1999", true},   {"202", false},
      {"20211", false}, {"", false},
      {" 202", false},  {"2021 ", false},
      {"20a1", false},  {"../x", false},              // pasted past the key filter: an archive outside the folder
      {"a/bc", false},  {"\xD9\xA2\xD9\xA0", false},  // two Arabic-Indic digits, four bytes
  };
  for (const auto& c : cases) EXPECT_EQ(isCertificateYear(c.text), c.year) << "'" << c.text << "'";
  EXPECT_EQ(certificateArchiveName("2021"), "2021.pra");
}

}  // namespace
}  // namespace carvetra
