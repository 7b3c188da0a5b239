#pragma once
// The spreadsheet export: the values an export window previews, and the one-line HTML
// document with spreadsheet markup written from them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/kinds.h"

namespace carvetra {

// The 25 exported values of every card of an archive, trimmed, in Windows-1252. All
// texts sit in one buffer, so that a preview of many cards costs little more than the
// text it shows.
class ExportTable {
 public:
  explicit ExportTable(const ExportKind& kind);

  // Reads the archive in file order, creating it empty when missing. On failure the
  // table keeps the rows read so far.
  bool load(const std::string& path, std::string* error = nullptr);
  // Adds one stored card as the next row.
  void addCard(const std::uint8_t* record);

  const ExportKind& kind() const { return *kind_; }
  std::size_t rowCount() const { return rowStart_.size(); }
  std::string_view cell(std::size_t row, int column) const;
  // The cells of a row from the first column on, each handed to use.
  template <class Use>
  void forEachCell(std::size_t row, Use&& use) const {
    const std::uint8_t* lengths = lengths_.data() + row * kExportColumns;
    std::string_view rest = std::string_view(text_).substr(rowStart_[row]);
    for (int c = 0; c < kExportColumns; ++c) {
      use(rest.substr(0, lengths[c]));
      rest.remove_prefix(lengths[c]);
    }
  }

 private:
  const ExportKind* kind_;
  const RecordLayout* layout_;
  // Where each column's slot lies in a record, looked up once.
  struct Slot {
    int offset;
    int capacity;
  };
  std::vector<Slot> slots_;
  std::string text_;
  std::vector<std::size_t> rowStart_;
  std::vector<std::uint8_t> lengths_;  // kExportColumns per row; a slot holds at most 250
};

// The document up to and including the header row.
std::string exportHead(const ExportKind& kind);
// One table row of the document.
void appendExportRow(std::string& out, const ExportTable& table, std::size_t row);
// What closes the document.
std::string_view exportTail();

// Writes the whole document to path, streaming the rows in large blocks, into a
// temporary file beside it that then takes its name: an export that fails or is killed
// half-way leaves the earlier sheet whole, and a link under the name is replaced, never
// written through. A file or folder without write permission is refused, and so is a
// pipe, socket or folder under the name.
bool writeExport(const std::string& path, const ExportTable& table, std::string* error = nullptr);

}  // namespace carvetra
