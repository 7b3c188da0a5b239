/*
 * Tests the checks on search, pending and export descriptions. fieldsKnown refuses any description
 * whose filters, line format, import actions, flag field or export columns name a field that its
 * record does not have, or a field of the wrong kind. importedFields returns the run of layout
 * fields that a mode action copies, from its first named field to its last, both included.
 */
#include "core/search/kinds.h"

#include <gtest/gtest.h>

namespace carvetra {
namespace {

// The checks the build runs on every description, here on descriptions that name a
// field of the wrong record: each must be refused.
TEST(Kinds, ADescriptionNamingAFieldOfAnotherRecordIsRefused) {
  SearchKind filterOfDelegations = trovaVeicoli();
  // This filter names a field of the delegation record inside the vehicle search.
  filterOfDelegations.filters[5].field = "Luogo";
  SearchKind linesOfDelegations = trovaVeicoli();
  linesOfDelegations.line = LineFormat::Delega;
  SearchKind filterOnAFlag = trovaDeleghe();
  filterOnAFlag.filters[0].field = "Firmata";

  // Each action names a source archive, then the first and the last field of the range it copies.
  // Delegation cards have no Questioni field, so this range has no end.
  constexpr ModeAction kImportsWhatDelegationsLack[] = {{Archive::Deleghe, "Classe", "Questioni"}};
  // Here the end of the range comes before its start, so the range runs backwards.
  constexpr ModeAction kImportsBackwards[] = {{Archive::Deleghe, "DataScaPro", "Classe"}};
  SearchKind importTooFar = trovaVeicoli();
  importTooFar.modes = kImportsWhatDelegationsLack;
  SearchKind importBackwards = trovaVeicoli();
  importBackwards.modes = kImportsBackwards;

  for (const SearchKind* kind :
       {&filterOfDelegations, &linesOfDelegations, &filterOnAFlag, &importTooFar, &importBackwards})
    EXPECT_FALSE(fieldsKnown(*kind)) << kind - &filterOfDelegations;

  PendingKind flagOfCertificates = nonFirmate();
  flagOfCertificates.flagField = "Cancellato";
  PendingKind textAsFlag = nonFirmate();
  // Targa is a text field, and a flag field must be a flag.
  textAsFlag.flagField = "Targa";
  EXPECT_FALSE(fieldsKnown(flagOfCertificates));
  EXPECT_FALSE(fieldsKnown(textAsFlag));

  ExportKind columnOfCertificates = expDeleghe();
  columnOfCertificates.columns[3].field = "DataPresa";
  EXPECT_FALSE(fieldsKnown(columnOfCertificates));
}

TEST(Kinds, AnImportCopiesTheRangeOfTheSourceRecord) {
  const ModeAction& fromVehicles = trovaVeicoli().modes[1];
  const auto fields = importedFields(veicoloLayout(), fromVehicles);
  // The range from Classe to DataScaPro in the vehicle layout holds 21 fields, both ends included.
  ASSERT_EQ(fields.size(), 21u);
  EXPECT_EQ(fields.front().name, "Classe");
  EXPECT_EQ(fields.back().name, "DataScaPro");
  EXPECT_EQ(importedFields(delegaLayout(), trovaDeleghe().modes[1]).size(), 37u);
  // The first mode of the vehicle search copies no fields.
  EXPECT_TRUE(importedFields(veicoloLayout(), trovaVeicoli().modes[0]).empty());
}

}  // namespace
}  // namespace carvetra
