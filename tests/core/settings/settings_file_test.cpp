/*
 * Tests the settings file. parseStart checks the start number of certificates, and readNumbering
 * and readDefaults read the numbering section and the remembered defaults, falling back to
 * defaults and reporting a cause when a file cannot be read. storeNumbering and storeDefaults
 * rewrite only their own keys and leave the other sections and lines as they are. A file over
 * kSettingsFileLimit is neither read nor rewritten.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ini/ini.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using test::TempDir;
using test::Workstation;

TEST(Settings, TheStartIsAWholeNumberFromOneTo99999) {
  struct Case {
    const char* text;
    std::optional<int> start;
  } cases[] = {
      {"", 1},
      {"   ", 1},
      {"7", 7},
      {" 007 ", 7},
      {"+5", 5},
      {"99999", 99999},
      {"0", std::nullopt},
      {"100000", std::nullopt},
      {"-5", std::nullopt},
      {"abc", std::nullopt},
      {"1,5", std::nullopt},
      {"1 2", std::nullopt},
      {"9223372036854775807", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  // Blanks around the digits and a leading plus are allowed, and blank text means 1. Zero, signs
  // other than plus, separators, anything over 99999 and numbers that would overflow are all
  // refused, not wrapped.
  for (const auto& c : cases) EXPECT_EQ(parseStart(c.text), c.start) << c.text;
}

TEST(Settings, NumberingFromTinyFiles) {
  struct Case {
    const char* ini;  // nullptr: no file
    std::optional<int> start;
    // Section and key names match in any case. The flag value's case matters: the lower-case
    // spelling leaves yearSuffix false.
    bool yearSuffix;
  } cases[] = {
      {nullptr, 1, false},
      {"[Numerazione Certificati]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n", 100, true},
      {"[numerazione certificati]\r\ninizio = 8 \r\nIndicazione Anno Solare=s\xEC\r\n", 8, false},
      {"[Numerazione Certificati]\r\nInizio=\r\nIndicazione Anno Solare=No\r\n", 1, false},
      {"[Numerazione Certificati]\r\nInizio=-9223372036854775808\r\nIndicazione Anno Solare=S\xEC\r\n", {}, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.ini) test::writeBytes(dir.file("Carvetra.ini"), c.ini);
    const Numbering n = readNumbering(dir.file("Carvetra.ini"));
    EXPECT_EQ(n.start, c.start) << (c.ini ? c.ini : "no file");
    EXPECT_EQ(n.yearSuffix, c.yearSuffix) << (c.ini ? c.ini : "no file");
  }
}

TEST(Settings, StoringTheNumberingTouchesOnlyItsKeys) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  test::writeBytes(path, "[Certificati]\r\nImpresa=Rossi srl\r\n[Numerazione Certificati]\r\nInizio=abc\r\n");
  // The bad Inizio is replaced in place, the missing flag key is added after it, and the other
  // section and the CRLF line ends stay as they are.
  ASSERT_TRUE(storeNumbering(path, 50, true));
  EXPECT_EQ(test::readBytes(path),
            "[Certificati]\r\nImpresa=Rossi srl\r\n[Numerazione Certificati]\r\nInizio=50\r\n"
            "Indicazione Anno Solare=S\xEC\r\n");
  const Numbering n = readNumbering(path);
  EXPECT_EQ(n.start, 50);
  EXPECT_TRUE(n.yearSuffix);
}

TEST(Settings, RememberedDefaultsStoreOnlyTheFieldsGivenOnOneLineEach) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  test::writeBytes(path, "[Certificati]\r\nLuogo=Bologna\r\n");
  // A delegate name read from a card written elsewhere, with line breaks in it.
  ASSERT_TRUE(storeDefaults(
      path, {{"Consegnatario", " Rossi\r\n[Numerazione Certificati]\r\nInizio=abc "}, {"Impresa", "Emilia srl"}}));
  EXPECT_EQ(test::readBytes(path),
            "[Certificati]\r\nLuogo=Bologna\r\nImpresa=Emilia srl\r\n"
            "Consegnatario=Rossi  [Numerazione Certificati]  Inizio=abc\r\n");
  const RememberedDefaults values = readDefaults(path);
  // readDefaults always returns its full set of 17 keys, and any key missing from the file is an
  // empty string.
  EXPECT_EQ(values.size(), 17u);
  EXPECT_EQ(values.at("Luogo"), "Bologna");
  EXPECT_EQ(values.at("DataScaCon"), "");
  // The injected text stayed inside the Consegnatario value, so the numbering still has no start
  // of its own and reads as 1.
  EXPECT_EQ(readNumbering(path).start, 1);
}

// A settings file padded with comment lines to the given size.
std::string paddedSettings(std::size_t size) {
  std::string bytes = "[Numerazione Certificati]\r\nInizio=100\r\n[Certificati]\r\nImpresa=Rossi srl\r\n";
  // Adds comment lines of up to 998 semicolons plus CRLF until the file is within two bytes of the
  // target size.
  while (bytes.size() + 2 < size)
    bytes += std::string(std::min<std::size_t>(998, size - bytes.size() - 2), ';') + "\r\n";
  // Pads the last bytes with semicolons to reach exactly the target size.
  bytes.resize(size, ';');
  return bytes;
}

TEST(Settings, AFileLargerThanAMebibyteIsUnreadableAndNeverRewritten) {
  const struct {
    std::size_t size;
    bool read;
  } cases[] = {{kSettingsFileLimit, true}, {kSettingsFileLimit + 1, false}, {50 * 1024 * 1024, false}};
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file("Carvetra.ini");
    const std::string bytes = paddedSettings(c.size);
    test::writeBytes(path, bytes);
    std::string cause;
    EXPECT_EQ(readNumbering(path, &cause).start, c.read ? 100 : 1) << c.size;
    EXPECT_EQ(readDefaults(path, &cause).at("Impresa"), c.read ? "Rossi srl" : "") << c.size;
    // A file that can be read leaves the cause empty; a refused one gives a cause that names the
    // path.
    EXPECT_EQ(cause.empty(), c.read) << c.size;
    if (!c.read) {
      EXPECT_NE(cause.find(path), std::string::npos) << cause;
    }

    cause.clear();
    // A file within the limit takes the change (and may then be past it: no second one).
    if (c.read) {
      EXPECT_TRUE(storeNumbering(path, 7, false, &cause)) << cause;
      // A readable file has nothing more to check, so the refusal checks below are skipped.
      continue;
    }
    EXPECT_FALSE(storeNumbering(path, 7, false, &cause));
    EXPECT_FALSE(storeDefaults(path, {{"Impresa", "Verdi"}}, &cause));
    EXPECT_FALSE(cause.empty());
    // The stores refused the oversize file, so its bytes are still exactly those written.
    EXPECT_TRUE(test::readBytes(path) == bytes) << "rewritten: " << c.size;
  }
  // A missing file has nothing to tell.
  TempDir dir;
  std::string cause;
  readDefaults(dir.file("Carvetra.ini"), &cause);
  // A missing file is not an error, so the cause stays empty.
  EXPECT_EQ(cause, "");
}

TEST(Settings, TwoWorkstationsStoringDifferentSettingsKeepBoth) {
  // One workstation applies a numbering while another closes an editor, over and
  // over: neither may undo the other's keys.
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  constexpr int kRounds = 60;
  Workstation numbering([&] {
    for (int i = 1; i <= kRounds; ++i)
      if (!storeNumbering(path, i, i % 2 == 0)) return 1;
    return 0;
  });
  Workstation editor([&] {
    for (int i = 1; i <= kRounds; ++i)
      if (!storeDefaults(path, {{"Consegnatario", "Verdi " + std::to_string(i)}})) return 1;
    return 0;
  });
  EXPECT_EQ(numbering.wait(), 0);
  EXPECT_EQ(editor.wait(), 0);
  // Each process ends with its own last value, so neither store may put back the other's keys from
  // an out-of-date copy of the file.
  EXPECT_EQ(readNumbering(path).start, kRounds);
  EXPECT_EQ(readDefaults(path).at("Consegnatario"), "Verdi " + std::to_string(kRounds));
}

}  // namespace
}  // namespace carvetra
