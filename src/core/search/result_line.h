#pragma once
// The fixed-width one-line text that stands for a card in the search results, the
// pending lists and their printouts, and the scan that collects such lines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/record.h"

namespace carvetra {

enum class LineFormat {
  Veicolo,           // vehicle search: ends with the notes
  VeicoloQuestioni,  // owners to recontact: ends with the open questions
  Delega,
  Certificato,
};

// The record whose cards a line format shows.
constexpr const RecordLayout& lineLayout(LineFormat format) {
  switch (format) {
    case LineFormat::Veicolo:
    case LineFormat::VeicoloQuestioni: return veicoloLayout();
    case LineFormat::Delega: return delegaLayout();
    case LineFormat::Certificato: break;
  }
  return certificatoLayout();
}

// Appends the line of a stored card to out, in Windows-1252: a column of width n holds
// the trimmed value padded with blanks or cut to n characters; the last piece is the
// trimmed value in full.
void appendResultLine(LineFormat format, const std::uint8_t* record, std::string& out);

// The same line in UTF-8, as the lists show it.
std::string resultLine(LineFormat format, const Record& card);

// Lines with the position (0-based index) of the card each one stands for, so that a
// chosen line leads back to exactly its card even when two cards give the same text.
struct ResultList {
  std::vector<std::string> lines;  // UTF-8
  std::vector<std::int64_t> positions;

  std::size_t size() const { return lines.size(); }
  void clear() {
    lines.clear();
    positions.clear();
  }
};

// Reads every whole card of the archive at path in file order, as scanArchive of
// archive/archive_file.h does and with the same rules: the file is created empty when
// missing, a file that cannot be written is refused. On a local disk the cards are read
// in place through a memory map instead of being copied out block by block: for the
// searches, lists and exports of archives of hundreds of megabytes the copy was most
// of their time. Meanwhile another process that opens the archive to write waits for
// the scan to end, so visit must not write it. Elsewhere (network shares, a file some
// process is writing) it is scanArchive itself, which reports a lost connection as an
// error instead of ending the program.
bool scanCards(const std::string& path, int recordSize,
               const std::function<bool(const std::uint8_t* record, std::int64_t index)>& visit,
               std::string* error = nullptr);

// The cards a scan hands over lie back to back. Asking for a slot of the card a few
// places ahead while this one is read hides the wait for memory, most of the time of a
// scan once the archive is in the system's cache. It is only a hint: an address past
// the last card reads nothing and faults nothing.
inline void prefetchAhead(const std::uint8_t* record, int recordSize, int slotOffset) {
  constexpr std::uintptr_t kCardsAhead = 8;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(record) +
                            kCardsAhead * static_cast<std::uintptr_t>(recordSize) +
                            static_cast<std::uintptr_t>(slotOffset);
  __builtin_prefetch(reinterpret_cast<const void*>(at));
}

// Reads the archive at path in file order and appends the line of every card that
// accept takes (every card when accept is empty). The file is created empty when
// missing. On failure the list keeps the lines read so far.
bool collectLines(const std::string& path, LineFormat format,
                  const std::function<bool(const std::uint8_t* record)>& accept, ResultList& out,
                  std::string* error = nullptr);

}  // namespace carvetra
