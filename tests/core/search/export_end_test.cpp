// The session ends (SIGTERM, SIGHUP) while a large export is being written: the export
// stops at its next block, and neither its temporary file nor half a spreadsheet stays.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "core/io/end_signals.h"
#include "core/search/export_document.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

TEST(ExportEnd, TheEndOfTheSessionStopsAnExportAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  const std::string path = dir.file("Veicoli_e_Proprietari.xls");
  test::writeBytes(path, "earlier export");
  for (const int signal : {SIGTERM, SIGHUP}) {
    test::Workstation ending([&] {
      if (io::catchEndSignals() < 0) return 1;
      // About 50 MB of rows, as many as a large archive gives.
      ExportTable table(expVeicoli());
      Record r(veicoloLayout());
      for (const ExportColumn& c : expVeicoli().columns) r.setText(c.field, std::string(60, 'x'));
      for (int i = 0; i < 30000; ++i) table.addCard(r.data());
      ::kill(::getpid(), signal);
      if (!io::endRequested()) return 2;
      std::string error;
      return writeExport(path, table, &error) ? 3 : 0;
    });
    EXPECT_EQ(ending.wait(), 0) << signal;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Veicoli_e_Proprietari.xls"}) << signal;
    EXPECT_EQ(test::readBytes(path), "earlier export");
  }
}

}  // namespace
}  // namespace carvetra
