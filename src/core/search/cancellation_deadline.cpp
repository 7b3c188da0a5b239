#include "core/search/cancellation_deadline.h"

#include "core/archive/record.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

std::optional<std::chrono::year_month_day> dateOfSlot(const std::uint8_t* certificate, FieldName field) {
  const RecordLayout& layout = certificatoLayout();
  return readDate(trimmed(slotBytes(layout, certificate, layout.indexOf(field))));
}

}  // namespace

std::optional<std::chrono::year_month_day> readDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!isDigit(text[i])) return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year{number(text.substr(6, 4))},
                                        std::chrono::month{static_cast<unsigned>(number(text.substr(3, 2)))},
                                        std::chrono::day{static_cast<unsigned>(number(text.substr(0, 2)))}};
  if (!day.ok()) return std::nullopt;
  return day;
}

std::optional<std::chrono::year_month_day> takenInCharge(const std::uint8_t* certificate) {
  if (const auto presa = dateOfSlot(certificate, "DataPresa")) return presa;
  return dateOfSlot(certificate, "Data");
}

bool cancellationOverdue(const std::uint8_t* certificate, std::chrono::year_month_day today) {
  const auto taken = takenInCharge(certificate);
  if (!taken) return false;
  return std::chrono::sys_days{today} - std::chrono::sys_days{*taken} > std::chrono::days{kCancellationDays};
}

}  // namespace carvetra
