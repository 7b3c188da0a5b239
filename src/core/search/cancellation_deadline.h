#pragma once
// The 30 days a collection centre has, from taking a vehicle in charge, to have it
// cancelled from the PRA: which certificates of the not-cancelled list are past them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace carvetra {

inline constexpr int kCancellationDays = 30;

// A date written "dd/mm/yyyy" (two digits, "/", two digits, "/", four digits) that names
// a day of the calendar; any other text, "31/02/2024" or "1/2/2024" among them, is none.
std::optional<std::chrono::year_month_day> readDate(std::string_view text);

// The day the certificate's vehicle was taken in charge: its DataPresa, or its date of
// issue Data when DataPresa is empty or no date; none when neither can be read.
std::optional<std::chrono::year_month_day> takenInCharge(const std::uint8_t* certificate);

// Whether the vehicle was taken in charge more than 30 days before today. Exactly 30
// days before is not yet late, and a certificate without a readable date never is.
// Only the dates count: the caller decides which certificates are still waiting.
bool cancellationOverdue(const std::uint8_t* certificate, std::chrono::year_month_day today);

}  // namespace carvetra
