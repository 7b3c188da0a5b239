// Saving over another workstation's save: the change is found before anything is
// written, and a check runs with the archive as it is under the append lock.
#include "core/archive/card_save.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/cards.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using test::TempDir;
using test::Workstation;

// The delegate can differ while the plate stays the same, so another workstation can change a card
// without changing its plate.
Record delegation(const char* plate, const char* delegate = "Verdi Luca") {
  return test::card(delegaLayout(), {{"Targa", plate}, {"Consegnatario", delegate}, {"Firmata", "No"}});
}

// A failed read yields a marker that matches no plate, so it shows up as a mismatch in the
// comparison.
std::string plateAt(const std::string& path, std::int64_t index) {
  Record r(delegaLayout());
  return readCard(path, index, r) ? r.text("Targa") : "(unreadable)";
}

class CardSaveTest : public ::testing::Test {
 protected:
  // Each test starts with AA111AA at index 0 and BB222BB at index 1.
  void SetUp() override { test::writeArchive(path, {delegation("AA111AA"), delegation("BB222BB")}); }
  TempDir dir;
  const std::string path = dir.file("Deleghe.pro");
};

TEST_F(CardSaveTest, AnUpdateOfAnUnchangedCardIsWritten) {
  Record loaded(delegaLayout());
  ASSERT_TRUE(readCard(path, 1, loaded));
  // The loaded copy matches the stored card, so the save writes at index 1 and reports that index.
  const SaveOutcome outcome = saveCard(path, delegation("CC333CC"), 1, &loaded);
  EXPECT_EQ(outcome.kind, SaveOutcome::Saved);
  EXPECT_EQ(outcome.index, 1);
  EXPECT_EQ(plateAt(path, 1), "CC333CC");
}

TEST_F(CardSaveTest, AnUpdateOfACardAnotherWorkstationChangedWritesNothing) {
  Record loaded(delegaLayout());
  ASSERT_TRUE(readCard(path, 1, loaded));
  // A separate process rewrites card 1 with another delegate after it was loaded, so the stored
  // card no longer matches the loaded one.
  Workstation other([&] { return updateCard(path, 1, delegation("BB222BB", "Neri Paolo")) ? 0 : 1; });
  ASSERT_EQ(other.wait(), 0);
  const std::string before = test::readBytes(path);

  EXPECT_EQ(saveCard(path, delegation("CC333CC"), 1, &loaded).kind, SaveOutcome::Changed);
  // The Changed outcome is reached before any write: the file is byte for byte as it was.
  EXPECT_EQ(test::readBytes(path), before);
  // Overwriting on purpose: no card to compare with.
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), 1, nullptr).kind, SaveOutcome::Saved);
  EXPECT_EQ(plateAt(path, 1), "CC333CC");
}

TEST_F(CardSaveTest, OnlyTheTextOfTheFieldsIsCompared) {
  // Stored by another program with leftovers after the text of a slot: the same card.
  Record stored = delegation("BB222BB");
  // Offset 10 in the Targa slot lies past the seven characters of BB222BB, so only the leftovers
  // differ and the comparison still finds the same card.
  stored.data()[delegaLayout().offset(delegaLayout().indexOf("Targa")) + 10] = 'x';
  test::writeArchive(path, {delegation("AA111AA"), stored});
  const Record loaded = delegation("BB222BB");
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), 1, &loaded).kind, SaveOutcome::Saved);
  EXPECT_TRUE(sameCard(delegation("X"), delegation("X")));
  EXPECT_FALSE(sameCard(delegation("X"), delegation("Y")));
}

TEST_F(CardSaveTest, NewCardsAndCardsCutOffTheFileAreAppended) {
  // No index means an append: with two cards stored, it lands at index 2.
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), std::nullopt).index, 2);
  // Shown at position 4, but the file has only three cards: it becomes card 4 anew.
  const Record loaded = delegation("DD444DD");
  EXPECT_EQ(saveCard(path, delegation("DD444DD"), 3, &loaded).index, 3);
  EXPECT_EQ(plateAt(path, 3), "DD444DD");
  std::string error;
  // After the two appends the count is 4, so index 9 lies past the end: the save fails with a
  // message and adds no card.
  EXPECT_EQ(saveCard(path, delegation("EE555EE"), 9, nullptr, {}, &error).kind, SaveOutcome::Failed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(countCards(path, 3733), 4);
}

TEST_F(CardSaveTest, TheCheckSeesEveryCardAndCanRefuseOrFail) {
  std::int64_t seen = -1;
  // The check receives the card count as seen under the lock, and a refusal writes nothing.
  const SaveCheck refuse = [&](ArchiveFile&, std::int64_t count) {
    seen = count;
    return CheckVerdict::Refuse;
  };
  const std::string before = test::readBytes(path);
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), std::nullopt, nullptr, refuse).kind, SaveOutcome::Refused);
  EXPECT_EQ(seen, 2);
  // The check also runs for an update, not only for an append.
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), 0, nullptr, refuse).kind, SaveOutcome::Refused);
  std::string error;
  const SaveCheck fail = [](ArchiveFile& file, std::int64_t) {
    // Seeking to card 99 fails, the check reports Fail, and the save fails carrying the seek's
    // error text.
    return file.seek(99) ? CheckVerdict::Pass : CheckVerdict::Fail;
  };
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), std::nullopt, nullptr, fail, &error).kind, SaveOutcome::Failed);
  EXPECT_NE(error.find("seek"), std::string::npos) << error;
  EXPECT_EQ(test::readBytes(path), before);
}

TEST_F(CardSaveTest, AnotherWorkstationsSaveWaitsWhileTheCheckRuns) {
  // The check runs under the append lock: an append from elsewhere cannot slip in.
  std::optional<Workstation> other;
  bool waited = false;
  const SaveCheck check = [&](ArchiveFile&, std::int64_t count) {
    // The other process starts from inside the check, while saveCard holds the append lock, so its
    // append must wait.
    other.emplace([&] { return appendCard(path, delegation("ZZ999ZZ")) == 3 ? 0 : 1; });
    waited = other->stillWaiting();
    return count == 2 ? CheckVerdict::Pass : CheckVerdict::Refuse;
  };
  // This save appends at index 2. Once the lock is released, the other process's append gets index
  // 3.
  EXPECT_EQ(saveCard(path, delegation("CC333CC"), std::nullopt, nullptr, check).index, 2);
  EXPECT_TRUE(waited);
  EXPECT_EQ(other->wait(), 0);
  EXPECT_EQ(plateAt(path, 3), "ZZ999ZZ");
}

}  // namespace
}  // namespace carvetra
