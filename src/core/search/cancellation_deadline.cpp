/*
 * Decides from a certificate's dates whether its cancellation is past the 30-day deadline, and
 * builds the extra lines shown under the not-cancelled list. The date is DataPresa from the
 * certificate layout, or Data when DataPresa does not parse; readDate parses both.
 * cancellationDeadline compares that date with today. countLateWaiting applies the check to the
 * waiting certificates of the previous year's archive, which otherDeadlines finds through
 * previousYearArchive.
 */
#include "core/search/cancellation_deadline.h"

#include "core/archive/archive_file.h"
#include "core/archive/certificate_archive.h"
#include "core/archive/record.h"
#include "core/io/file.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// readDate hands it only characters it has checked to be digits, at most four of them.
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
  // The fixed positions reject "1/2/2024" (size 8) before any digit is read.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!isDigit(text[i])) return std::nullopt;
  // "05/03/2024" gives year 2024, month 3, day 5.
  const std::chrono::year_month_day day{std::chrono::year{number(text.substr(6, 4))},
                                        std::chrono::month{static_cast<unsigned>(number(text.substr(3, 2)))},
                                        std::chrono::day{static_cast<unsigned>(number(text.substr(0, 2)))}};
  // ok() rejects month 00 or 13 and days the month lacks, such as 31/02.
  if (!day.ok()) return std::nullopt;
  return day;
}

std::optional<std::chrono::year_month_day> takenInCharge(const std::uint8_t* certificate) {
  // An empty DataPresa trims to a text of the wrong size, so it falls through to Data like any
  // unreadable one.
  if (const auto presa = dateOfSlot(certificate, "DataPresa")) return presa;
  return dateOfSlot(certificate, "Data");
}

Deadline cancellationDeadline(const std::uint8_t* certificate, std::chrono::year_month_day today) {
  const auto taken = takenInCharge(certificate);
  if (!taken) return Deadline::Undated;
  // Strictly greater: taken on 1 March, today 31 March is 30 days and still InTime; 1 April is 31
  // days and Overdue.
  const bool late = std::chrono::sys_days{today} - std::chrono::sys_days{*taken} > std::chrono::days{kCancellationDays};
  return late ? Deadline::Overdue : Deadline::InTime;
}

bool cancellationOverdue(const std::uint8_t* certificate, std::chrono::year_month_day today) {
  return cancellationDeadline(certificate, today) == Deadline::Overdue;
}

std::optional<YearArchive> previousYearArchive(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view name = std::string_view(path).substr(start);
  if (!name.ends_with(kCertificatiExtension)) return std::nullopt;
  const std::string_view year = name.substr(0, name.size() - kCertificatiExtension.size());
  // Year "0000" has no year before it.
  if (!isCertificateYear(year) || year == "0000") return std::nullopt;
  // "2027" gives "2026"; "0099" gives 98, padded to "0098".
  std::string before = std::to_string(number(year) - 1);
  before.insert(0, 4 - before.size(), '0');
  // The folder part of path, slash included, is kept, so the earlier archive is looked for beside
  // this one.
  return YearArchive{before, path.substr(0, start) + certificateArchiveName(before)};
}

std::optional<std::int64_t> countLateWaiting(const std::string& path, std::chrono::year_month_day today) {
  // Only looked at, never made: an archive of a year nobody used stays absent.
  if (!io::openRegular(path, io::Access::Read)) return std::nullopt;
  const RecordLayout& layout = certificatoLayout();
  const int flag = layout.indexOf("Cancellato");
  // kNo goes through toCp1252 so it compares with the bytes the record stores.
  const std::string waiting = toCp1252(kNo);
  std::int64_t late = 0;
  const bool read = scanArchive(path, layout.size(), [&](const std::uint8_t* record, std::int64_t) {
    // Only certificates whose flag is exactly kNo and that are Overdue count; Undated ones are
    // left out of this number.
    if (trimmed(slotBytes(layout, record, flag)) == waiting && cancellationOverdue(record, today)) ++late;
    return true;
  });
  // A scan that fails gives none rather than a partial count.
  if (!read) return std::nullopt;
  return late;
}

std::string otherDeadlines(const std::string& path, std::int64_t undated, std::chrono::year_month_day today) {
  std::string text;
  const auto addLine = [&text](const std::string& line) {
    // The newline goes only between lines, so there is no trailing one and the result stays empty
    // when nothing is added.
    if (!text.empty()) text += '\n';
    text += line;
  };
  if (undated > 0) addLine("Certificati senza una data di presa in carico leggibile: " + std::to_string(undated));
  if (const auto previous = previousYearArchive(path)) {
    const auto late = countLateWaiting(previous->path, today);
    // A missing or unreadable earlier archive, or none late in it, adds no line.
    if (late && *late > 0)
      addLine("Nell'archivio del " + previous->year + ": " + std::to_string(*late) +
              " veicoli in attesa di cancellazione da oltre 30 giorni");
  }
  return text;
}

}  // namespace carvetra
