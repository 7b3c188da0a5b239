#pragma once
// The small descriptions from which the three search windows, the three pending lists
// and the three export windows are built. Field names are FieldNames of the record
// tables of archive/record.h, and each description is checked against its own record
// when the program is built (the ...Known functions below); texts are UTF-8.
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/archive/archives.h"
#include "core/archive/record.h"
#include "core/search/cancellation_deadline.h"
#include "core/search/result_line.h"

namespace carvetra {

// What a double-click does in a search window opened in a mode: show the card in the
// editor of its own archive, or copy the source fields from firstImported through
// lastImported (in the source record's order) into the fields of the same name of
// another editor.
struct ModeAction {
  std::string_view mode;
  Archive editor;
  FieldName firstImported = {};
  FieldName lastImported = {};

  constexpr bool imports() const { return !firstImported.empty(); }
};

struct FilterDef {
  FieldName field;  // the filter's control is "txt" + field
  std::string_view caption;
};

struct SearchKind {
  std::string_view objectName;
  std::string_view title;
  std::string_view listTitle;  // above the printed list
  Archive archive;
  LineFormat line;
  std::array<FilterDef, 10> filters;  // in tab order: left then right, row by row
  std::span<const ModeAction> modes;
};

const SearchKind& trovaVeicoli();
const SearchKind& trovaDeleghe();
const SearchKind& trovaCertificati();

// The source fields an import copies, in the source record's order.
std::span<const FieldDef> importedFields(const RecordLayout& source, const ModeAction& action);

// The window's caption is its list's title after one blank.
struct PendingKind {
  std::string_view objectName;
  std::string_view listTitle;
  Archive archive;
  LineFormat line;
  FieldName flagField;
  std::string_view listedValue;  // the exact flag text that puts a card on the list
  // Lists with a deadline draw the lines of the cards past it in dark red and count
  // them in the label lblScadenze: the caption, then the number. The lines of cards
  // whose date cannot be read are drawn in dark orange, and otherDeadlines gives what
  // the label lblAltreScadenze says below (see cancellation_deadline.h).
  Deadline (*deadline)(const std::uint8_t* record, std::chrono::year_month_day today) = nullptr;
  std::string_view overdueCaption = {};
  std::string (*otherDeadlines)(const std::string& path, std::int64_t undated,
                                std::chrono::year_month_day today) = nullptr;
};

const PendingKind& nonFirmate();
const PendingKind& nonConsegnati();
const PendingKind& daRicontattare();

struct ExportColumn {
  FieldName field;
  std::string_view header;  // the same text heads the grid column and the file column
  int gridWidth;
  int fileWidth;
};

inline constexpr int kExportColumns = 25;

struct ExportKind {
  std::string_view objectName;
  std::string_view title;
  Archive archive;
  std::string_view fileName;
  std::string_view sheetName;
  std::array<ExportColumn, kExportColumns> columns;
};

const ExportKind& expVeicoli();
const ExportKind& expDeleghe();
const ExportKind& expCertificati();

// Whether every field a description names is one of its record. An import also needs
// each copied field to be a text field of the editor it is copied into, and the lines
// listed must be lines of the archive searched.
constexpr bool importKnown(const RecordLayout& source, const ModeAction& action) {
  if (!action.imports()) return action.lastImported.empty();
  const auto first = source.find(action.firstImported.view());
  const auto last = source.find(action.lastImported.view());
  if (!first || !last || *last < *first) return false;
  const RecordLayout& target = layoutOf(action.editor);
  for (int i = *first; i <= *last; ++i)
    if (!target.hasText(source.field(i).name)) return false;
  return true;
}

constexpr bool fieldsKnown(const SearchKind& kind) {
  const RecordLayout& layout = layoutOf(kind.archive);
  if (&lineLayout(kind.line) != &layout) return false;
  for (const FilterDef& filter : kind.filters)
    if (!layout.hasText(filter.field.view())) return false;
  for (const ModeAction& action : kind.modes)
    if (!importKnown(layout, action)) return false;
  return true;
}

constexpr bool fieldsKnown(const PendingKind& kind) {
  const RecordLayout& layout = layoutOf(kind.archive);
  return &lineLayout(kind.line) == &layout && layout.hasFlag(kind.flagField.view());
}

constexpr bool fieldsKnown(const ExportKind& kind) {
  const RecordLayout& layout = layoutOf(kind.archive);
  for (const ExportColumn& column : kind.columns)
    if (!layout.hasText(column.field.view()) && !layout.hasFlag(column.field.view())) return false;
  return true;
}

}  // namespace carvetra
