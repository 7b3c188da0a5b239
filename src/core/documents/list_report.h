#pragma once
// The landscape list printed by the search windows and the pending lists: a title (each
// window's listTitle, search/kinds.h), the lines of the window's list in a fixed-width
// font, and a footer with the date.
#include <span>
#include <string>
#include <string_view>

#include "core/documents/report.h"

namespace carvetra {

// Each list line takes this many report units (1/96 inch) of the memo's height; the data
// band is the memo plus a small gap.
inline constexpr double kListLineUnits = 12.822;
inline constexpr double kListBandExtraUnits = 10;

// The template frxReport, as designed.
report::Report listTemplate();

// Puts the title and the lines into the template and sizes the memo and its band to the
// lines. Earlier lines are cleared first, so the same template can print again.
void fillList(report::Report& list, std::string_view title, std::span<const std::string> lines);

}  // namespace carvetra
