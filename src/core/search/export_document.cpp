#include "core/search/export_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/io/end_signals.h"
#include "core/io/file.h"
#include "core/io/whole_file.h"
#include "core/text/text.h"

namespace carvetra {

ExportTable::ExportTable(const ExportKind& kind) : kind_(&kind), layout_(&layoutOf(kind.archive)) {
  // The columns are fields of the archive (checked when the program is built).
  for (const ExportColumn& c : kind.columns) {
    const int field = layout_->indexOf(c.field);
    slots_.push_back({layout_->offset(field), layout_->field(field).capacity});
  }
}

void ExportTable::addCard(const std::uint8_t* record) {
  for (const Slot& s : slots_) prefetchAhead(record, layout_->size(), s.offset);
  rowStart_.push_back(text_.size());
  for (const Slot& s : slots_) {
    // As slotBytes reads it: a damaged length byte reads as the capacity.
    const std::uint8_t* slot = record + s.offset;
    const std::string_view value =
        trimmed({reinterpret_cast<const char*>(slot + 1), std::min<std::size_t>(slot[0], s.capacity)});
    text_ += value;
    lengths_.push_back(static_cast<std::uint8_t>(value.size()));
  }
}

bool ExportTable::load(const std::string& path, std::string* error) {
  std::error_code unknown;
  const std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
  const std::size_t expected = unknown ? 0 : static_cast<std::size_t>(bytes / layout_->size());
  rowStart_.reserve(rowStart_.size() + expected);
  lengths_.reserve(lengths_.size() + expected * kExportColumns);
  // The text of the first cards tells how much the whole archive needs: reserving it
  // spares copying the text over and over as it grows.
  constexpr std::size_t kSample = 1000;
  const std::size_t textBefore = text_.size();
  return scanArchive(
      path, layout_->size(),
      [&](const std::uint8_t* record, std::int64_t index) {
        addCard(record);
        if (static_cast<std::size_t>(index) + 1 == kSample && expected > kSample)
          text_.reserve(textBefore + (text_.size() - textBefore) / kSample * expected * 9 / 8);
        return true;
      },
      error);
}

std::string_view ExportTable::cell(std::size_t row, int column) const {
  const std::uint8_t* lengths = lengths_.data() + row * kExportColumns;
  std::size_t at = rowStart_[row];
  for (int c = 0; c < column; ++c) at += lengths[c];
  return std::string_view(text_).substr(at, lengths[column]);
}

namespace {

// Data cells are marked as text for LibreOffice, which ignores x:str and would turn a
// partita IVA like 00743110157 into a number without its leading zeros; programs that
// do not know the attribute ignore it.
constexpr std::string_view kDataCell = R"(<td style="text-align: left;" sdnum="1040;0;@">)";

// Rows are put straight into a buffer sized for the longest row there can be: every
// value at a slot's full 250 characters, each escaped to the longest entity.
constexpr std::string_view kRowStart = "<tr>";
constexpr std::string_view kRowEnd = "</tr>";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::size_t kLongestEntity = 5;
constexpr std::size_t kMaxRowBytes =
    kRowStart.size() + kRowEnd.size() + kExportColumns * (kDataCell.size() + 250 * kLongestEntity + kCellEnd.size());

// memmove, not memcpy: knowing a value holds at most 255 bytes, the compiler inlines
// memcpy as a string move that costs more than the short copy itself, and a third of
// the export's time went there.
char* put(char* at, std::string_view bytes) {
  std::memmove(at, bytes.data(), bytes.size());
  return at + bytes.size();
}

// A note such as "a<b" or "R&D" must not end or break the table. Most values hold
// none of the three characters and go out in one piece.
char* putEscaped(char* at, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '&' && c != '<' && c != '>') continue;
    at = put(at, text.substr(plain, i - plain));
    at = put(at, c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;");
    plain = i + 1;
  }
  return put(at, text.substr(plain));
}

// Puts one row at at, which has room for kMaxRowBytes; returns its end.
char* putRow(char* at, const ExportTable& table, std::size_t row) {
  at = put(at, kRowStart);
  table.forEachCell(row, [&at](std::string_view value) {
    at = put(at, kDataCell);
    at = putEscaped(at, value);
    at = put(at, kCellEnd);
  });
  return put(at, kRowEnd);
}

}  // namespace

std::string exportHead(const ExportKind& kind) {
  std::string out;
  out += R"(<html xmlns:o="urn:schemas-microsoft-com:office:office")"
         R"( xmlns:x="urn:schemas-microsoft-com:office:excel")"
         R"( xmlns="http://www.w3.org/TR/REC-html40">)";
  out += "<head>";
  out += R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)";
  out += "<!--[if gte mso 9]><xml>";
  out += "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
  out += "<x:Name>";
  out += toCp1252(kind.sheetName);
  out += "</x:Name>";
  out += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>";
  out += "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>";
  out += "</x:Pane></x:Panes>";
  out += "<x:ProtectContents>False</x:ProtectContents>";
  out += "<x:ProtectObjects>False</x:ProtectObjects>";
  out += "<x:ProtectScenarios>False</x:ProtectScenarios>";
  out += "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>";
  out += "</xml><![endif]-->";
  out += "</head><body><table x:str><tr>";
  for (const ExportColumn& c : kind.columns) {
    out += R"(<td style="text-align: left; font-weight: bold;" width=)";
    out += std::to_string(c.fileWidth);
    out += '>';
    out += toCp1252(c.header);
    out += "</td>";
  }
  out += "</tr>";
  return out;
}

void appendExportRow(std::string& out, const ExportTable& table, std::size_t row) {
  const std::size_t start = out.size();
  out.resize(start + kMaxRowBytes);
  out.resize(static_cast<std::size_t>(putRow(out.data() + start, table, row) - out.data()));
}

std::string_view exportTail() { return "</table></body></html>"; }

namespace {

bool writeRows(io::File& file, const ExportTable& table) {
  constexpr std::size_t kBlock = 1 << 20;
  std::vector<char> block(kBlock + kMaxRowBytes);
  char* at = block.data();
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    at = putRow(at, table, row);
    if (static_cast<std::size_t>(at - block.data()) < kBlock) continue;
    if (!file.writeAll(block.data(), static_cast<std::size_t>(at - block.data()))) return false;
    at = block.data();
    // The session ending: the export stops here, and its temporary file goes with it.
    if (io::endRequested()) {
      errno = ECANCELED;
      return false;
    }
  }
  return file.writeAll(block.data(), static_cast<std::size_t>(at - block.data()));
}

}  // namespace

bool writeExport(const std::string& path, const ExportTable& table, std::string* error) {
  const std::string head = exportHead(table.kind());
  const std::string_view tail = exportTail();
  return io::writeFileAtomically(
      path,
      [&](io::File& file) {
        return file.writeAll(head.data(), head.size()) && writeRows(file, table) &&
               file.writeAll(tail.data(), tail.size());
      },
      error);
}

}  // namespace carvetra
