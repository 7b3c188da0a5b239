/*
 * Checks the guide texts each topic yields. It covers titles and paragraph counts, and that the
 * overview repeats the three application topics in order. It checks that the three export topics
 * share all but their first paragraph, that the keys topic covers every editor key, and how
 * guideText joins paragraphs.
 */
#include "core/app/guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/editors/editor_descriptions.h"

namespace carvetra {
namespace {

// Appends the lists end to end, in the order given, into one vector.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(Guide, EveryTopicHasItsTitleAndParagraphCount) {
  const std::map<GuideTopic, std::pair<std::string, std::size_t>> expected = {
      {GuideTopic::Panoramica, {"Uno sguardo a Carvetra.", 36}},
      {GuideTopic::Veicoli, {"Applicazione Veicoli e Proprietari.", 7}},
      {GuideTopic::Deleghe, {"Applicazione Deleghe per Demolizioni.", 10}},
      {GuideTopic::Certificati, {"Applicazione Certificati di Rottamazione.", 13}},
      {GuideTopic::EsportaVeicoli, {"Esportazione archivio veicoli e proprietari in Microsoft Excel.", 3}},
      {GuideTopic::EsportaDeleghe, {"Esportazione archivio deleghe per demolizioni in Microsoft Excel.", 3}},
      {GuideTopic::EsportaCertificati, {"Esportazione archivio Certificati di Rottamazione in Microsoft Excel.", 3}},
      {GuideTopic::CopieSicurezza, {"Copie di sicurezza", 4}},
      {GuideTopic::MessaggiErrore, {"Messaggi di errore", 1}},
      {GuideTopic::Tasti, {"Tasti di scelta rapida", 10}},
  };
  // A topic missing from this table either fails the size check or makes expected.at() throw, so
  // the table must track kAllGuideTopics.
  ASSERT_EQ(std::size(kAllGuideTopics), expected.size());
  for (GuideTopic topic : kAllGuideTopics) {
    const auto& [title, count] = expected.at(topic);
    EXPECT_EQ(guideTitle(topic), title);
    const auto paragraphs = guideParagraphs(topic);
    EXPECT_EQ(paragraphs.size(), count) << title;
    for (const auto& p : paragraphs) {
      // Each paragraph must be longer than 40 bytes and hold no CR or LF, since guideText
      // separates paragraphs with CRLF pairs.
      EXPECT_GT(p.size(), 40u) << title;
      EXPECT_EQ(p.find_first_of("\r\n"), std::string::npos) << p;
    }
  }
}

TEST(Guide, OverviewWalksThroughTheThreeApplications) {
  const auto overview = guideParagraphs(GuideTopic::Panoramica);
  const auto applications = concat({guideParagraphs(GuideTopic::Veicoli), guideParagraphs(GuideTopic::Deleghe),
                                    guideParagraphs(GuideTopic::Certificati)});
  // One opening paragraph, then the 7 + 10 + 13 = 30 application paragraphs, then 5 closing ones:
  // 36, as the table above expects.
  ASSERT_EQ(overview.size(), 1 + applications.size() + 5);
  EXPECT_TRUE(std::equal(applications.begin(), applications.end(), overview.begin() + 1));
  // Index 33 is the third of the five closing paragraphs, which sit at 31 to 35.
  EXPECT_NE(overview[33].find("\"lanternablusud\""), std::string::npos);  // the first access
  EXPECT_NE(overview.back().find("PRA"), std::string::npos);
}

TEST(Guide, ExportTopicsDifferOnlyInTheArchiveTheyName) {
  const auto veicoli = guideParagraphs(GuideTopic::EsportaVeicoli);
  const auto deleghe = guideParagraphs(GuideTopic::EsportaDeleghe);
  const auto certificati = guideParagraphs(GuideTopic::EsportaCertificati);
  EXPECT_NE(veicoli[0].find("veicoli e proprietari"), std::string::npos);
  EXPECT_NE(deleghe[0].find("deleghe per demolizioni"), std::string::npos);
  EXPECT_NE(certificati[0].find("Certificati di Rottamazione"), std::string::npos);
  EXPECT_NE(veicoli[0].find("\"Esporta archivio\""), std::string::npos);
  // Each export topic has 3 paragraphs; the second and third must be identical across all three
  // topics.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(veicoli[i], deleghe[i]);
    EXPECT_EQ(veicoli[i], certificati[i]);
  }
}

// The keys' topic is written from the bars: every key of every editor is there, with the
// button it stands for.
TEST(Guide, TheKeysTopicListsEveryKeyOfTheEditors) {
  const auto paragraphs = guideParagraphs(GuideTopic::Tasti);
  for (const EditorDescription* editor : {&kVeicoliEditor, &kDelegheEditor, &kCertificatiEditor})
    for (const BarButton& b : editor->bar) {
      if (b.key.empty()) continue;
      // For key Ctrl+End on button "Ultimo" this is: Ctrl+End, come il pulsante "Ultimo": and some
      // paragraph must start with it.
      const std::string entry = std::string(b.key) + ", come il pulsante \"" + std::string(b.name) + "\": ";
      EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& p) {
        return p.starts_with(entry);
      })) << entry;
    }
  // The loop above matches entries by prefix only; this entry is checked whole and must occur
  // once, not repeated.
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(),
                       "Ctrl+End, come il pulsante \"Ultimo\": visualizza l'ultima scheda in archivio."),
            1);
}

TEST(Guide, TextSeparatesParagraphsWithAnEmptyLine) {
  const auto paragraphs = guideParagraphs(GuideTopic::Veicoli);
  std::string expected = paragraphs[0];
  // Paragraphs a and b join as a, CRLF, CRLF, b: the first pair ends the line and the second
  // leaves an empty one.
  for (std::size_t i = 1; i < paragraphs.size(); ++i) expected += "\r\n\r\n" + paragraphs[i];
  EXPECT_EQ(guideText(GuideTopic::Veicoli), expected);
}

// Support asks for the log: the guide tells the user which file it is and where.
TEST(Guide, TheErrorTopicNamesTheLogAndItsFolder) {
  const std::string text = guideText(GuideTopic::MessaggiErrore);
  // Each name only has to appear somewhere in the joined text, in any paragraph.
  for (const char* words : {"Carvetra.log", "Carvetra.log.1", "cartella del programma"})
    EXPECT_NE(text.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace carvetra
