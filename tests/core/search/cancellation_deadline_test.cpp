#include "core/search/cancellation_deadline.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace carvetra {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

TEST(CancellationDeadline, OnlyARealDayWrittenDdMmYyyyIsADate) {
  const struct {
    std::string_view text;
    std::optional<year_month_day> date;
  } cases[] = {
      {"05/03/2024", year_month_day{year{2024}, month{3}, day{5}}},
      {"29/02/2024", year_month_day{year{2024}, month{2}, day{29}}},
      {"31/12/0999", year_month_day{year{999}, month{12}, day{31}}},
      {"29/02/2023", std::nullopt},  // no leap year
      {"31/04/2024", std::nullopt},
      {"00/01/2024", std::nullopt},
      {"01/13/2024", std::nullopt},
      {"5/03/2024", std::nullopt},
      {"05/03/24", std::nullopt},
      {"05-03-2024", std::nullopt},
      {"05/03/2024 ", std::nullopt},
      {"O5/03/2024", std::nullopt},
      {"+5/03/2024", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readDate(c.text), c.date) << c.text;
}

// A certificate with its two dates stored as they are given, untrimmed.
Record certificate(std::string_view presa, std::string_view data) {
  Record r(certificatoLayout());
  test::setRawSlot(r, "DataPresa", presa);
  test::setRawSlot(r, "Data", data);
  return r;
}

TEST(CancellationDeadline, LateOnlyMoreThanThirtyDaysAfterTakingInCharge) {
  // 15 March 2024: 30 days earlier is 14 February, in a leap year.
  const year_month_day today{year{2024}, month{3}, day{15}};
  const struct {
    const char* what;
    std::string_view presa;
    std::string_view data;
    bool late;
  } cases[] = {
      {"31 days", "13/02/2024", "15/03/2024", true},
      {"exactly 30 days", "14/02/2024", "01/01/2024", false},
      {"29 days", "15/02/2024", "", false},
      {"today", "15/03/2024", "", false},
      {"in the future", "16/04/2024", "01/01/2020", false},
      {"a year ago", "15/03/2023", "", true},
      {"empty: the issue date, 31 days", "", "13/02/2024", true},
      {"empty: the issue date, 30 days", "", "14/02/2024", false},
      {"unreadable: the issue date", "31/02/2024", "13/02/2024", true},
      {"not dd/mm/yyyy: the issue date", "1/2/2024", "14/02/2024", false},
      {"neither readable", "ieri", "13/2/2024", false},
      {"both empty", "", "", false},
      {"a recent DataPresa wins over an old issue date", "10/03/2024", "01/01/2024", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cancellationOverdue(certificate(c.presa, c.data).data(), today), c.late) << c.what;
}

TEST(CancellationDeadline, CountsDaysAcrossTheTurnOfTheYear) {
  const year_month_day today{year{2025}, month{1}, day{10}};
  EXPECT_TRUE(cancellationOverdue(certificate("10/12/2024", "").data(), today));
  EXPECT_FALSE(cancellationOverdue(certificate("11/12/2024", "").data(), today));
}

}  // namespace
}  // namespace carvetra
