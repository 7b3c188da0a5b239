#pragma once
// What differs between the three card editors, as data: sections, required fields and
// their messages, confirmations, hints, the button bar and the calendar fields. The
// fields themselves, their captions, capacities and typing transforms come from the
// record tables.
#include <cstddef>
#include <span>
#include <string_view>

#include "core/archive/archives.h"
#include "core/archive/record.h"

namespace carvetra {

struct EditorSection {
  std::string_view name;   // objectName of the section frame
  std::string_view title;  // shown above the section
  FieldName first;         // first and last field of the section, in record order
  FieldName last;
  // The fields that begin a new line of the section, after its first line: a residence
  // keeps its province and postcode on its own line, a name has a line to itself.
  std::span<const FieldName> lineStarts = {};
};

// A picture beside a section's title, from the picture resource.
struct SectionPicture {
  std::string_view section;  // objectName of the section frame
  std::string_view picture;
};

struct RequiredField {
  FieldName field;
  std::string_view message;
};

struct Hint {
  std::string_view control;
  std::string_view text;
};

// What a button of an editor's bar does. The position label has its place in the bar too.
enum class BarAction {
  Nuovo,
  Salva,
  Trova,
  Riepilogo,  // the editor's pending list
  Allega,
  Importa,
  Anteprima,
  Stampa,
  Primo,
  Indietro,
  Posizione,  // the position label, not a button
  Avanti,
  Ultimo,
  Esporta,
  Numerazione,
  Guida,
  Esci,
};

// One place of the bar, everything the editor needs to build and run it.
struct BarButton {
  std::string_view control;  // objectName
  std::string_view picture;  // the picture's file in the picture resource, without ".svg"
  std::string_view name;     // what the user calls it: written on a wide button and in the guide
  bool wide;                 // the name is written beside the picture
  std::string_view hint;     // the hint line's text, and the tooltip
  BarAction action;
  std::string_view key;  // the key that does the same, as portable key text ("Ctrl+N"); none if empty
};

// What a small button beside a field does with that field.
enum class SideAction {
  ControllaCodice,  // the codice fiscale check, or the partita IVA check for digits only
  ScriviEmail,
  ControllaIban,
  ControllaCarta,
  CancellaConsegnatario,  // empties the delegate's or consignee's fields
};

// A small picture button beside a field.
struct SideButton {
  std::string_view control;
  FieldName field;
  std::string_view picture;  // the picture's file in the picture resource, without ".svg"
  SideAction action;
};

// The date fields the calendar fills.
enum class CalendarTarget { DelegheData, CertificatiData, CertificatiDataPresa };

// The target's name as the calendar shows it in its hidden label lblMemory.
constexpr std::string_view calendarTargetName(CalendarTarget target) {
  switch (target) {
    case CalendarTarget::DelegheData: return "deleghe_data";
    case CalendarTarget::CertificatiData: return "certificati_data";
    case CalendarTarget::CertificatiDataPresa: break;
  }
  return "certificati_datapresa";
}

// A date field that cannot be typed into: any key but Backspace and Delete opens the
// calendar for this target.
struct CalendarField {
  FieldName field;
  CalendarTarget target;
};

// Whether the calendar of the field fills that very field of that editor.
constexpr bool calendarFits(Archive editor, const CalendarField& c) {
  switch (c.target) {
    case CalendarTarget::DelegheData: return editor == Archive::Deleghe && c.field == "Data";
    case CalendarTarget::CertificatiData: return editor == Archive::Certificati && c.field == "Data";
    case CalendarTarget::CertificatiDataPresa: return editor == Archive::Certificati && c.field == "DataPresa";
  }
  return false;
}

struct EditorDescription {
  const RecordLayout& layout;
  Archive archive;
  FieldName flagField;  // the card's check box, with the flag picture beside it
  std::span<const EditorSection> sections;
  std::span<const RequiredField> required;
  std::string_view updatedMessage;
  std::string_view insertedMessage;
  std::string_view readyText;      // panInfo's first text
  std::span<const BarButton> bar;  // left to right
  std::span<const Hint> hints;     // of the controls beside and in the sections
  std::span<const SideButton> sideButtons;
  std::span<const CalendarField> calendarFields;
  std::span<const SectionPicture> sectionPictures;
};

extern const EditorDescription kVeicoliEditor;
extern const EditorDescription kDelegheEditor;
extern const EditorDescription kCertificatiEditor;

// Whether every field the description names is one of its record's: the sections lay
// out every field but the attachments, each once and in record order; the required,
// side-button and calendar fields are text fields and the check box is the flag.
constexpr bool fieldsKnown(const EditorDescription& d) {
  const RecordLayout& layout = d.layout;
  int next = 0;
  for (const EditorSection& s : d.sections) {
    const auto first = layout.find(s.first.view());
    const auto last = layout.find(s.last.view());
    if (!first || !last || *first != next || *last < *first) return false;
    for (; next <= *last; ++next)
      if (layout.field(next).kind == FieldKind::Attachment) return false;
    int line = *first;
    for (const FieldName& start : s.lineStarts) {
      const auto at = layout.find(start.view());
      if (!at || *at <= line || *at > *last) return false;
      line = *at;
    }
  }
  for (; next < layout.fieldCount(); ++next)
    if (layout.field(next).kind != FieldKind::Attachment) return false;
  for (const RequiredField& r : d.required)
    if (!layout.hasText(r.field.view())) return false;
  for (const SideButton& b : d.sideButtons)
    if (!layout.hasText(b.field.view())) return false;
  for (const CalendarField& c : d.calendarFields)
    if (!layout.hasText(c.field.view()) || layout.field(layout.indexOf(c.field)).shape != Shape::Date ||
        !calendarFits(d.archive, c))
      return false;
  return layout.hasFlag(d.flagField.view());
}

// Whether every hint belongs to a control of the editor: a text field ("txt" and the
// field's name), the check box ("chk" and its name) or a side button.
constexpr bool hintsKnown(const EditorDescription& d) {
  for (const Hint& h : d.hints) {
    const std::string_view control = h.control;
    const std::string_view rest = control.substr(control.size() < 3 ? control.size() : 3);
    bool known = (control.starts_with("txt") && d.layout.hasText(rest)) ||
                 (control.starts_with("chk") && d.layout.hasFlag(rest));
    for (const SideButton& b : d.sideButtons) known = known || b.control == control;
    if (!known || h.text.empty()) return false;
  }
  return true;
}

// The bar's place of an action, if the editor has it.
constexpr const BarButton* barButton(const EditorDescription& d, BarAction action) {
  for (const BarButton& b : d.bar)
    if (b.action == action) return &b;
  return nullptr;
}

// Whether every section picture names a section of the editor.
constexpr bool sectionPicturesKnown(const EditorDescription& d) {
  for (const SectionPicture& p : d.sectionPictures) {
    bool found = false;
    for (const EditorSection& s : d.sections) found = found || s.name == p.section;
    if (!found || p.picture.empty()) return false;
  }
  return true;
}

// Whether a bar holds each action once, the position label among them, and gives each
// key to one button only.
constexpr bool barWellFormed(const EditorDescription& d) {
  for (std::size_t i = 0; i < d.bar.size(); ++i)
    for (std::size_t j = i + 1; j < d.bar.size(); ++j) {
      if (d.bar[i].action == d.bar[j].action || d.bar[i].control == d.bar[j].control) return false;
      if (!d.bar[i].key.empty() && d.bar[i].key == d.bar[j].key) return false;
    }
  for (const BarButton& b : d.bar)
    if ((b.action == BarAction::Posizione) == !b.picture.empty()) return false;
  return barButton(d, BarAction::Posizione) != nullptr;
}

// The longest value an office types into the field in everyday use ("28/12/2026" for a
// date, a codice fiscale of 16 characters, an IBAN of 27): the editors make every field
// wide enough to show it whole. Empty for the free texts, which may scroll.
std::string_view typicalValue(const FieldDef& def);

// Years, dates, times, postcodes, provinces and the certificate number are shown centred.
constexpr bool isCentredField(const FieldDef& def) { return def.shape != Shape::Free; }

// Fields that New leaves alone and the settings file remembers: the delegate or
// consignee, the company and, for delegations, the place of signature.
bool isKeptField(std::string_view name);

inline constexpr std::string_view kEmptyArchive = "L'archivio non contiene nessuna scheda.";
inline constexpr std::string_view kCalendarHint =
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";

}  // namespace carvetra
