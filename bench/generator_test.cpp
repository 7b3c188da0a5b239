// The generator gives the same archive for the same seed, whatever its size, and the
// archive holds what the benchmarks count on finding in it.
#include "generator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/archive/archive_file.h"

namespace carvetra::bench {
namespace {

// Each test gets a fresh folder, which TearDown removes.
class GeneratedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX inside the buffer, so it needs a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "carvetra-generator-XXXXXX").string();
    folder_ = ::mkdtemp(tmpl.data());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  static std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(GeneratedFile, TheSameSeedGivesTheSameCardsInFileOrderAcrossWriteBlocks) {
  // 1,300 vehicle cards take more than one block of 4 MiB.
  const int cards = 1300;
  ASSERT_TRUE(writeArchive(file("a.pro"), Archive::Veicoli, cards, 7));
  ASSERT_TRUE(writeArchive(file("b.pro"), Archive::Veicoli, cards, 7));
  ASSERT_TRUE(writeArchive(file("c.pro"), Archive::Veicoli, cards, 8));
  const std::string a = bytesOf(file("a.pro"));
  // The exact size shows that records are written back to back, with no padding or duplication at
  // block boundaries.
  ASSERT_EQ(a.size(), static_cast<std::size_t>(cards) * veicoloLayout().size());
  EXPECT_TRUE(a == bytesOf(file("b.pro")));
  EXPECT_FALSE(a == bytesOf(file("c.pro")));
  // Each stored record is compared with generateCard at its index, so a card shifted or dropped at
  // a block boundary would be counted.
  std::int64_t mismatched = 0;
  scanArchive(file("a.pro"), veicoloLayout().size(), [&](const std::uint8_t* record, std::int64_t index) {
    const Record expected = generateCard(Archive::Veicoli, 7, index);
    if (!std::equal(record, record + veicoloLayout().size(), expected.data())) ++mismatched;
    return true;
  });
  EXPECT_EQ(mismatched, 0);
}

TEST_F(GeneratedFile, ADataFolderHoldsTheThreeArchivesWithRealisticShares) {
  const int cards = 2000;
  ASSERT_TRUE(writeDataFolder(file("dati"), cards));
  struct Share {
    Archive archive;
    FieldName flag;
    int lowest, highest;  // percent of cards ticked
  };
  // The bands surround the 15, 70 and 60 percent that generateCard draws for these flags.
  for (const Share& s : {Share{Archive::Veicoli, "Ricontatta", 10, 20}, Share{Archive::Deleghe, "Firmata", 65, 75},
                         Share{Archive::Certificati, "Cancellato", 55, 65}}) {
    const RecordLayout& layout = layoutOf(s.archive);
    const std::string path = file("dati/" + fileNameOf(s.archive));
    ASSERT_EQ(countCards(path, layout.size()), cards) << path;
    int ticked = 0, attached = 0, blank = 0;
    scanArchive(path, layout.size(), [&](const std::uint8_t* record, std::int64_t) {
      // Compares the raw slot bytes with the ticked value as stored, with no text conversion.
      ticked += slotBytes(layout, record, layout.indexOf(s.flag)) == "S\xEC";
      attached += !slotBytes(layout, record, layout.indexOf("File01")).empty();
      // Every card must have a plate and an owner.
      blank += slotBytes(layout, record, layout.indexOf("Targa")).empty() ||
               slotBytes(layout, record, layout.indexOf("Proprietario")).empty();
      return true;
    });
    // Both sides are multiplied to stay in integers: with 2000 cards, 10 to 20 percent means 200
    // to 400 ticked cards.
    EXPECT_GE(ticked * 100, s.lowest * cards) << path;
    EXPECT_LE(ticked * 100, s.highest * cards) << path;
    EXPECT_GT(attached, 0) << path;
    EXPECT_EQ(blank, 0) << path;
  }
}

}  // namespace
}  // namespace carvetra::bench
