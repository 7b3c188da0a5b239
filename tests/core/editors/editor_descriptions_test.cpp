#include "core/editors/editor_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace carvetra {
namespace {

// The checks the build runs on the three editors, here on delegation editors that name
// a field the delegation record does not have, or leave one out: each must be refused.
TEST(EditorDescriptions, AnEditorNamingAFieldItsRecordLacksIsRefused) {
  constexpr EditorSection kWithoutThePlace[] = {
      {"panVeicolo", "", "Classe", "Parti"},
      {"panDelegato", "", "Consegnatario", "DataScaCon"},
      {"panProprietario", "", "Proprietario", "DataScaPro"},
      {"panCentro", "", "Impresa", "Firmata"},
  };
  constexpr EditorSection kOverTheAttachments[] = {
      {"panFirma", "", "Luogo", "Data"},
      {"panVeicolo", "", "Classe", "Parti"},
      {"panDelegato", "", "Consegnatario", "DataScaCon"},
      {"panProprietario", "", "Proprietario", "DataScaPro"},
      {"panCentro", "", "Impresa", "Desc03"},
  };
  constexpr RequiredField kRequiresAFlag[] = {{"Firmata", "x"}};
  constexpr RequiredField kRequiresACertificateField[] = {{"NumCert", "x"}};
  constexpr CalendarField kCalendarOfCertificates[] = {{"DataPresa", CalendarTarget::CertificatiDataPresa}};
  constexpr CalendarField kCalendarFillingACertificate[] = {{"Data", CalendarTarget::CertificatiData}};
  constexpr SideButton kVehicleButton[] = {{"btnEmail", "Email", "email", SideAction::ScriviEmail}};

  std::vector<EditorDescription> wrong(7, kDelegheEditor);
  wrong[0].sections = kWithoutThePlace;
  wrong[1].sections = kOverTheAttachments;
  wrong[2].required = kRequiresAFlag;
  wrong[3].required = kRequiresACertificateField;
  wrong[4].calendarFields = kCalendarOfCertificates;
  wrong[5].sideButtons = kVehicleButton;
  wrong[6].calendarFields = kCalendarFillingACertificate;
  for (std::size_t i = 0; i < wrong.size(); ++i) EXPECT_FALSE(fieldsKnown(wrong[i])) << i;

  EditorDescription textAsFlag = kDelegheEditor;
  textAsFlag.flagField = "Luogo";
  EXPECT_FALSE(fieldsKnown(textAsFlag));
}

constexpr const EditorDescription* kEditors[] = {&kVeicoliEditor, &kDelegheEditor, &kCertificatiEditor};

// A button the three editors share is the same button in each: only the hint speaks of
// the editor's own cards.
TEST(EditorDescriptions, SharedBarButtonsAreTheSameInEveryEditor) {
  for (const EditorDescription* a : kEditors)
    for (const EditorDescription* b : kEditors)
      for (const BarButton& x : a->bar)
        for (const BarButton& y : b->bar) {
          if (x.control != y.control) continue;
          EXPECT_EQ(x.picture, y.picture) << x.control;
          EXPECT_EQ(x.name, y.name) << x.control;
          EXPECT_EQ(x.wide, y.wide) << x.control;
          EXPECT_EQ(x.action, y.action) << x.control;
          EXPECT_EQ(x.key, y.key) << x.control;
        }
}

// The keys themselves are pressed in the window tests; here, that every editor gives a
// key to the same nine actions.
TEST(EditorDescriptions, EveryEditorKeysTheSameActions) {
  const auto keyed = [](const EditorDescription& editor) {
    std::vector<BarAction> actions;
    for (const BarButton& b : editor.bar)
      if (!b.key.empty()) actions.push_back(b.action);
    std::sort(actions.begin(), actions.end());
    return actions;
  };
  EXPECT_EQ(keyed(kVeicoliEditor).size(), 9u);
  for (const EditorDescription* editor : kEditors) EXPECT_EQ(keyed(*editor), keyed(kVeicoliEditor));
}

// The checks the build runs on the bars, on delegation bars that each break one rule.
TEST(EditorDescriptions, AMalformedBarIsRefused) {
  constexpr BarButton kNuovo{"cmdNuovo", "nuovo", "Nuovo", false, "x", BarAction::Nuovo, "Ctrl+N"};
  constexpr BarButton kSalva{"cmdSalva", "salva", "Salva", false, "x", BarAction::Salva, "Ctrl+S"};
  constexpr BarButton kPosizione{"lblPosizione", "", "", false, "", BarAction::Posizione, ""};
  constexpr BarButton kWellFormed[] = {kNuovo, kPosizione, kSalva};
  constexpr BarButton kActionTwice[] = {
      kNuovo, kPosizione, kSalva, {"cmdAltro", "nuovo", "", false, "x", BarAction::Nuovo, ""}};
  constexpr BarButton kKeyTwice[] = {
      kNuovo, kPosizione, {"cmdSalva", "salva", "Salva", false, "x", BarAction::Salva, "Ctrl+N"}};
  constexpr BarButton kNoPosition[] = {kNuovo, kSalva};
  constexpr BarButton kNoPicture[] = {kNuovo, kPosizione, {"cmdSalva", "", "", false, "x", BarAction::Salva, ""}};
  constexpr SectionPicture kPictureOfNoSection[] = {{"panNessuno", "veicolo"}};

  EditorDescription editor = kDelegheEditor;
  editor.bar = kWellFormed;
  EXPECT_TRUE(barWellFormed(editor));
  for (std::span<const BarButton> bar :
       {std::span<const BarButton>(kActionTwice), std::span<const BarButton>(kKeyTwice),
        std::span<const BarButton>(kNoPosition), std::span<const BarButton>(kNoPicture)}) {
    editor.bar = bar;
    EXPECT_FALSE(barWellFormed(editor)) << bar.size();
  }
  EditorDescription pictured = kDelegheEditor;
  pictured.sectionPictures = kPictureOfNoSection;
  EXPECT_FALSE(sectionPicturesKnown(pictured));
}

}  // namespace
}  // namespace carvetra
