#include "core/editors/editor_descriptions.h"

#include <gtest/gtest.h>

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
  constexpr CalendarField kCalendarOfCertificates[] = {{"DataPresa", "certificati_datapresa"}};
  constexpr SideButton kVehicleButton[] = {{"btnEmail", "Email"}};

  std::vector<EditorDescription> wrong(6, kDelegheEditor);
  wrong[0].sections = kWithoutThePlace;
  wrong[1].sections = kOverTheAttachments;
  wrong[2].required = kRequiresAFlag;
  wrong[3].required = kRequiresACertificateField;
  wrong[4].calendarFields = kCalendarOfCertificates;
  wrong[5].sideButtons = kVehicleButton;
  for (std::size_t i = 0; i < wrong.size(); ++i) EXPECT_FALSE(fieldsKnown(wrong[i])) << i;

  EditorDescription textAsFlag = kDelegheEditor;
  textAsFlag.flagField = "Luogo";
  EXPECT_FALSE(fieldsKnown(textAsFlag));
}

}  // namespace
}  // namespace carvetra
