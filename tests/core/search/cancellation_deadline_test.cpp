/*
 * Checks the cancellation deadline of certificates. readDate takes only strict dd/mm/yyyy texts
 * that name a real day. cancellationDeadline reads DataPresa and falls back to Data when DataPresa
 * is unreadable, giving Overdue past 30 days and Undated when neither date reads.
 * previousYearArchive finds the yyyy.pra of the year before beside a year archive.
 * countLateWaiting and otherDeadlines report that archive's late, uncancelled vehicles, with an
 * optional line for undated certificates.
 */
#include "core/search/cancellation_deadline.h"

#include <gtest/gtest.h>

#include <filesystem>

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
  // Each rejected text, down to a trailing space, a letter O or a sign, gives nullopt.
  for (const auto& c : cases) EXPECT_EQ(readDate(c.text), c.date) << c.text;
}

// A certificate with its two dates stored as they are given, untrimmed.
Record certificate(std::string_view presa, std::string_view data) {
  // setRawSlot stores the texts untrimmed, so the date reader sees them exactly as given.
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
    Deadline deadline;
  } cases[] = {
      {"31 days", "13/02/2024", "15/03/2024", Deadline::Overdue},
      {"exactly 30 days", "14/02/2024", "01/01/2024", Deadline::InTime},
      {"29 days", "15/02/2024", "", Deadline::InTime},
      {"today", "15/03/2024", "", Deadline::InTime},
      {"in the future", "16/04/2024", "01/01/2020", Deadline::InTime},
      {"a year ago", "15/03/2023", "", Deadline::Overdue},
      {"empty: the issue date, 31 days", "", "13/02/2024", Deadline::Overdue},
      {"empty: the issue date, 30 days", "", "14/02/2024", Deadline::InTime},
      {"unreadable: the issue date", "31/02/2024", "13/02/2024", Deadline::Overdue},
      {"not dd/mm/yyyy: the issue date", "1/2/2024", "14/02/2024", Deadline::InTime},
      {"a recent DataPresa wins over an old issue date", "10/03/2024", "01/01/2024", Deadline::InTime},
      // Neither date readable: told apart, whatever the texts look like.
      {"both empty", "", "", Deadline::Undated},
      {"no such day", "31/02/2026", "31/02/2026", Deadline::Undated},
      {"all zeros", "00/00/0000", "", Deadline::Undated},
      {"dashes", "13-12-2026", "13-12-2026", Deadline::Undated},
      {"a two-digit year", "", "13/12/26", Deadline::Undated},
      {"words", "ieri", "13/2/2024", Deadline::Undated},
  };
  // From 13/02/2024 to 15/03/2024 is 16 days left in February, a leap month, plus 15, which makes
  // 31 and Overdue; from 14/02 it is 30, still InTime. An unreadable DataPresa such as 31/02 falls
  // back to Data, while a readable one decides alone.
  for (const auto& c : cases) {
    const Record r = certificate(c.presa, c.data);
    EXPECT_EQ(cancellationDeadline(r.data(), today), c.deadline) << c.what;
    // cancellationOverdue is true for Overdue alone, so Undated does not count as overdue.
    EXPECT_EQ(cancellationOverdue(r.data(), today), c.deadline == Deadline::Overdue) << c.what;
  }
}

TEST(CancellationDeadline, CountsDaysAcrossTheTurnOfTheYear) {
  const year_month_day today{year{2025}, month{1}, day{10}};
  // From 10/12/2024 it is 21 days to the end of December plus 10, which makes 31 and overdue; from
  // 11/12 it is 30, not overdue.
  EXPECT_TRUE(cancellationOverdue(certificate("10/12/2024", "").data(), today));
  EXPECT_FALSE(cancellationOverdue(certificate("11/12/2024", "").data(), today));
}

TEST(CancellationDeadline, TheArchiveOfTheYearBeforeIsBesideTheYearsOwn) {
  const struct {
    std::string path;
    std::optional<std::string> year, before;
  } cases[] = {
      {"/dati/Carvetra/2027.pra", "2026", "/dati/Carvetra/2026.pra"},
      {"/dati/Carvetra/2000.pra", "1999", "/dati/Carvetra/1999.pra"},
      {"/dati/Carvetra/1000.pra", "0999", "/dati/Carvetra/0999.pra"},
      {"2027.pra", "2026", "2026.pra"},
      {"/dati/0000.pra", std::nullopt, std::nullopt},
      {"/dati/Veicoli.pro", std::nullopt, std::nullopt},
      {"/dati/207.pra", std::nullopt, std::nullopt},
      {"/dati/2027.pra.bak", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto previous = previousYearArchive(c.path);
    // The year before is written with four digits (1000 gives 0999); 0000 has none, and a name
    // other than four digits followed by exactly ".pra" gives nullopt.
    EXPECT_EQ(previous ? std::optional(previous->year) : std::nullopt, c.year) << c.path;
    EXPECT_EQ(previous ? std::optional(previous->path) : std::nullopt, c.before) << c.path;
  }
}

Record waiting(std::string_view presa, std::string_view cancellato) {
  // Data is left empty, so only DataPresa decides the deadline.
  Record r = certificate(presa, "");
  r.setText("Cancellato", cancellato);
  return r;
}

// A vehicle taken in charge on 15 December is due by mid-January: once the new year's
// archive is open, last year's late vehicles are still told of.
TEST(CancellationDeadline, TheLateVehiclesOfLastYearAreToldOfInTheNewYear) {
  test::TempDir dir;
  const year_month_day today{year{2027}, month{1}, day{20}};
  const std::string open = dir.file("2027.pra");
  test::writeArchive(open, {});

  // No archive of 2026: nothing to say, and none is made.
  EXPECT_EQ(countLateWaiting(dir.file("2026.pra"), today), std::nullopt);
  EXPECT_EQ(otherDeadlines(open, 0, today), "");
  // Looking for the archive must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir.file("2026.pra")));

  test::writeArchive(dir.file("2026.pra"), {
                                               waiting("15/12/2026", kNo),  // 36 days: late
                                               waiting("25/12/2026", kNo),  // 26 days: in time
                                               waiting("01/06/2026", kSi),  // cancelled
                                               waiting("01/06/2026", ""),   // not listed
                                               waiting("02/06/2026", kNo),  // late
                                               waiting("", kNo),            // no date: not counted as late
                                           });
  // On 20/01/2027: 15/12 is 16 + 20 = 36 days, late; 25/12 is 6 + 20 = 26, in time; the card
  // marked kSi and the one with an empty Cancellato are not counted; 02/06 is late; the undated
  // card is not counted. That makes 2.
  EXPECT_EQ(countLateWaiting(dir.file("2026.pra"), today), 2);
  EXPECT_EQ(otherDeadlines(open, 0, today),
            "Nell'archivio del 2026: 2 veicoli in attesa di cancellazione da oltre 30 giorni");
  // The second argument is the count of undated certificates; its line comes first, separated from
  // the archive's line by a newline.
  EXPECT_EQ(otherDeadlines(open, 3, today),
            "Certificati senza una data di presa in carico leggibile: 3\n"
            "Nell'archivio del 2026: 2 veicoli in attesa di cancellazione da oltre 30 giorni");

  // Every late vehicle of 2026 cancelled: only the undated line, if any.
  test::writeArchive(dir.file("2026.pra"), {waiting("15/12/2026", kSi), waiting("25/12/2026", kNo)});
  EXPECT_EQ(countLateWaiting(dir.file("2026.pra"), today), 0);
  // Zero late vehicles adds no line, so with no undated ones the message is empty.
  EXPECT_EQ(otherDeadlines(open, 0, today), "");
  EXPECT_EQ(otherDeadlines(open, 1, today), "Certificati senza una data di presa in carico leggibile: 1");
}

}  // namespace
}  // namespace carvetra
