#pragma once
// Our own small report engine. A template is plain data: a page with its paper and
// margins, objects placed straight on it and, for lists, bands stacked from the top.
// prepare() lays the template out into pages of objects placed on the paper; the
// windows layer only paints those pages. Every length here is in millimetres.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace carvetra::report {

// The unit the list template's heights are given in: 1/96 inch.
inline constexpr double kUnitsPerMm = 96.0 / 25.4;
constexpr double unitsToMm(double units) { return units / kUnitsPerMm; }
constexpr double mmToUnits(double mm) { return mm * kUnitsPerMm; }

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

enum class ObjectKind { Text, Rectangle, Line };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct Font {
  std::string family = "Arial";
  double points = 9;
  bool bold = false;
  Colour colour = kBlack;
};

// Outlines and lines are all the same thin black stroke.
inline constexpr double kThinLine = 0.2;

struct ReportObject {
  ObjectKind kind = ObjectKind::Text;
  // Only the objects the program fills carry a name; the fixed parts have none.
  std::string name;
  // A line runs from (x, y) to (x + width, y + height).
  Box box;
  std::optional<Colour> fill;
  bool outline = false;

  // Text objects. A text never wraps: each line prints on one line and is cut at
  // the box's edge.
  Font font;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  double padding = 0;    // kept free at the left and right of the text
  double linePitch = 0;  // for a memo of several lines: the distance between them
  // Only where this is on is "[DATE]" replaced; anywhere else brackets print as they are.
  bool expressions = false;
  std::vector<std::string> lines;

  // The whole text as one line; an empty text leaves no line at all.
  void setText(std::string_view text);
  std::string text() const;
};

enum class BandKind {
  ReportTitle,  // once, at the top of the first page
  MasterData,   // once; when it does not fit it continues on the following pages
  Footer,       // once, after the data band
};

struct Band {
  std::string name;
  BandKind kind = BandKind::MasterData;
  double height = 0;
  std::vector<ReportObject> objects;  // placed relative to the band's top-left corner
};

enum class Orientation { Portrait, Landscape };

struct Page {
  std::string name;
  // The paper as it is fed, portrait; the orientation decides which side is the width.
  double paperWidth = 210;
  double paperHeight = 297;
  Orientation orientation = Orientation::Portrait;
  double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
  // Placed relative to the printable area, on every prepared page.
  std::vector<ReportObject> objects;
  std::vector<Band> bands;

  double width() const { return orientation == Orientation::Portrait ? paperWidth : paperHeight; }
  double height() const { return orientation == Orientation::Portrait ? paperHeight : paperWidth; }
  double printableHeight() const { return height() - marginTop - marginBottom; }
};

// A laid-out page: every object placed relative to the paper's top-left corner, its
// texts final.
struct PreparedPage {
  double width = 0;
  double height = 0;
  Orientation orientation = Orientation::Portrait;
  std::vector<ReportObject> objects;
};

// What prepare() puts in place of the expressions it knows.
struct PrepareContext {
  std::string date;  // "[DATE]"
};

class Report {
 public:
  Report(std::string name, Page page);

  const std::string& name() const { return name_; }
  Page& page() { return page_; }
  const Page& page() const { return page_; }

  // Looks an object up by name, on the page and in the bands; letter case does not matter.
  ReportObject* findObject(std::string_view name);
  Band* findBand(std::string_view name);

  // Lays the template out afresh; the pages of an earlier prepare() are discarded.
  void prepare(const PrepareContext& context);
  const std::vector<PreparedPage>& preparedPages() const { return prepared_; }

 private:
  std::string name_;
  Page page_;
  std::vector<PreparedPage> prepared_;
};

// Replaces "[DATE]"; any other bracketed text is left as it is.
std::string expandExpressions(std::string_view text, const PrepareContext& context);

}  // namespace carvetra::report
