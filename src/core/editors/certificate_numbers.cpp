/*
 * Proposes certificate numbers and keeps them unique within one archive. A number is the numbering
 * start plus the archive's card count, with an optional "/yyyy" suffix, and
 * nextFreeCertificateNumber steps past numbers already held. The save check scans the archive for
 * the card's number. Only on a clash does it read the archive again to collect every held number
 * and leave a fresh proposal.
 */
#include "core/editors/certificate_numbers.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/text/text.h"

namespace carvetra {

namespace {

// Decimal n, plus "/" and the year zero-padded to four digits when the suffix is on: 12 in 2026
// gives "12/2026". A buffer of 16 holds any int year.
std::string numberText(std::int64_t n, const Numbering& numbering, int currentYear) {
  std::string number = std::to_string(n);
  if (numbering.yearSuffix) {
    char year[16];
    std::snprintf(year, sizeof year, "/%04d", currentYear);
    number += year;
  }
  return number;
}

// Hands the number of every card but skip, trimmed as stored, to visit; false when the
// file could not be read. Read through the file the save holds, under its append lock.
bool visitNumbers(ArchiveFile& file, std::int64_t count, std::optional<std::int64_t> skip,
                  const std::function<void(std::string_view)>& visit) {
  const RecordLayout& layout = certificatoLayout();
  const int numCert = layout.indexOf("NumCert");
  constexpr std::int64_t kPerBlock = 256;
  std::vector<std::uint8_t> block(static_cast<std::size_t>(kPerBlock * layout.size()));
  if (!file.seek(0)) return false;
  for (std::int64_t index = 0; index < count;) {
    // readMany yields a record count: negative is a read failure, while zero ends the scan early
    // and still counts as success.
    const std::int64_t got = file.readMany(block.data(), std::min(kPerBlock, count - index));
    if (got < 0) return false;
    if (got == 0) break;
    for (std::int64_t k = 0; k < got; ++k, ++index)
      if (index != skip) visit(trimmed(slotBytes(layout, block.data() + k * layout.size(), numCert)));
  }
  return true;
}

}  // namespace

std::optional<std::string> proposeCertificateNumber(const Numbering& numbering, std::int64_t count, int currentYear) {
  return nextFreeCertificateNumber(numbering, count, currentYear, {});
}

std::string unusableStartCause(const std::string& settingsPath) {
  return "\"Inizio\" in " + settingsPath + " is not a whole number from " + std::to_string(kFirstStart) + " to " +
         std::to_string(kLastStart);
}

std::optional<std::string> nextFreeCertificateNumber(const Numbering& numbering, std::int64_t count, int currentYear,
                                                     const std::unordered_set<std::string>& held) {
  std::int64_t n = 0;
  // No start, a negative count, or a start plus count beyond int64 yields nothing; start 1 with 3
  // cards gives n 4.
  if (!numbering.start || count < 0 || __builtin_add_overflow(*numbering.start, count, &n)) return std::nullopt;
  for (;;) {
    std::string number = numberText(n, numbering, currentYear);
    if (!held.contains(number)) return number;
    // Each held number moves n one higher: with held {"4/2026"}, 4 becomes "5/2026". Passing the
    // int64 maximum gives nothing.
    if (__builtin_add_overflow(n, 1, &n)) return std::nullopt;
  }
}

SaveCheck uniqueCertificateNumber(const Record& certificate, std::optional<std::int64_t> ownIndex,
                                  std::string settingsPath, int currentYear, std::string& proposal) {
  const std::string number(trimmed(certificate.raw(certificate.layout().indexOf("NumCert"))));
  // proposal is captured by reference, so it must outlive every run of the returned check.
  return [number, ownIndex, settingsPath = std::move(settingsPath), currentYear, &proposal](ArchiveFile& file,
                                                                                            std::int64_t count) {
    // Most saves find their number free: only a refusal needs the set of numbers held.
    bool taken = false;
    if (!visitNumbers(file, count, ownIndex, [&](std::string_view held) { taken = taken || held == number; }))
      return CheckVerdict::Fail;
    if (!taken) return CheckVerdict::Pass;
    std::unordered_set<std::string> held;
    if (!visitNumbers(file, count, ownIndex, [&](std::string_view n) { held.emplace(n); })) return CheckVerdict::Fail;
    // Settings are read only now, so the proposal follows the current start; an unusable start
    // leaves proposal empty but the save is still refused.
    proposal = nextFreeCertificateNumber(readNumbering(settingsPath), count, currentYear, held).value_or("");
    return CheckVerdict::Refuse;
  };
}

}  // namespace carvetra
