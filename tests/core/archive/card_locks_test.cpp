// Two workstations on one archive: a card is never read half updated, an append never
// lands on another's card, and an update at the end of the file is an append.
#include <gtest/gtest.h>

#include "core/archive/archive_file.h"
#include "support/cards.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using test::TempDir;
using test::Workstation;

// A card whose every text field repeats one letter: a card read half from one version
// and half from another shows two letters.
Record uniform(char letter) {
  Record r(veicoloLayout());
  for (int f = 0; f < r.layout().fieldCount(); ++f)
    r.setText(f, std::string(static_cast<std::size_t>(r.layout().field(f).capacity), letter));
  return r;
}

char letterOf(const Record& r) {
  char seen = 0;
  for (int f = 0; f < r.layout().fieldCount(); ++f)
    for (char c : r.raw(f)) {
      if (seen && c != seen) return '?';
      seen = c;
    }
  return seen;
}

class CardLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Card 1 straddles a page boundary of the file, where a read and a write overlap in
    // two pieces.
    test::writeArchive(path, {uniform('a'), uniform('a'), uniform('a')});
  }
  TempDir dir;
  const std::string path = dir.file("Veicoli.pro");
};

TEST_F(CardLocks, AReadWaitsForAnUpdateOfItsCardAndNothingElse) {
  ArchiveFile updating;
  ASSERT_TRUE(updating.open(path, 3378));
  ASSERT_TRUE(updating.lockCard(1, LockKind::Exclusive));

  Workstation reader([&] {
    Record r(veicoloLayout());
    return readCard(path, 1, r) && letterOf(r) == 'b' ? 0 : 1;
  });
  Workstation otherCard([&] {
    Record r(veicoloLayout());
    return readCard(path, 2, r) && letterOf(r) == 'a' ? 0 : 1;
  });
  EXPECT_EQ(otherCard.wait(), 0);
  EXPECT_TRUE(reader.stillWaiting());
  ASSERT_TRUE(updating.seek(1));
  ASSERT_TRUE(updating.write(uniform('b').data()));
  // Released by hand: the children share this open file, so closing it here would not.
  ASSERT_TRUE(updating.unlockCard(1));
  EXPECT_EQ(reader.wait(), 0);
}

TEST_F(CardLocks, AnUpdateWaitsForAReadOfItsCard) {
  ArchiveFile reading;
  ASSERT_TRUE(reading.open(path, 3378));
  ASSERT_TRUE(reading.lockCard(1, LockKind::Shared));

  Workstation updater([&] { return updateCard(path, 1, uniform('c')) ? 0 : 1; });
  EXPECT_TRUE(updater.stillWaiting());
  Record r(veicoloLayout());
  ASSERT_TRUE(reading.seek(1));
  ASSERT_TRUE(reading.read(r.data()));
  EXPECT_EQ(letterOf(r), 'a');
  ASSERT_TRUE(reading.unlockCard(1));
  EXPECT_EQ(updater.wait(), 0);
  ASSERT_TRUE(readCard(path, 1, r));
  EXPECT_EQ(letterOf(r), 'c');
}

TEST_F(CardLocks, TheAppendLockHoldsAppendsAndUpdatesAtTheEndButNoReadOrUpdate) {
  ArchiveFile backup;
  ASSERT_TRUE(backup.open(path, 3378));
  ASSERT_TRUE(backup.lockAppends());

  Workstation appender([&] { return appendCard(path, uniform('d')) >= 3 ? 0 : 1; });
  Workstation atTheEnd([&] { return updateCard(path, 3, uniform('e')) ? 0 : 1; });
  Workstation others([&] {
    Record r(veicoloLayout());
    return readCard(path, 0, r) && updateCard(path, 2, uniform('f')) ? 0 : 1;
  });
  EXPECT_EQ(others.wait(), 0);
  EXPECT_TRUE(appender.stillWaiting());
  EXPECT_TRUE(atTheEnd.stillWaiting());
  EXPECT_EQ(countCards(path, 3378), 3);
  ASSERT_TRUE(backup.unlockAppends());
  EXPECT_EQ(appender.wait(), 0);
  EXPECT_EQ(atTheEnd.wait(), 0);

  // Whichever came second went after the other card instead of writing over it.
  std::string letters;
  ASSERT_TRUE(scanArchive(path, 3378, [&](const std::uint8_t* rec, std::int64_t) {
    Record r(veicoloLayout());
    std::copy(rec, rec + 3378, r.data());
    letters += letterOf(r);
    return true;
  }));
  EXPECT_TRUE(letters == "aafde" || letters == "aafed") << letters;
}

TEST_F(CardLocks, AnUpdateAtTheCountAppendsAndPastItFails) {
  Record r(veicoloLayout());
  std::string error;
  EXPECT_TRUE(updateCard(path, 3, uniform('g')));
  EXPECT_EQ(countCards(path, 3378), 4);
  ASSERT_TRUE(readCard(path, 3, r));
  EXPECT_EQ(letterOf(r), 'g');
  EXPECT_FALSE(updateCard(path, 5, uniform('h'), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(countCards(path, 3378), 4);
}

}  // namespace
}  // namespace carvetra
