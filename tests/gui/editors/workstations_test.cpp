// Two workstations on one folder, as two editor windows over the same archive: a save
// never silently undoes the other's save, and no certificate number is given twice.
#include <QDate>
#include <functional>

#include "core/archive/archive_file.h"
#include "core/settings/settings_file.h"
#include "support/qstring_print.h"
#include "support/search_fixture.h"

namespace carvetra {
namespace {

const QString kChangedQuestion = QString::fromUtf8(
    "Attenzione: la scheda è stata modificata da un'altra postazione dopo che è stata aperta.\r\n\r\n"
    "Si vogliono sovrascrivere le modifiche dell'altra postazione?");

QString numberHeld(const QString& shown, const QString& given) {
  return QString::fromUtf8(
             "Attenzione: il numero %1 è già stato assegnato a un altro certificato di questo archivio.\r\n\r\n"
             "Al certificato corrente è stato assegnato il numero %2: controllarlo e salvare di nuovo.")
      .arg(shown, given);
}

class Workstations : public test::GuiTest {
 protected:
  // A second workstation's editor of the same kind, over the same archive.
  std::unique_ptr<EditorWindow> secondEditor(Archive archive) {
    std::unique_ptr<EditorWindow> editor;
    if (archive == Archive::Veicoli) editor = std::make_unique<TfrmVeicoli>();
    if (archive == Archive::Deleghe) editor = std::make_unique<TfrmDeleghe>();
    if (archive == Archive::Certificati) {
      auto certificates = std::make_unique<TfrmCertificati>();
      certificates->setArchivePath(QString::fromStdString(dir.file("2021.pra")));
      editor = std::move(certificates);
    }
    return editor;
  }
  EditorWindow* firstEditor(Archive archive) {
    if (archive == Archive::Veicoli) return veicoli.get();
    if (archive == Archive::Deleghe) return deleghe.get();
    return certificati.get();
  }

  static void retype(EditorWindow* editor, FieldName field, const QString& text) {
    QLineEdit* edit = editor->field(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  std::string stored(const std::string& file, const RecordLayout& layout, std::int64_t index, FieldName field) {
    Record r(layout);
    return readCard(dir.file(file), index, r) ? r.text(field) : "(unreadable)";
  }
};

// A card with every text field filled with its own name, numbered for certificates.
Record filledCard(const RecordLayout& layout, const char* number) {
  Record r(layout);
  for (const FieldDef& f : layout.fields())
    if (f.kind == FieldKind::Text) r.setText(FieldName::of(f), f.name);
  if (layout.has("NumCert")) r.setText("NumCert", number);
  return r;
}

TEST_F(Workstations, ASaveOverAnotherWorkstationsSaveAsksFirst) {
  struct Case {
    Archive archive;
    const char* file;
    const RecordLayout& layout;
    const char* updated;  // the information message of an update
  } cases[] = {
      {Archive::Veicoli, "Veicoli.pro", veicoloLayout(),
       "Le modifiche apportate alla scheda corrente sono state salvate in archivio."},
      {Archive::Deleghe, "Deleghe.pro", delegaLayout(),
       "Le modifiche apportate alla delega corrente sono state salvate in archivio."},
      {Archive::Certificati, "2021.pra", certificatoLayout(),
       "Le modifiche apportate al Certificato di Rottamazione corrente sono state salvate in archivio."},
  };
  createEditors();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    test::writeArchive(dir.file(c.file), {filledCard(c.layout, "1"), filledCard(c.layout, "2")});
    EditorWindow* mine = firstEditor(c.archive);
    const auto other = secondEditor(c.archive);
    for (EditorWindow* editor : {mine, other.get()}) {
      activate(editor);
      click(editor, "cmdPrimo");
    }

    // The other workstation saves first: its card had not changed, so no question.
    activate(other.get());
    retype(other.get(), "Note", "dall'altra postazione");
    click(other.get(), "cmdSalva");
    EXPECT_EQ(takeMessage().text, c.updated);

    // No: nothing written, the screen stays as it is.
    activate(mine);
    retype(mine, "Note", "da questa postazione");
    answers = {QMessageBox::No};
    click(mine, "cmdSalva");
    const ShownMessage asked = takeMessage();
    EXPECT_EQ(asked.kind, MsgKind::Question);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.text, kChangedQuestion);
    EXPECT_EQ(stored(c.file, c.layout, 0, "Note"), "dall'altra postazione");
    EXPECT_EQ(text(mine, "txtNote"), "da questa postazione");
    EXPECT_EQ(text(mine, "lblPosizione"), "1");

    // Yes: saved as any update is; saving again asks nothing, the card being the one saved.
    answers = {QMessageBox::Yes};
    click(mine, "cmdSalva");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, kChangedQuestion);
    EXPECT_EQ(messages[1].text, c.updated);
    messages.clear();
    EXPECT_EQ(stored(c.file, c.layout, 0, "Note"), "da questa postazione");
    click(mine, "cmdSalva");
    EXPECT_EQ(takeMessage().text, c.updated);

    // The other workstation, told of it in turn, says No and looks at the stored card.
    activate(other.get());
    answers = {QMessageBox::No};
    click(other.get(), "cmdSalva");
    EXPECT_EQ(takeMessage().text, kChangedQuestion);
    click(other.get(), "cmdPrimo");
    EXPECT_EQ(text(other.get(), "txtNote"), "da questa postazione");
    EXPECT_EQ(countCards(dir.file(c.file), c.layout.size()), 2);
    mine->hide();
  }
}

TEST_F(Workstations, ACertificateNumberAlreadyGivenIsRefusedWithTheNextFreeOne) {
  test::writeBytes(dir.file("Carvetra.ini"),
                   "[Numerazione Certificati]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n");
  const QString year = QDate::currentDate().toString("yyyy");
  createEditors();
  const auto other = secondEditor(Archive::Certificati);
  EditorWindow* mine = certificati.get();
  // Both workstations press New before either saves: both are offered number 1.
  for (EditorWindow* editor : {mine, other.get()}) {
    activate(editor);
    click(editor, "cmdNuovo");
    EXPECT_EQ(text(editor, "txtNumCert"), "1/" + year);
    const FieldName required[] = {"Classe", "Marca", "Modello", "Targa", "Telaio", "Consegnatario"};
    for (FieldName field : required) retype(editor, field, qstr(field.view()));
  }
  activate(mine);
  click(mine, "cmdSalva");
  EXPECT_EQ(takeMessage().text, "Il Certificato di Rottamazione corrente è stato inserito in archivio.");

  activate(other.get());
  click(other.get(), "cmdSalva");
  const ShownMessage warned = takeMessage();
  EXPECT_EQ(warned.kind, MsgKind::Warning);
  EXPECT_EQ(warned.buttons, QMessageBox::Ok);
  EXPECT_EQ(warned.text, numberHeld("1/" + year, "2/" + year));
  EXPECT_EQ(text(other.get(), "txtNumCert"), "2/" + year);
  EXPECT_EQ(text(other.get(), "lblPosizione"), "");
  EXPECT_EQ(countCards(dir.file("2021.pra"), 3736), 1);

  // Checked and saved again, it is the second certificate.
  click(other.get(), "cmdSalva");
  EXPECT_EQ(takeMessage().text, "Il Certificato di Rottamazione corrente è stato inserito in archivio.");
  EXPECT_EQ(text(other.get(), "lblPosizione"), "2");

  // An update is checked too, its own card aside; the next free number now is 3.
  retype(other.get(), "NumCert", "2/" + year);
  click(other.get(), "cmdSalva");
  EXPECT_EQ(takeMessage().kind, MsgKind::Information);
  retype(other.get(), "NumCert", " 1/" + year);
  click(other.get(), "cmdSalva");
  EXPECT_EQ(takeMessage().text, numberHeld("1/" + year, "3/" + year));
  EXPECT_EQ(text(other.get(), "txtNumCert"), "3/" + year);
  EXPECT_EQ(stored("2021.pra", certificatoLayout(), 1, "NumCert"), ("2/" + year).toStdString());
}

TEST_F(Workstations, ADelegateNameWithLineBreaksStaysOneSettingsEntry) {
  // A delegation written elsewhere, whose delegate name breaks its line into a section
  // and a key of the numbering.
  Record card = filledCard(delegaLayout(), "");
  test::setRawSlot(card, "Consegnatario", "Rossi\r\n[Numerazione Certificati]\r\nInizio=abc");
  test::writeArchive(dir.file("Deleghe.pro"), {card});
  createEditors();
  activate(deleghe.get());
  click(deleghe.get(), "cmdPrimo");
  click(deleghe.get(), "cmdEsci");

  const std::string ini = test::readBytes(dir.file("Carvetra.ini"));
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 18) << ini;
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '['), 2) << ini;  // its own header, and the one in the name
  EXPECT_EQ(ini.rfind("[Certificati]\r\n", 0), 0u);
  EXPECT_EQ(readNumbering(dir.file("Carvetra.ini")).start, 1);
  EXPECT_NE(ini.find("Consegnatario=Rossi"), std::string::npos);
}

}  // namespace
}  // namespace carvetra
