/*
 * Builds the landscape list template in code and fills it for printing. listTemplate lays out a
 * grey title bar, a master data band holding one fixed-pitch memo, and a grey footer bar whose
 * "[DATE]" the report engine expands when it prepares the pages. fillList finds the title, the
 * memo and the band by name, replaces the memo's lines and sizes the memo and the band from the
 * line count. The report engine can then split that band over as many pages as the lines need.
 */
#include "core/documents/list_report.h"

#include <utility>

namespace carvetra {

namespace {

using report::Band;
using report::BandKind;
using report::Colour;
using report::HAlign;
using report::ReportObject;
using report::VAlign;

constexpr Colour kSlateGrey{0x70, 0x80, 0x90};

// Title and footer share this look: bold white Verdana, centred both ways on a slate-grey fill.
ReportObject bar(std::string name, report::Box box, double points, std::string_view text) {
  ReportObject o;
  o.name = std::move(name);
  o.box = box;
  o.fill = kSlateGrey;
  o.font = {"Verdana", points, true, report::kWhite};
  o.hAlign = HAlign::Centre;
  o.vAlign = VAlign::Centre;
  o.setText(text);
  return o;
}

}  // namespace

report::Report listTemplate() {
  report::Page page;
  page.name = "Page";
  page.orientation = report::Orientation::Landscape;

  Band title{"ReportTitle", BandKind::ReportTitle, 8, {}};
  title.objects.push_back(bar("txtTitolo", {2, 1, 273, 5}, 9, "Riepilogo"));

  Band data{"MasterData", BandKind::MasterData, 28, {}};
  ReportObject lines;
  lines.name = "txtRiepilogo";
  lines.box = {3, 0, 273, 27};
  lines.font = {"Courier New", 8, false, report::kBlack};
  // A non-zero pitch makes this a memo for the engine, so a long list is cut only between two
  // lines.
  lines.linePitch = report::unitsToMm(kListLineUnits);
  data.objects.push_back(std::move(lines));

  Band footer{"Footer", BandKind::Footer, 8, {}};
  ReportObject date = bar("txtPagina", {3, 2, 272, 5}, 8, "Stampa eseguita in data [DATE]");
  // Without this flag the footer would print "[DATE]" literally.
  date.expressions = true;
  footer.objects.push_back(std::move(date));

  page.bands = {std::move(title), std::move(data), std::move(footer)};
  return report::Report("Riepilogo dati", std::move(page));
}

void fillList(report::Report& list, std::string_view title, std::span<const std::string> lines) {
  // A template without a title object still gets its lines.
  if (ReportObject* titolo = list.findObject("txtTitolo")) titolo->setText(title);
  ReportObject* riepilogo = list.findObject("txtRiepilogo");
  Band* band = list.findBand("MasterData");
  // Without the memo or its band the lines are left as they were.
  if (!riepilogo || !band) return;
  riepilogo->lines.assign(lines.begin(), lines.end());
  // With 40 lines: 512.88 units, about 135.7 mm for the memo and 138.3 mm for the band; with no
  // lines the band keeps only its 10-unit gap.
  const double units = kListLineUnits * static_cast<double>(lines.size());
  riepilogo->box.height = report::unitsToMm(units);
  band->height = report::unitsToMm(units + kListBandExtraUnits);
}

}  // namespace carvetra
