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

// Reads the archive at path in file order and appends the line of every card that
// accept takes (every card when accept is empty). The file is created empty when
// missing. On failure the list keeps the lines read so far.
bool collectLines(const std::string& path, LineFormat format,
                  const std::function<bool(const std::uint8_t* record)>& accept, ResultList& out,
                  std::string* error = nullptr);

}  // namespace carvetra
