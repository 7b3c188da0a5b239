/*
 * Tests IniFile and the iniWrite and updateIniFile helpers on Windows-style settings files.
 * Section and key names match without regard to case, and values are trimmed. Windows-1252 bytes
 * read as UTF-8 and are written back as Windows-1252. Missing sections, keys and files read as
 * empty. A write changes only the line of its key, or adds the key at the end of its section or
 * the section at the end of the file. A failed write leaves the old file and no temporary one.
 * Changes from several processes wait for each other, so none is lost.
 */
#include "core/ini/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <vector>

#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

// The value of one key as the program reads it.
std::string iniRead(const std::string& path, std::string_view section, std::string_view key) {
  // A missing file loads as empty, so every value reads "".
  IniFile ini;
  ini.load(path);
  return ini.value(section, key);
}

using test::TempDir;
using test::Workstation;
using namespace std::string_literals;

// As Windows writes it: CRLF, a value with "Sì" as byte EC, mixed case, blanks around "=".
const std::string kWindowsFile =
    "; impostazioni\r\n"
    "[Certificati]\r\n"
    "Impresa = Autodemolizioni Rossi srl \r\n"
    "data nascita=01/02/1970\r\n"
    "\r\n"
    "[NUMERAZIONE certificati]\r\n"
    "Inizio=100\r\n"
    "Indicazione Anno Solare=S\xEC\r\n";

TEST(Ini, ReadsWindowsStyleFiles) {
  IniFile ini;
  // parse works from memory, with no file involved.
  ini.parse(kWindowsFile);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Certificati", "Impresa", "Autodemolizioni Rossi srl"},
      {"CERTIFICATI", "Data Nascita", "01/02/1970"},
      {"Numerazione Certificati", "INIZIO", "100"},
      {"Numerazione Certificati", "Indicazione Anno Solare", "S\xC3\xAC"},
      {"Numerazione Certificati", "Impresa", ""},
      {"Mancante", "Inizio", ""},
  };
  // The blanks around "=" and after the value are dropped, and byte EC is read as the two UTF-8
  // bytes of ì.
  for (const auto& c : cases) EXPECT_EQ(ini.value(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(Ini, AMissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  EXPECT_EQ(iniRead(path, "Certificati", "Impresa"), "");
  // The value is trimmed before it is stored. An empty value still writes "Luogo=".
  ASSERT_TRUE(iniWrite(path, "Certificati", "Impresa", " Rossi "));
  ASSERT_TRUE(iniWrite(path, "Certificati", "Luogo", ""));
  EXPECT_EQ(test::readBytes(path), "[Certificati]\r\nImpresa=Rossi\r\nLuogo=\r\n");
}

TEST(Ini, AWriteChangesOnlyItsLine) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  test::writeBytes(path, kWindowsFile);
  // The key is found regardless of case; its line is rewritten with the caller's spelling, while
  // the section header keeps the file's.
  ASSERT_TRUE(iniWrite(path, "numerazione certificati", "inizio", "7"));
  // A new key goes after the last entry of its section, before the blank line, with ì written as
  // byte EC.
  ASSERT_TRUE(iniWrite(path, "Certificati", "Luogo", "Forl\xC3\xAC"));
  // A section not yet in the file is appended at its end.
  ASSERT_TRUE(iniWrite(path, "Accesso", "Valore", "D4"));
  EXPECT_EQ(test::readBytes(path),
            "; impostazioni\r\n"
            "[Certificati]\r\n"
            "Impresa = Autodemolizioni Rossi srl \r\n"
            "data nascita=01/02/1970\r\n"
            "Luogo=Forl\xEC\r\n"
            "\r\n"
            "[NUMERAZIONE certificati]\r\n"
            "inizio=7\r\n"
            "Indicazione Anno Solare=S\xEC\r\n"
            "[Accesso]\r\n"
            "Valore=D4\r\n");
  EXPECT_EQ(iniRead(path, "Certificati", "Luogo"), "Forl\xC3\xAC");
}

TEST(Ini, AFileWithoutFinalLineEndKeepsItsLines) {
  IniFile ini;
  ini.parse("[A]\nx=1");
  ini.setValue("A", "y", "2");
  // The last line gets its CRLF before the new line; the existing "\n" is kept.
  EXPECT_EQ(ini.bytes(), "[A]\nx=1\r\ny=2\r\n");
}

TEST(Ini, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  test::writeBytes(path, kWindowsFile);
  test::makeReadOnly(path);
  std::string error;
  // The write fails on a read-only file and reports why.
  EXPECT_FALSE(iniWrite(path, "Certificati", "Impresa", "Altra", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(test::readBytes(path), kWindowsFile);
  // No temporary file is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(Ini, LineBreaksAndNulsNeverLeaveTheirEntry) {
  IniFile ini;
  ini.parse("[Certificati]\r\n");
  // Each CR, LF and NUL becomes a blank, so an injected "[section]" stays inside the value.
  ini.setValue("Certificati", "Consegnatario", "Rossi\r\n[Numerazione Certificati]\nInizio=abc\0x"s);
  ini.setValue("Nuova\r\nSezione", "Chiave\nA", "v\r");
  EXPECT_EQ(ini.bytes(),
            "[Certificati]\r\n"
            "Consegnatario=Rossi  [Numerazione Certificati] Inizio=abc x\r\n"
            "[Nuova  Sezione]\r\n"
            "Chiave A=v\r\n");
  // The text inside the value created no section.
  EXPECT_EQ(ini.value("Numerazione Certificati", "Inizio"), "");
}

TEST(Ini, AChangeWaitsForAnotherWorkstationsChangeAndKeepsItsKeys) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  test::writeBytes(path, kWindowsFile);
  std::optional<Workstation> other;
  bool waited = false;
  // updateIniFile loads the file, runs the lambda on it and writes the result.
  ASSERT_TRUE(updateIniFile(path, [&](IniFile& ini) {
    // Read before the other workstation's change, written after it has started.
    other.emplace([&] { return iniWrite(path, "Certificati", "Impresa", "Bianchi snc") ? 0 : 1; });
    // The other process's write is still blocked while this update is running.
    waited = other->stillWaiting();
    ini.setValue("Numerazione Certificati", "Inizio", "7");
  }));
  EXPECT_TRUE(waited);
  EXPECT_EQ(other->wait(), 0);
  EXPECT_EQ(iniRead(path, "Numerazione Certificati", "Inizio"), "7");
  // Both changes survive: the other write was applied on top of this one.
  EXPECT_EQ(iniRead(path, "Certificati", "Impresa"), "Bianchi snc");
}

TEST(Ini, ManyWorkstationsChangingTheirOwnKeysLoseNone) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  std::vector<std::unique_ptr<Workstation>> others;
  for (int w = 0; w < 5; ++w)
    others.push_back(std::make_unique<Workstation>([&path, w] {
      // Each process writes its own key 31 times, ending with 30.
      for (int i = 0; i <= 30; ++i)
        if (!iniWrite(path, "Prova", "Chiave" + std::to_string(w), std::to_string(i))) return 1;
      return 0;
    }));
  for (auto& w : others) EXPECT_EQ(w->wait(), 0);
  for (int w = 0; w < 5; ++w) EXPECT_EQ(iniRead(path, "Prova", "Chiave" + std::to_string(w)), "30") << w;
}

TEST(Ini, APipeInPlaceOfTheFileIsRefusedAtOnce) {
  TempDir dir;
  const std::string path = dir.file("Carvetra.ini");
  // A named pipe takes the file's place. iniWrite must return an error rather than wait on the
  // pipe.
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  std::string error;
  EXPECT_FALSE(iniWrite(path, "Certificati", "Impresa", "Rossi", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace carvetra
