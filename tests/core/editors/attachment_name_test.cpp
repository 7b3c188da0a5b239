/*
 * Table tests for storableAttachmentName, which cuts a chosen path down to a last component the
 * card can store, and for attachmentPath and attachmentFolder, which map a stored name into the
 * Documenti_Allegati folder under a base path. The cases show the rules. Both slash and backslash
 * count as separators. Characters outside Windows-1252, invalid UTF-8 and overlong encodings each
 * become '_', as do control characters. Surrounding blanks are trimmed, and the name is cut to 250
 * bytes before trimming. Empty, "." and ".." all yield an empty name.
 */
#include "core/editors/attachment_name.h"

#include <gtest/gtest.h>

#include <string>

namespace carvetra {
namespace {

TEST(AttachmentName, AChosenFileIsKeptUnderANameTheCardCanStore) {
  // 247 + ".pdf" is 251 bytes, one over the 250 cut, so the stored name loses the final 'f'.
  const std::string longName = std::string(247, 'a') + ".pdf";  // 251 characters
  const struct {
    std::string chosen;
    // An empty stored name is the answer when nothing usable remains.
    std::string stored;
  } cases[] = {
      {"/home/ufficio/Scansioni/verbale.pdf", "verbale.pdf"},
      {"verbale.pdf", "verbale.pdf"},
      {"/tmp/Citt\xC3\xA0 di Castello.pdf", "Citt\xC3\xA0 di Castello.pdf"},  // Windows-1252 holds à
      {"/tmp/\xD0\xB4\xD0\xBE\xD0\xBA.pdf", "___.pdf"},                       // док.pdf
      {"/tmp/\xE6\x9D\x8E \xE2\x82\xAC.txt", "_ \xE2\x82\xAC.txt"},           // 李 is not, € is
      {"/tmp/\xF0\x9F\x93\x84.pdf", "_.pdf"},                                 // one character beyond 16 bits
      {"/tmp/a\xFF"
       "b.pdf",
       "a_b.pdf"},  // a byte that is not UTF-8
      {"/tmp/a\xC0\xAF"
       "b.pdf",
       "a_b.pdf"},  // "/" written in two bytes
      {"C:\\Documenti\\libretto.pdf", "libretto.pdf"},
      {"/tmp/  spazi.pdf  ", "spazi.pdf"},
      {std::string("/tmp/riga\n\x01\0due.pdf", 19), "riga___due.pdf"},  // control characters
      {"/tmp/" + longName, longName.substr(0, 250)},
      {"/tmp/" + std::string(249, 'b') + " .pdf", std::string(249, 'b')},  // cut, then trimmed
      {"/tmp/", ""},
      {"", ""},
      {"/tmp/..", ""},
      {"/tmp/.", ""},
      {"   ", ""},
  };
  // Each chosen path is printed when its case fails.
  for (const auto& c : cases) EXPECT_EQ(storableAttachmentName(c.chosen), c.stored) << c.chosen;
}

// Only the last component of a stored name is kept, so "../../etc/passwd" lands in the folder as
// passwd. Names that leave nothing, that end in a separator or that hold a NUL give an empty path.
TEST(AttachmentName, AStoredNameNeverLeadsOutOfTheAttachmentFolder) {
  const std::string folder = "/opt/carvetra/Documenti_Allegati/";
  const struct {
    std::string_view stored;
    std::string path;
  } cases[] = {
      {"foto 1.jpg", folder + "foto 1.jpg"},
      {"  foto.jpg ", folder + "foto.jpg"},
      {"../../etc/passwd", folder + "passwd"},
      {"..\\..\\Windows\\win.ini", folder + "win.ini"},
      {"..", ""},
      {".", ""},
      {"", ""},
      {"cartella/", ""},
      {std::string_view("a\0b", 3), ""},
  };
  // The base ends in '/', and the folder name is appended to it.
  for (const auto& c : cases) EXPECT_EQ(attachmentPath("/opt/carvetra/", c.stored), c.path) << c.stored;
  // The folder path carries no trailing slash.
  EXPECT_EQ(attachmentFolder("/opt/carvetra/"), "/opt/carvetra/Documenti_Allegati");
}

}  // namespace
}  // namespace carvetra
