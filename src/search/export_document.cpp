/*
 * Exports an archive as an HTML table that spreadsheet programs open as a worksheet. ExportTable
 * scans every record once and keeps the trimmed bytes of the kind's columns packed in one string,
 * with a start offset per row and a length per cell. exportHead, appendExportRow and exportTail
 * yield the document's pieces, and writeExport streams them through a FileSink in that order,
 * stopping at the first failure.
 */
#include "search/export_document.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "archive/archive_file.h"
#include "archive/text.h"

namespace carvetra {

// Only pointers are kept, so kind must outlive the table; fields_ holds each column's slot index
// in column order.
ExportTable::ExportTable(const ExportKind& kind) : kind_(&kind), layout_(&layoutOf(kind.archive)) {
  for (const ExportColumn& c : kind.columns) fields_.push_back(layout_->indexOf(c.field));
}

void ExportTable::addCard(const std::uint8_t* record) {
  rowStart_.push_back(text_.size());
  for (int field : fields_) {
    const std::string_view value = trimmed(slotBytes(*layout_, record, field));
    text_ += value;
    // One length byte per cell; cell() finds a value by adding these up.
    lengths_.push_back(static_cast<std::uint8_t>(value.size()));
  }
}

bool ExportTable::load(const std::string& path, std::string* error) {
  return scanArchive(
      path, layout_->size(),
      [this](const std::uint8_t* record, std::int64_t) {
        addCard(record);
        return true;
      },
      error);
}

std::string_view ExportTable::cell(std::size_t row, int column) const {
  // Assumes each row stored kExportColumns lengths. With lengths 3, 0, 5, column 2 starts 3 bytes
  // after the row's start.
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

// A note such as "a<b" or "R&D" must not end or break the table.
void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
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
  // The sheet name and headers go through toCp1252 to match the charset declared above.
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
  out += "<tr>";
  // Each cell's bytes go in as stored, changed only by escaping.
  for (int c = 0; c < kExportColumns; ++c) {
    out += kDataCell;
    appendEscaped(out, table.cell(row, c));
    out += "</td>";
  }
  out += "</tr>";
}

std::string_view exportTail() { return "</table></body></html>"; }

namespace {

class FileSink {
 public:
  ~FileSink() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool open(const std::string& path) {
    path_ = path;
    // Refused before any open: setting errno to EACCES makes the message read as a permission
    // denial, and no file is created.
    if (!canWrite(path)) {
      errno = EACCES;
      return fail("create");
    }
    // Truncates an existing file; the 0666 mode is narrowed by the umask.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return fd_ >= 0 || fail("create");
  }
  bool write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      // Partial writes loop on the rest; a return of 0 also ends the loop as a failure.
      if (put <= 0) return fail("write");
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
  }
  bool close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor never closes the descriptor twice, even when close
    // fails.
    fd_ = -1;
    return ::close(fd) == 0 || fail("close");
  }
  const std::string& error() const { return error_; }

 private:
  bool fail(const char* what) {
    error_ = std::string(what) + " " + path_ + ": " + std::strerror(errno);
    return false;
  }
  int fd_ = -1;
  std::string path_;
  std::string error_;
};

bool writeRows(FileSink& sink, const ExportTable& table) {
  // Rows gather into a block that is flushed once it reaches 1 MiB; the extra 16 KiB reserve
  // absorbs the row that crosses the mark.
  constexpr std::size_t kBlock = 1 << 20;
  std::string block;
  block.reserve(kBlock + 16 * 1024);
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    appendExportRow(block, table, row);
    if (block.size() < kBlock) continue;
    if (!sink.write(block)) return false;
    block.clear();
  }
  // Flushes the rest; an empty block writes nothing and succeeds.
  return sink.write(block);
}

}  // namespace

bool writeExport(const std::string& path, const ExportTable& table, std::string* error) {
  FileSink sink;
  // The chain stops at the first failing step, whose message sink.error() holds; a descriptor
  // still open at that point is closed by the destructor.
  const bool ok = sink.open(path) && sink.write(exportHead(table.kind())) && writeRows(sink, table) &&
                  sink.write(exportTail()) && sink.close();
  if (!ok && error) *error = sink.error();
  return ok;
}

}  // namespace carvetra
