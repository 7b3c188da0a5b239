#pragma once
// The 30 days a collection centre has, from taking a vehicle in charge, to have it
// cancelled from the PRA: which certificates of the not-cancelled list are past them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace carvetra {

inline constexpr int kCancellationDays = 30;

// Where a certificate stands against the deadline. A certificate whose day of taking in
// charge cannot be read may be late as well: it is told apart, never left out.
enum class Deadline : std::uint8_t { InTime, Overdue, Undated };

// A date written "dd/mm/yyyy" (two digits, "/", two digits, "/", four digits) that names
// a day of the calendar; any other text, "31/02/2024" or "1/2/2024" among them, is none.
std::optional<std::chrono::year_month_day> readDate(std::string_view text);

// The day the certificate's vehicle was taken in charge: its DataPresa, or its date of
// issue Data when DataPresa is empty or no date; none when neither can be read.
std::optional<std::chrono::year_month_day> takenInCharge(const std::uint8_t* certificate);

// Overdue when the vehicle was taken in charge more than 30 days before today (exactly
// 30 days before is not yet late); Undated when neither date can be read. Only the dates
// count: the caller decides which certificates are still waiting.
Deadline cancellationDeadline(const std::uint8_t* certificate, std::chrono::year_month_day today);
bool cancellationOverdue(const std::uint8_t* certificate, std::chrono::year_month_day today);

// The archive of the year before the one at path ("2027.pra" gives "2026.pra" in the
// same folder), with that year; none when path does not name a yearly archive.
struct YearArchive {
  std::string year;
  std::string path;
};
std::optional<YearArchive> previousYearArchive(const std::string& path);

// How many certificates of the archive at path still wait for their cancellation (the
// Cancellato flag exactly "No") past the deadline. None when the archive does not
// exist or cannot be read; a missing archive is not created.
std::optional<std::int64_t> countLateWaiting(const std::string& path, std::chrono::year_month_day today);

// The lines under the count of the not-cancelled list of the archive at path, joined by
// "\n": the certificates listed there without a readable date (undated of them), then
// the late ones of the year before's archive. Empty when there is nothing to say.
std::string otherDeadlines(const std::string& path, std::int64_t undated, std::chrono::year_month_day today);

}  // namespace carvetra
