#pragma once
// The small descriptions from which the three search windows, the three pending lists
// and the three export windows are built. Field names refer to the record tables of
// archive/record.h; texts are UTF-8.
#include <array>
#include <span>
#include <string_view>

#include "core/archive/record.h"
#include "core/search/result_line.h"

namespace carvetra {

enum class Archive { Veicoli, Deleghe, Certificati };

const RecordLayout& layoutOf(Archive archive);

// What a double-click does in a search window opened in a mode: show the card in the
// editor of its own archive, or copy the source fields from firstImported through
// lastImported (in the source record's order) into the fields of the same name of
// another editor.
struct ModeAction {
  std::string_view mode;
  Archive editor;
  std::string_view firstImported = {};
  std::string_view lastImported = {};

  bool imports() const { return !firstImported.empty(); }
};

struct FilterDef {
  std::string_view field;  // the filter's control is "txt" + field
  std::string_view caption;
};

struct SearchKind {
  std::string_view objectName;
  std::string_view title;
  std::string_view printTitle;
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

struct PendingKind {
  std::string_view objectName;
  std::string_view title;
  std::string_view printTitle;
  Archive archive;
  LineFormat line;
  std::string_view flagField;
  std::string_view listedValue;  // the exact flag text that puts a card on the list
};

const PendingKind& nonFirmate();
const PendingKind& nonConsegnati();
const PendingKind& daRicontattare();

struct ExportColumn {
  std::string_view field;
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

}  // namespace carvetra
