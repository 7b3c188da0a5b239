// The card editors show whole the longest value an office types into each field every
// day, once a card holding such values is read from the archive; the residence keeps its
// province and postcode beside it, and the side buttons sit on their field's line.
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/archive_file.h"
#include "gui/editors/frmcertificati.h"
#include "gui/editors/frmdeleghe.h"
#include "gui/editors/frmveicoli.h"
#include "gui/ui/windows.h"
#include "support/gui_fixture.h"

namespace carvetra {
namespace {

using test::GuiFixture;

// Everyday values at their longest, by field.
const std::map<std::string, std::string>& everydayValues() {
  static const std::map<std::string, std::string> values = [] {
    std::map<std::string, std::string> v = {
        {"Data", "28/12/2026"},
        {"DataPresa", "28/12/2026"},
        {"Ora", "23:59"},
        {"OraPresa", "23:59"},
        {"NumCert", "1234/2026"},
        {"Luogo", "San Giovanni in Persiceto"},
        {"Classe", "Autoveicolo trasporto"},
        {"Marca", "Mercedes-Benz"},
        {"Modello", "Golf 1.6 TDI Highline"},
        {"Targa", "AB123CD"},
        {"Telaio", "WVWZZZ1KZ6W123456"},
        {"Imm", "2003"},
        {"TelCasa", "+39 347 1234567"},
        {"TelUff", "+39 347 1234567"},
        {"TelCel", "+39 347 1234567"},
        {"Preferenziale", "+39 347 1234567"},
        {"Email", "maria.dellacqua@example.it"},
        {"Iban", "IT60X0542811101000000123456"},
        {"Intestatario", "Dell'Acqua Maria Giovanna"},
        {"Banca", "Banca Popolare di Sondrio"},
        {"Carta", "4111 1111 1111 1111"},
        {"ScadeCarta", "12/2027"},
        {"Impresa", "Autodemolizioni Riva S.r.l."},
        {"Autorizzazione", "Aut. n. 12/2020 Provincia di Pisa"},
        {"Proprietario", "Dell'Acqua Maria Giovanna"},
        {"Consegnatario", "Dell'Acqua Maria Giovanna"},
    };
    // The owner ("Pro") and the delegate or consignee ("Con") have the same fields.
    for (const char* person : {"Pro", "Con"}) {
      const std::string p = person;
      v["DataNasc" + p] = "28/12/2026";
      v["LuogoNasc" + p] = "San Giovanni in Persiceto";
      v["ProvNasc" + p] = "RE";
      v["CodFisc" + p] = "DLLMGV85T68H223Z";
      v["ComuneRes" + p] = "Reggio nell'Emilia";
      v["ProvRes" + p] = "RE";
      v["CapRes" + p] = "40017";
      v["Via" + p] = "Via Giuseppe Garibaldi 145/B";
      v["TipoDoc" + p] = "Carta d'identità";
      v["NumDoc" + p] = "CA12345AB";
      v["EnteRil" + p] = "Comune di Reggio Emilia";
      v["DataRil" + p] = "28/12/2026";
      v["DataSca" + p] = "28/12/2026";
    }
    return v;
  }();
  return values;
}

// Free texts may scroll.
bool isFreeText(std::string_view name) { return name == "Parti" || name == "Note" || name == "Questioni"; }

// Whether the field draws its whole text without scrolling it: the text, plus the pixel
// the line edit keeps for its cursor, fits inside the frame, padding and the two pixels
// the line edit leaves on each side.
bool textFits(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  const QRect contents =
      edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
  return edit->fontMetrics().horizontalAdvance(edit->text()) + 1 <= contents.width() - 2 * 2;
}

// Whether no parent cuts the widget off, up to the window's panel.
bool wholeInside(const QWidget* widget, const QWidget* panel) {
  for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
    const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
    if (!parent->rect().contains(inParent)) return false;
    if (parent == panel) return true;
  }
  return false;
}

QPoint at(const QWidget* widget, const QWidget* panel) { return widget->mapTo(panel, QPoint(0, 0)); }

class FieldLayoutTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    startProgram();
  }

  // Stores one card of everyday values, opens the editor and reads the card.
  EditorWindow* showEverydayCard(EditorWindow* editor, const std::string& file) {
    if (auto* certificates = qobject_cast<TfrmCertificati*>(editor))
      certificates->setArchivePath(QString::fromStdString(dir.file(file)));
    Record card(editor->layout());
    for (const FieldDef& def : editor->layout().fields()) {
      if (def.kind != FieldKind::Text) continue;
      const auto value = everydayValues().find(std::string(def.name));
      card.setText(FieldName::of(def), value != everydayValues().end() ? value->second : "Testo libero");
    }
    EXPECT_GE(appendCard(dir.file(file), card), 0);
    bringUp(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    QTest::mouseClick(child<QToolButton>(editor, "cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(editor, "lblPosizione")->text(), "1");
    return editor;
  }

  void expectEveryValueWhole(EditorWindow* editor) {
    const QWidget* panel = editor->panel();
    int checked = 0;
    for (const FieldDef& def : editor->layout().fields()) {
      if (def.kind != FieldKind::Text || isFreeText(def.name)) continue;
      const QLineEdit* edit = editor->field(FieldName::of(def));
      const auto value = everydayValues().find(std::string(def.name));
      ASSERT_NE(value, everydayValues().end()) << def.name;
      EXPECT_EQ(edit->text(), QString::fromStdString(value->second));
      EXPECT_TRUE(textFits(edit)) << def.name << ": " << value->second << " in " << edit->width() << " pixels";
      EXPECT_TRUE(wholeInside(edit, panel)) << def.name;
      ++checked;
    }
    EXPECT_GT(checked, 20);
  }

  // The residence's province and postcode follow the comune on its line.
  static void expectResidenceOnOneLine(EditorWindow* editor, const char* person) {
    const QWidget* panel = editor->panel();
    const QString p = QString::fromLatin1(person);
    const auto* comune = editor->findChild<QLineEdit*>("txtComuneRes" + p);
    const auto* prov = editor->findChild<QLineEdit*>("txtProvRes" + p);
    const auto* cap = editor->findChild<QLineEdit*>("txtCapRes" + p);
    EXPECT_EQ(at(prov, panel).y(), at(comune, panel).y()) << person;
    EXPECT_EQ(at(cap, panel).y(), at(comune, panel).y()) << person;
    EXPECT_LT(at(comune, panel).x(), at(prov, panel).x());
    EXPECT_LT(at(prov, panel).x(), at(cap, panel).x());
  }

  // A side button stands right of its field, centred on the field's line.
  static void expectBesideItsField(EditorWindow* editor, const char* button, const char* field) {
    const QWidget* panel = editor->panel();
    const auto* b = child<QToolButton>(editor, button);
    const auto* f = editor->findChild<QLineEdit*>(field);
    const int buttonMiddle = at(b, panel).y() + b->height() / 2;
    const int fieldMiddle = at(f, panel).y() + f->height() / 2;
    EXPECT_NEAR(buttonMiddle, fieldMiddle, 1) << button;
    EXPECT_GE(at(b, panel).x(), at(f, panel).x() + f->width()) << button;
    EXPECT_TRUE(wholeInside(b, panel)) << button;
  }
};

struct EditorCase {
  const char* name;
  EditorWindow* (*editor)();
  const char* file;
  std::vector<const char*> persons;                         // "Pro", "Con"
  std::vector<std::pair<const char*, const char*>> beside;  // side button, its field
};

void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }

class EditorFieldLayout : public FieldLayoutTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorFieldLayout, ShowsEveryEverydayValueWholeAndEachButtonBesideItsField) {
  const EditorCase& c = GetParam();
  EditorWindow* editor = showEverydayCard(c.editor(), c.file);
  expectEveryValueWhole(editor);
  for (const char* person : c.persons) expectResidenceOnOneLine(editor, person);
  for (const auto& [button, field] : c.beside) expectBesideItsField(editor, button, field);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeEditors, EditorFieldLayout,
    ::testing::Values(EditorCase{"veicoli",
                                 [] { return static_cast<EditorWindow*>(findWindow<TfrmVeicoli>()); },
                                 "Veicoli.pro",
                                 {"Pro"},
                                 {{"btnCodFiscPro", "txtCodFiscPro"},
                                  {"btnEmail", "txtEmail"},
                                  {"btnIban", "txtIban"},
                                  {"btnCarta", "txtCarta"}}},
                      EditorCase{"deleghe",
                                 [] { return static_cast<EditorWindow*>(findWindow<TfrmDeleghe>()); },
                                 "Deleghe.pro",
                                 {"Pro", "Con"},
                                 {{"btnCancellaCon", "txtConsegnatario"},
                                  {"btnCodFiscCon", "txtCodFiscCon"},
                                  {"btnCodFiscPro", "txtCodFiscPro"}}},
                      EditorCase{"certificati",
                                 [] { return static_cast<EditorWindow*>(findWindow<TfrmCertificati>()); },
                                 "2026.pra",
                                 {"Pro", "Con"},
                                 {{"btnCancellaCon", "txtConsegnatario"},
                                  {"btnCodFiscCon", "txtCodFiscCon"},
                                  {"btnCodFiscPro", "txtCodFiscPro"}}}));

// Sizes are points: the fields' "Verdana 12" is 16 pixels high on a 96 dpi screen.
TEST_F(FieldLayoutTest, FieldFontsAreTwelvePoints) {
  auto* editor = findWindow<TfrmVeicoli>();
  const QFont font = editor->field("Targa")->font();
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(QFontInfo(font).pixelSize(), qRound(12 * editor->logicalDpiY() / 72.0));
}

}  // namespace
}  // namespace carvetra
