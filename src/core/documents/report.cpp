/*
 * Lays a report template out into prepared pages. Report::prepare drops earlier pages, opens one
 * page that holds the page-level objects, then hands each band in order to PageBuilder.
 * PageBuilder keeps a cursor down the printable height: a band that fits is placed whole, a title
 * or footer that does not fit goes whole onto a new page, and a master data band is cut into
 * slices at points breakPoint chooses. Each placed object is a copy moved by the margins and the
 * cursor, with "[DATE]" expanded when its expressions flag is on.
 */
#include "core/documents/report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/text.h"

namespace carvetra::report {

namespace {

// Lengths that differ by less than this are the same: sums of millimetres in doubles.
constexpr double kEpsilon = 1e-6;

// An empty name never matches, so the unnamed fixed parts cannot be found.
bool sameName(std::string_view a, std::string_view b) { return !a.empty() && asciiLower(a) == asciiLower(b); }

bool isMemo(const ReportObject& o) { return o.kind == ObjectKind::Text && o.linePitch > 0; }

double lineTop(const ReportObject& memo, std::size_t line) {
  return memo.box.y + static_cast<double>(line) * memo.linePitch;
}

// Where a band may be cut between from and the page's end at limit (both band-relative):
// never through a line of a memo, and never through another object that can still move
// to the next page whole.
double breakPoint(const Band& band, double from, double limit) {
  // The rest of the band fits, so the cut is the band's end.
  if (limit >= band.height - kEpsilon) return band.height;
  double cut = limit;
  for (const ReportObject& o : band.objects) {
    const double top = o.box.y;
    // Only objects crossing the cut can move it.
    if (top >= cut - kEpsilon || o.box.bottom() <= cut + kEpsilon) continue;
    if (isMemo(o)) {
      // Counts the memo's whole lines above the cut; the epsilon keeps a line that ends exactly on
      // the cut. With top 0, pitch 3.392 and cut 10 this is 2 lines, so the cut moves up to 6.784.
      const double whole = std::floor((cut - top) / o.linePitch + kEpsilon);
      cut = std::min(cut, top + whole * o.linePitch);
    } else if (top > from + kEpsilon) {
      cut = std::min(cut, top);
    }
  }
  return cut;
}

class PageBuilder {
 public:
  PageBuilder(const Page& page, const PrepareContext& context, std::vector<PreparedPage>& out)
      : page_(page), context_(context), out_(out) {}

  // Every placement writes into out_.back(), so prepare must call this before the first band.
  void newPage() {
    PreparedPage prepared;
    prepared.width = page_.width();
    prepared.height = page_.height();
    prepared.orientation = page_.orientation;
    out_.push_back(std::move(prepared));
    cursor_ = 0;
    for (const ReportObject& o : page_.objects) place(o, 0);
  }

  void placeBand(const Band& band) {
    if (band.height <= remaining() + kEpsilon) {
      placeSlice(band, 0, band.height);
      return;
    }
    // Titles and footers are never split, even when taller than a whole page.
    if (band.kind != BandKind::MasterData) {
      newPage();
      placeSlice(band, 0, band.height);
      return;
    }
    splitBand(band);
  }

 private:
  double remaining() const { return page_.printableHeight() - cursor_; }

  void splitBand(const Band& band) {
    double from = 0;
    while (from < band.height - kEpsilon) {
      double to = breakPoint(band, from, from + remaining());
      // Nothing fits at the cursor: a page that already holds something is abandoned for a fresh
      // one and the same piece is tried again.
      if (to <= from + kEpsilon) {
        if (cursor_ > kEpsilon) {
          newPage();
          continue;
        }
        // Not even an empty page holds the next piece whole: cut it at the page's end.
        to = std::min(band.height, from + remaining());
      }
      placeSlice(band, from, to);
      from = to;
      // No page is opened after the last slice, so the footer can follow on the page where the
      // data ends.
      if (from < band.height - kEpsilon) newPage();
    }
  }

  // Places the part of the band between from and to (band-relative) at the cursor.
  void placeSlice(const Band& band, double from, double to) {
    // An object at band-relative y prints at y - from + cursor.
    const double shift = cursor_ - from;
    for (const ReportObject& o : band.objects) {
      if (isMemo(o)) {
        placeMemoLines(o, from, to, shift);
      } else if (o.box.y >= from - kEpsilon && o.box.y < to - kEpsilon) {
        place(o, shift);
      }
    }
    cursor_ += to - from;
  }

  // A memo prints the lines that start within the slice and lie inside its box.
  void placeMemoLines(const ReportObject& memo, double from, double to, double shift) {
    std::size_t first = memo.lines.size(), count = 0;
    for (std::size_t i = 0; i < memo.lines.size(); ++i) {
      const double top = lineTop(memo, i);
      if (top < from - kEpsilon || top >= to - kEpsilon) continue;
      // Lines below the memo's box never print; later lines lie lower still, so the scan stops.
      if (top + memo.linePitch > memo.box.bottom() + kEpsilon) break;
      if (count == 0) first = i;
      ++count;
    }
    const bool startsHere = memo.box.y >= from - kEpsilon && memo.box.y < to - kEpsilon;
    // A memo with no line in this slice is still placed, as an empty box, on the slice where its
    // top lies.
    if (count == 0 && !startsHere) return;
    ReportObject piece = memo;
    piece.lines.assign(memo.lines.begin() + static_cast<std::ptrdiff_t>(count ? first : 0),
                       memo.lines.begin() + static_cast<std::ptrdiff_t>(count ? first + count : 0));
    const double top = count ? lineTop(memo, first) : memo.box.y;
    const double bottom = std::min(memo.box.bottom(), to);
    piece.box.y = top;
    piece.box.height = count ? static_cast<double>(count) * memo.linePitch : std::max(0.0, bottom - top);
    place(piece, shift);
  }

  void place(const ReportObject& o, double shift) {
    ReportObject placed = o;
    placed.box.x += page_.marginLeft;
    // The margins turn printable-area positions into paper positions.
    placed.box.y += page_.marginTop + shift;
    if (placed.expressions)
      for (std::string& line : placed.lines) line = expandExpressions(line, context_);
    out_.back().objects.push_back(std::move(placed));
  }

  const Page& page_;
  const PrepareContext& context_;
  std::vector<PreparedPage>& out_;
  double cursor_ = 0;
};

}  // namespace

void ReportObject::setText(std::string_view text) {
  lines.clear();
  if (!text.empty()) lines.emplace_back(text);
}

std::string ReportObject::text() const {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

Report::Report(std::string name, Page page) : name_(std::move(name)), page_(std::move(page)) {}

// Page objects are searched before band objects, and the first match wins.
ReportObject* Report::findObject(std::string_view name) {
  for (ReportObject& o : page_.objects)
    if (sameName(o.name, name)) return &o;
  for (Band& band : page_.bands)
    for (ReportObject& o : band.objects)
      if (sameName(o.name, name)) return &o;
  return nullptr;
}

Band* Report::findBand(std::string_view name) {
  for (Band& band : page_.bands)
    if (sameName(band.name, name)) return &band;
  return nullptr;
}

void Report::prepare(const PrepareContext& context) {
  prepared_.clear();
  PageBuilder builder(page_, context, prepared_);
  builder.newPage();
  for (const Band& band : page_.bands) builder.placeBand(band);
}

std::string expandExpressions(std::string_view text, const PrepareContext& context) {
  static constexpr std::string_view kDate = "[DATE]";
  std::string out;
  std::size_t at = 0;
  // Each "[DATE]" is replaced in turn, and the search goes on after it; the text after the last
  // one is appended unchanged.
  for (std::size_t hit; (hit = text.find(kDate, at)) != std::string_view::npos; at = hit + kDate.size()) {
    out.append(text.substr(at, hit - at));
    out += context.date;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace carvetra::report
