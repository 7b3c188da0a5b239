/*
 * Tests certificate numbering. proposeCertificateNumber returns start plus the number of cards,
 * adding "/year" when the year is shown, and gives none without a start or when the sum overflows.
 * nextFreeCertificateNumber walks on from that sum past the numbers already held, comparing each
 * trimmed number exactly. uniqueCertificateNumber builds the check that saveCard applies: it
 * refuses a number another certificate holds and fills the caller's proposal string. The
 * workstation tests run separate processes on one archive, and the outcomes show that only one of
 * them can take any given number.
 */
#include "core/editors/certificate_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "support/cards.h"
#include "support/temp_dir.h"
#include "support/workstation.h"

namespace carvetra {
namespace {

using test::TempDir;
using test::Workstation;

// 99999 + 1 gives "100000", with no width cap. 1 + INT64_MAX cannot be added, so no number is
// proposed.
TEST(CertificateNumbers, NewProposesTheStartPlusTheCount) {
  struct Case {
    Numbering numbering;
    std::int64_t count;
    const char* expected;  // nullptr: no number
  } cases[] = {
      {{1, false}, 0, "1"},
      {{100, false}, 5, "105"},
      {{100, true}, 5, "105/2021"},
      {{99999, false}, 1, "100000"},
      {{std::nullopt, false}, 0, nullptr},
      {{1, false}, INT64_MAX, nullptr},  // a sum that does not fit
  };
  for (const auto& c : cases) {
    const auto n = proposeCertificateNumber(c.numbering, c.count, 2021);
    if (c.expected) {
      EXPECT_EQ(n, std::string(c.expected)) << c.count;
    } else {
      EXPECT_EQ(n, std::nullopt) << c.count;
    }
  }
}

TEST(CertificateNumbers, TheNextFreeNumberSkipsTheNumbersHeld) {
  // 1 + 3 = 4 is held and so is 5, so the answer is 6.
  EXPECT_EQ(nextFreeCertificateNumber({1, false}, 3, 2021, {"1", "2", "4", "5", "7"}), "6");
  // 1 + 1 = 2 gives "2/2024", which is held. The plain "3" is not "3/2024", so "3/2024" is free.
  EXPECT_EQ(nextFreeCertificateNumber({1, true}, 1, 2024, {"2/2024", "3"}), "3/2024");
  // 10 + 0 = 10 is not held. The held numbers around it do not matter.
  EXPECT_EQ(nextFreeCertificateNumber({10, false}, 0, 2024, {"9", "11"}), "10");
}

// Builds a certificate card with the given number and plate, not cancelled.
Record certificate(const char* number, const char* plate = "AA111AA") {
  return test::card(certificatoLayout(), {{"NumCert", number}, {"Targa", plate}, {"Cancellato", "No"}});
}

std::vector<std::string> numbersIn(const std::string& path) {
  std::vector<std::string> numbers;
  // Collects slot 0 of every record in archive order; these tests read the numbers from that slot.
  scanArchive(path, 3736, [&](const std::uint8_t* rec, std::int64_t) {
    numbers.emplace_back(slotBytes(certificatoLayout(), rec, 0));
    return true;
  });
  return numbers;
}

class UniqueNumbers : public ::testing::Test {
 protected:
  // Three certificates, one with blanks around its number as another program might
  // have stored it.
  void SetUp() override {
    Record padded = certificate("");
    // The raw slot keeps the blanks that a normal text set would trim.
    test::setRawSlot(padded, "NumCert", " 2 ");
    // The archive order is 1, " 2 ", 4, so index 1 is the padded card.
    test::writeArchive(path, {certificate("1"), padded, certificate("4")});
    // Start 1, no year: the proposal for a fourth card is 1 + 3 = 4.
    test::writeBytes(settings, "[Numerazione Certificati]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n");
  }
  SaveOutcome save(const Record& card, std::optional<std::int64_t> index) {
    // Cleared first, so a save that is not refused shows an empty proposal.
    proposal.clear();
    return saveCard(path, card, index, nullptr, uniqueCertificateNumber(card, index, settings, 2024, proposal));
  }
  TempDir dir;
  const std::string path = dir.file("2024.pra");
  const std::string settings = dir.file("Carvetra.ini");
  std::string proposal;
};

TEST_F(UniqueNumbers, ANumberAnotherCertificateHoldsIsRefusedWithTheNextFreeOne) {
  struct Case {
    const char* number;
    std::optional<std::int64_t> index;
    SaveOutcome::Kind kind;
    const char* proposal;
  } cases[] = {
      {"2", std::nullopt, SaveOutcome::Refused, "5"},    // 1 + 3 cards is 4, held: 5
      {"4", 1, SaveOutcome::Refused, "5"},               // an update is checked too
      {"2", 1, SaveOutcome::Saved, ""},                  // its own card aside
      {"2/2024", std::nullopt, SaveOutcome::Saved, ""},  // trimmed and exact
  };
  for (const auto& c : cases) {
    EXPECT_EQ(save(certificate(c.number), c.index).kind, c.kind) << c.number;
    EXPECT_EQ(proposal, c.proposal) << c.number;
  }
  // Refused saves wrote nothing. The update rewrote index 1 as "2", and "2/2024" was appended.
  EXPECT_EQ(numbersIn(path), (std::vector<std::string>{"1", "2", "4", "2/2024"}));
}

TEST_F(UniqueNumbers, TheProposalFollowsTheNumberingAndItsYear) {
  // Start 3 with the year: 3 + 3 = 6 is free, so the proposal is "6/2024".
  test::writeBytes(settings, "[Numerazione Certificati]\r\nInizio=3\r\nIndicazione Anno Solare=S\xEC\r\n");
  EXPECT_EQ(save(certificate("4"), std::nullopt).kind, SaveOutcome::Refused);
  EXPECT_EQ(proposal, "6/2024");
  // A start New could not use leaves no proposal.
  test::writeBytes(settings, "[Numerazione Certificati]\r\nInizio=0\r\n");
  // The number is still refused, but start 0 gives no proposal.
  EXPECT_EQ(save(certificate("4"), std::nullopt).kind, SaveOutcome::Refused);
  EXPECT_EQ(proposal, "");
  // No refused save added a card.
  EXPECT_EQ(countCards(path, 3736), 3);
}

TEST_F(UniqueNumbers, WorkstationsSavingTheSameNumberAtOnceStoreItOnce) {
  std::vector<std::unique_ptr<Workstation>> others;
  for (int w = 0; w < 6; ++w)
    others.push_back(std::make_unique<Workstation>([&] {
      std::string proposal;
      const Record card = certificate("7");
      // Each process saves "7" as a new card against the same archive.
      const auto outcome = saveCard(path, card, std::nullopt, nullptr,
                                    uniqueCertificateNumber(card, std::nullopt, settings, 2024, proposal));
      if (outcome.kind == SaveOutcome::Saved) return 0;
      return outcome.kind == SaveOutcome::Refused && !proposal.empty() ? 10 : 1;
    }));
  std::multiset<int> codes;
  for (auto& w : others) codes.insert(w->wait());
  // Exactly one process saves "7"; the other five are refused with a proposal.
  EXPECT_EQ(codes.count(0), 1u);
  EXPECT_EQ(codes.count(10), 5u);
  const auto numbers = numbersIn(path);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "7"), 1);
}

TEST_F(UniqueNumbers, WorkstationsTakingTheProposedNumberNeverShareOne) {
  // Each workstation saves ten certificates, taking the number the warning proposes
  // whenever its own is held: no number may end up twice.
  std::vector<std::unique_ptr<Workstation>> others;
  for (int w = 0; w < 4; ++w)
    others.push_back(std::make_unique<Workstation>([&] {
      // Each of the four processes saves ten certificates, starting from the number New would
      // propose.
      for (int i = 0; i < 10; ++i) {
        // value() needs a proposal; start 1 with no year always gives one here.
        std::string number = proposeCertificateNumber(readNumbering(settings), countCards(path, 3736), 2024).value();
        for (;;) {
          std::string proposal;
          const Record card = certificate(number.c_str());
          const auto outcome = saveCard(path, card, std::nullopt, nullptr,
                                        uniqueCertificateNumber(card, std::nullopt, settings, 2024, proposal));
          if (outcome.kind == SaveOutcome::Saved) break;
          if (outcome.kind != SaveOutcome::Refused) return 1;
          // Retries with the proposal until the save succeeds.
          number = proposal;
        }
      }
      return 0;
    }));
  for (auto& w : others) EXPECT_EQ(w->wait(), 0);
  const auto numbers = numbersIn(path);
  // 3 cards at the start plus 4 × 10 saved makes 43, all distinct.
  EXPECT_EQ(numbers.size(), 43u);
  EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), numbers.size());
}

}  // namespace
}  // namespace carvetra
