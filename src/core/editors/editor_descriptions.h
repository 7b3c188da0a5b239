#pragma once
// What differs between the three card editors, as data: sections, required fields and
// their messages, confirmations, hints, the button bar and the calendar fields. The
// fields themselves, their captions, capacities and typing transforms come from the
// record tables.
#include <span>
#include <string_view>

#include "core/archive/record.h"

namespace carvetra {

struct EditorSection {
  std::string_view name;   // objectName of the section frame
  std::string_view title;  // shown above the section
  std::string_view first;  // first and last field of the section, in record order
  std::string_view last;
};

struct RequiredField {
  std::string_view field;
  std::string_view message;
};

struct Hint {
  std::string_view control;
  std::string_view text;
};

// A small picture button beside a field.
struct SideButton {
  std::string_view control;
  std::string_view field;
};

// A date field that cannot be typed into: any key but Backspace and Delete opens the
// calendar with this mode.
struct CalendarField {
  std::string_view field;
  std::string_view mode;
};

struct EditorDescription {
  const RecordLayout& (*layout)();
  std::string_view mode;       // "veicoli", "deleghe" or "certificati"
  std::string_view flagField;  // the card's check box
  std::span<const EditorSection> sections;
  std::span<const RequiredField> required;
  std::string_view updatedMessage;
  std::string_view insertedMessage;
  std::string_view readyText;  // panInfo's first text
  std::span<const std::string_view> bar;  // the button bar, left to right ("lblPosizione" in place)
  std::span<const Hint> hints;
  std::span<const SideButton> sideButtons;
  std::span<const CalendarField> calendarFields;
};

extern const EditorDescription kVeicoliEditor;
extern const EditorDescription kDelegheEditor;
extern const EditorDescription kCertificatiEditor;

// Fields shown centred: years, dates, times, postcodes, provinces and the certificate number.
bool isCentredField(std::string_view name);

// Fields that New leaves alone and the settings file remembers: the delegate or
// consignee, the company and, for delegations, the place of signature.
bool isKeptField(std::string_view name);

inline constexpr std::string_view kAccessError =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
inline constexpr std::string_view kEmptyArchive = "L'archivio non contiene nessuna scheda.";
inline constexpr std::string_view kCalendarHint =
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";

}  // namespace carvetra
