/*
 * Turns a stored card into the fixed-width line of a result list. Each format is a constant table
 * of literals and field columns; a static_assert checks at build time that every named field is a
 * text field of the format's layout. format() turns the names into field indices once, and
 * appendResultLine walks them over a raw Windows-1252 record. resultLine and collectLines convert
 * the finished line to UTF-8.
 */
#include "core/search/result_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>

#include "core/archive/archive_file.h"
#include "core/text/text.h"

namespace carvetra {

namespace {

// Width of a column that is neither padded nor cut; the last column of each of the four formats
// uses it, so no line ends in padding.
constexpr int kWhole = -1;

// A literal text, or a column of one field (or two joined by a blank) of a width.
struct Piece {
  std::string_view literal;
  FieldName field;
  // When set, both values share one column joined by a blank: "Fiat" and "Panda" fill a 28-wide
  // column as "Fiat Panda" and 18 blanks.
  FieldName joined = {};
  int width = kWhole;
};

constexpr Piece text(std::string_view literal) { return {literal, {}, {}, 0}; }
constexpr Piece column(FieldName field, int width) { return {{}, field, {}, width}; }
constexpr Piece column(FieldName field, FieldName joined, int width) { return {{}, field, joined, width}; }

constexpr std::array kVeicolo = {
    column("Proprietario", 28),     text("  Tel. "),   column("Preferenziale", 14), text("  Mezzo: "),
    column("Marca", "Modello", 28), text("  Targa: "), column("Targa", 10),         text("  "),
    column("Note", kWhole)};

constexpr std::array kVeicoloQuestioni = {
    column("Proprietario", 28),     text("  Tel. "),   column("Preferenziale", 14), text("  Mezzo: "),
    column("Marca", "Modello", 28), text("  Targa: "), column("Targa", 10),         text("  "),
    column("Questioni", kWhole)};

constexpr std::array kDelega = {
    text("Data: "),    column("Data", 10),         text("  "),      column("Marca", "Modello", 28),
    text("  Targa: "), column("Targa", 10),        text("  A: "),   column("Consegnatario", 26),
    text("  Da: "),    column("Proprietario", 28), text("  C.F. "), column("CodFiscPro", kWhole)};

constexpr std::array kCertificato = {
    text("Cert. n. "), column("NumCert", 12),          text("  Data: "),  column("Data", 10),
    text("  "),        column("Marca", "Modello", 26), text("  Targa: "), column("Targa", 10),
    text("  Cons. "),  column("Consegnatario", 25),    text("  Prop. "),  column("Proprietario", kWhole)};

constexpr std::span<const Piece> piecesOf(LineFormat which) {
  switch (which) {
    case LineFormat::Veicolo: return kVeicolo;
    case LineFormat::VeicoloQuestioni: return kVeicoloQuestioni;
    case LineFormat::Delega: return kDelega;
    case LineFormat::Certificato: break;
  }
  return kCertificato;
}

// Evaluated inside the static_assert below, so a field name the layout lacks, or holds as other
// than text, stops the build.
constexpr bool fieldsKnown(LineFormat which) {
  const RecordLayout& layout = lineLayout(which);
  for (const Piece& p : piecesOf(which)) {
    if (!p.field.empty() && !layout.hasText(p.field.view())) return false;
    if (!p.joined.empty() && !layout.hasText(p.joined.view())) return false;
  }
  return true;
}
static_assert(fieldsKnown(LineFormat::Veicolo) && fieldsKnown(LineFormat::VeicoloQuestioni) &&
              fieldsKnown(LineFormat::Delega) && fieldsKnown(LineFormat::Certificato));

// A piece with its fields looked up once in the layout; field -1 is a literal.
struct ResolvedPiece {
  std::string_view literal;
  int field = -1;
  int joined = -1;
  int width = kWhole;
};

struct Format {
  const RecordLayout* layout;
  std::vector<ResolvedPiece> pieces;
};

Format resolve(LineFormat which) {
  const RecordLayout& layout = lineLayout(which);
  Format f{&layout, {}};
  for (const Piece& p : piecesOf(which)) {
    if (p.field.empty()) {
      f.pieces.push_back({p.literal, -1, -1, 0});
      continue;
    }
    // Every field is known (checked above when the program is built).
    f.pieces.push_back({{}, layout.indexOf(p.field), p.joined.empty() ? -1 : layout.indexOf(p.joined), p.width});
  }
  return f;
}

// Built once, on the first call, and indexed by the enumerator's value, so the array must list the
// formats in the order LineFormat declares them.
const Format& format(LineFormat which) {
  static const std::array<Format, 4> formats = {
      resolve(LineFormat::Veicolo),
      resolve(LineFormat::VeicoloQuestioni),
      resolve(LineFormat::Delega),
      resolve(LineFormat::Certificato),
  };
  return formats[static_cast<std::size_t>(which)];
}

// resize both pads and cuts, counting bytes, which in Windows-1252 are characters: at width 10 a
// 7-byte plate gets 3 blanks, a 12-byte one loses its last 2.
void appendColumn(std::string& out, std::size_t start, int width) {
  if (width == kWhole) return;
  out.resize(start + static_cast<std::size_t>(width), ' ');
}

}  // namespace

// Appends without clearing out; start is taken before each column so its width counts from the
// column's own first byte.
void appendResultLine(LineFormat which, const std::uint8_t* record, std::string& out) {
  const Format& f = format(which);
  for (const ResolvedPiece& p : f.pieces) {
    if (p.field < 0) {
      out += p.literal;
      continue;
    }
    const std::size_t start = out.size();
    out += trimmed(slotBytes(*f.layout, record, p.field));
    if (p.joined >= 0) {
      out += ' ';
      out += trimmed(slotBytes(*f.layout, record, p.joined));
    }
    appendColumn(out, start, p.width);
  }
}

// Assembled in Windows-1252, where widths are byte counts, and converted to UTF-8 only after
// padding.
std::string resultLine(LineFormat which, const Record& card) {
  std::string line;
  appendResultLine(which, card.data(), line);
  return fromCp1252(line);
}

bool collectLines(const std::string& path, LineFormat which, const std::function<bool(const std::uint8_t*)>& accept,
                  ResultList& out, std::string* error) {
  std::string line;
  return scanArchive(
      path, lineLayout(which).size(),
      [&](const std::uint8_t* record, std::int64_t index) {
        if (accept && !accept(record)) return true;
        line.clear();
        appendResultLine(which, record, line);
        // lines and positions grow together, so entry i of each stands for the same card.
        out.lines.push_back(fromCp1252(line));
        out.positions.push_back(index);
        return true;
      },
      error);
}

}  // namespace carvetra
