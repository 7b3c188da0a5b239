// The files the windows write besides the archives and the settings: the spreadsheet
// export and the attachment copies, on a full disk and where they may not be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/io/whole_file.h"
#include "core/search/export_document.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace carvetra {
namespace {

using test::readBytes;
using test::TempDir;
using test::withFileSizeLimit;
using test::writeBytes;

// Sorted, so the comparison does not depend on directory order.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Enough vehicles for the rows to take more than one of the blocks the export writes.
ExportTable manyVehicles() {
  ExportTable table(expVeicoli());
  Record r(veicoloLayout());
  r.setText("Marca", "Fiat");
  r.setText("Proprietario", "Niccol\xC3\xB2 Rossi");
  r.setText("Note", std::string(200, 'n'));
  // Four thousand rows, each with a 200-character note; only the plate changes, AB0 to AB3999.
  for (int i = 0; i < 4000; ++i) {
    r.setText("Targa", "AB" + std::to_string(i));
    // The same record is reused, with only its plate rewritten each time.
    table.addCard(r.data());
  }
  return table;
}

// Builds the bytes a complete export must equal; the final check of the next test compares
// writeExport's file with them.
std::string documentOf(const ExportTable& table) {
  std::string out = exportHead(table.kind());
  for (std::size_t row = 0; row < table.rowCount(); ++row) appendExportRow(out, table, row);
  out += exportTail();
  return out;
}

TEST(FullDisk, AnExportCutShortIsAFailureAndKeepsTheEarlierSheetWhole) {
  const ExportTable table = manyVehicles();
  const std::string document = documentOf(table);
  const std::size_t head = exportHead(table.kind()).size();
  // More than 2 MiB of rows after the head, so the case at head + 1.5 MiB falls past the first
  // block.
  ASSERT_GT(document.size(), head + (2u << 20));
  const struct {
    const char* where;
    std::size_t room;
  } cases[] = {
      {"no room at all", 0},
      {"inside the head", head / 2},
      {"inside the first block of rows", head + 1000},
      {"inside a later block of rows", head + (3u << 20) / 2},
      {"inside the closing tags", document.size() - 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TempDir dir;
    const std::string path = dir.file("Veicoli_e_Proprietari.xls");
    writeBytes(path, "earlier export");
    // The lambda returns 1 on success; each limited case must fail, with 0.
    EXPECT_EQ(withFileSizeLimit(c.room, [&] { return writeExport(path, table) ? 1 : 0; }), 0);
    EXPECT_EQ(readBytes(path), "earlier export");
    // The failed export leaves no temporary file beside the earlier one.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Veicoli_e_Proprietari.xls"});
  }

  TempDir dir;
  const std::string path = dir.file("Veicoli_e_Proprietari.xls");
  // A limit of exactly the document size is enough.
  EXPECT_EQ(withFileSizeLimit(document.size(), [&] { return writeExport(path, table) ? 1 : 0; }), 1);
  EXPECT_TRUE(readBytes(path) == document);
}

TEST(FullDisk, AnAttachmentCopyCutShortLeavesTheEarlierFileWhole) {
  std::string scan(300 * 1024, '\0');
  // Varying byte values, so a shortened or shifted copy cannot match.
  for (std::size_t i = 0; i < scan.size(); ++i) scan[i] = static_cast<char>(i * 7 % 251);
  const struct {
    const char* where;
    rlim_t room;
    bool copied;
  } cases[] = {
      {"no room at all", 0, false},
      {"room for a few bytes", 1000, false},
      {"room for all but the last byte", scan.size() - 1, false},
      {"room for the whole file", scan.size(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TempDir source;
    TempDir folder;
    writeBytes(source.file("verbale.pdf"), scan);
    writeBytes(folder.file("verbale.pdf"), "old scan");
    const int code = withFileSizeLimit(
        c.room, [&] { return io::copyFileAtomically(source.file("verbale.pdf"), folder.file("verbale.pdf")) ? 1 : 0; });
    EXPECT_EQ(code, c.copied ? 1 : 0);
    // Either the whole new scan is there or the old bytes untouched; nothing in between.
    EXPECT_TRUE(readBytes(folder.file("verbale.pdf")) == (c.copied ? scan : "old scan"));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"verbale.pdf"});
  }
}

// Each case checks that copyFileAtomically returns true exactly when the error text stays empty.
TEST(AttachmentCopy, AFailedCopyLeavesTheFolderAsItWas) {
  const struct {
    const char* name;
    bool sourceExists;
    bool readOnlyFolder;
    bool readOnlyTarget;
    bool copied;
  } cases[] = {
      {"a writable folder", true, false, false, true},
      {"a missing source", false, false, false, false},
      {"a folder without write permission", true, true, false, false},
      // The copy takes the name by a rename in the folder: an earlier file's own
      // permission does not decide.
      {"an earlier file without write permission", true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir source;
    TempDir folder;
    if (c.sourceExists) writeBytes(source.file("verbale.pdf"), "new scan");
    writeBytes(folder.file("verbale.pdf"), "old scan");
    if (c.readOnlyTarget) test::makeReadOnly(folder.file("verbale.pdf"));
    // The folder is made read-only only after the earlier file has been written into it.
    if (c.readOnlyFolder) test::makeReadOnly(folder.path());

    std::string error;
    EXPECT_EQ(io::copyFileAtomically(source.file("verbale.pdf"), folder.file("verbale.pdf"), &error), c.copied);
    EXPECT_EQ(error.empty(), c.copied) << error;
    EXPECT_EQ(readBytes(folder.file("verbale.pdf")), c.copied ? "new scan" : "old scan");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"verbale.pdf"});
  }
}

}  // namespace
}  // namespace carvetra
