#include "core/search/match.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace carvetra {
namespace {

using test::card;

struct MatchCase {
  FieldName field;
  const char* filter;  // as typed, UTF-8
  const char* stored;  // UTF-8
  bool listed;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.field.view() << " '" << c.filter << "' in '" << c.stored << "'";
}

class OneFilter : public ::testing::TestWithParam<MatchCase> {};

TEST_P(OneFilter, ListsTheCardWhenTheFilterOccursInItsField) {
  const MatchCase& c = GetParam();
  const Record r = card(delegaLayout(), {{c.field, c.stored}});
  CardFilter filter(delegaLayout());
  filter.add(c.field, c.filter);
  EXPECT_EQ(filter.accepts(r.data()), c.listed) << c.field.view() << " '" << c.filter << "' in '" << c.stored << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Rule, OneFilter,
    ::testing::Values(
        // dates are text, matched by substring
        MatchCase{"Data", "2021", "15/03/2021", true}, MatchCase{"Data", "2021", "15/03/2022", false},
        MatchCase{"Data", "/03/", "01/03/2019", true}, MatchCase{"Data", "/03/", "03/04/2019", false},
        // ASCII letters fold, accented ones keep their case
        MatchCase{"Proprietario", "ROSSI", "Rossi Mario", true}, MatchCase{"Proprietario", "ROSSI", "rossi", true},
        MatchCase{"Proprietario", "rossi", "ROSSI MARIO", true},
        MatchCase{"Proprietario", "\xC3\x88", "Nicol\xC3\xA8", false},      // È vs è
        MatchCase{"Proprietario", "\xC3\xA8", "Nicol\xC3\xA8", true},       // è vs è
        MatchCase{"Proprietario", "NICOL\xC3\x88", "Nicol\xC3\x88", true},  // È vs È, ASCII folded
        // the filter is not trimmed: a trailing blank is required
        MatchCase{"Proprietario", "rossi ", "Rossi Mario", true},
        MatchCase{"Proprietario", "rossi ", "Mario Rossi", false},
        MatchCase{"Proprietario", " rossi", "Mario Rossi", true},
        // a filter longer than the field, and an empty field
        MatchCase{"Targa", "AB123CDE", "AB123CD", false}, MatchCase{"Targa", "AB", "", false},
        // a filter of blanks only is left out, so with no other filter every card is listed
        MatchCase{"Targa", "   ", "", true}, MatchCase{"Targa", "\t ", "AB123CD", true},
        // a character the archives cannot hold matches no card, not even the "?" that
        // was stored for it; a typed "?" is a question mark like any other
        MatchCase{"Proprietario", "\xE6\x9D\x8E", "\xE6\x9D\x8E", false},  // 李, stored as "?"
        MatchCase{"Proprietario", "Ro\xE6\x9D\x8E", "Rossi", false},
        MatchCase{"Proprietario", "?", "\xE6\x9D\x8E", true}));

TEST(CardFilter, AFilterNoCardCanMatchStillCountsAndListsNothing) {
  CardFilter filter(veicoloLayout());
  filter.add("Marca", "Fiat");
  filter.add("Proprietario", "\xD0\x9E\xD0\xBB\xD0\xB5\xD0\xB3");  // Олег
  filter.add("Luogo", "Roma");                                     // a field vehicle cards do not have
  EXPECT_EQ(filter.required(), 3);
  const Record fiat = card(veicoloLayout(), {{"Marca", "Fiat"}, {"Proprietario", "????"}});
  EXPECT_FALSE(filter.accepts(fiat.data()));
}

TEST(CardFilter, CountsOnlyTheFiltersThatAreNotBlank) {
  CardFilter filter(veicoloLayout());
  filter.add("Marca", "Fiat");
  filter.add("Modello", "   ");
  filter.add("Targa", "");
  filter.add("Note", " x ");
  EXPECT_EQ(filter.required(), 2);
}

TEST(CardFilter, EveryCountedFilterMustMatch) {
  const Record fiatPanda = card(veicoloLayout(), {{"Marca", "Fiat"}, {"Modello", "Panda"}});
  const Record fiatUno = card(veicoloLayout(), {{"Marca", "Fiat"}, {"Modello", "Uno"}});
  CardFilter filter(veicoloLayout());
  filter.add("Marca", "fiat");
  filter.add("Modello", "pan");
  EXPECT_TRUE(filter.accepts(fiatPanda.data()));
  EXPECT_FALSE(filter.accepts(fiatUno.data()));
}

TEST(CardFilter, ABlankFilterDoesNotStandInForAFailedOne) {
  // "Fiat" fails on a Lancia; the blank typed in Modello must not make up for it by
  // matching the blank inside "Y 10".
  const Record lancia = card(veicoloLayout(), {{"Marca", "Lancia"}, {"Modello", "Y 10"}});
  CardFilter filter(veicoloLayout());
  filter.add("Marca", "Fiat");
  filter.add("Modello", " ");
  EXPECT_FALSE(filter.accepts(lancia.data()));
}

TEST(CardFilter, WithNoFilterEveryCardIsListed) {
  const CardFilter filter(certificatoLayout());
  const Record empty(certificatoLayout());
  EXPECT_EQ(filter.required(), 0);
  EXPECT_TRUE(filter.accepts(empty.data()));
}

TEST(CardFilter, MatchesTheStoredBytesOfAFieldWrittenUntrimmed) {
  Record r(veicoloLayout());
  test::setRawSlot(r, "Note", "  da rivedere  ");
  CardFilter filter(veicoloLayout());
  filter.add("Note", "rivedere ");
  EXPECT_TRUE(filter.accepts(r.data()));
}

struct FindCase {
  const char* key;
  std::size_t selected;
  bool sameKey;
  std::optional<std::size_t> found;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  *os << "'" << c.key << "' from " << c.selected << (c.sameKey ? " again" : " new");
}

class FindNext : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindNext, MovesToTheNextLineHoldingTheKey) {
  const std::vector<std::string> lines = {"Rossi Mario  Tel. 333", "Bianchi Anna", "ROSSI LUCA", "Verdi"};
  const FindCase& c = GetParam();
  EXPECT_EQ(findNextLine(lines, c.key, c.selected, c.sameKey), c.found) << c.key;
}

INSTANTIATE_TEST_SUITE_P(Trova, FindNext,
                         ::testing::Values(FindCase{"rossi", 3, false, 0},  // a new key starts from the top
                                           FindCase{"rossi", 0, true, 2},   // the same key moves on
                                           FindCase{"rossi", 2, true, 0},   // round the end of the list
                                           FindCase{"verdi", 3, true, 3},   // the selected line is tested last
                                           FindCase{"verdi", 0, false, 3}, FindCase{"neri", 1, false, std::nullopt},
                                           FindCase{"", 0, false, std::nullopt},  // an empty key never matches
                                           FindCase{"tel. 333", 1, false, 0}));

TEST(FindNext, AnEmptyListHasNoLineToMoveTo) { EXPECT_EQ(findNextLine({}, "rossi", 0, false), std::nullopt); }

}  // namespace
}  // namespace carvetra
