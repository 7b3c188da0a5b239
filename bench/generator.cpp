/*
 * Builds synthetic cards for the three archives and writes them to disk. Each card gets its own
 * random engine, seeded from the run's seed and the card's index, so a card depends only on those
 * two and can be rebuilt without generating the cards before it. Values are drawn from fixed word
 * lists and from letter and digit patterns, then stored through the archive's layout, which skips
 * the fields that layout lacks. writeArchive joins the raw records into large blocks and writes
 * them in file order. writeDataFolder does the same for all three archives with one seed.
 */
#include "generator.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace carvetra::bench {

namespace {

// Cards pick from these lists by index through Dice, so reordering or adding entries changes every
// generated archive for the same seed.
constexpr std::array kSurnames = {
    "Rossi",       "Russo",   "Ferrari",  "Esposito", "Bianchi", "Romano",     "Colombo",  "Ricci",    "Marino",
    "Greco",       "Bruno",   "Gallo",    "Conti",    "De Luca", "Costa",      "Giordano", "Mancini",  "Rizzo",
    "Lombardi",    "Moretti", "Barbieri", "Fontana",  "Santoro", "Mariani",    "Rinaldi",  "Caruso",   "Ferrara",
    "Gal\xC3\xAC", "Martini", "Leone",    "Longo",    "Gentile", "Martinelli", "Vitale",   "Lombardo", "Serra"};
constexpr std::array kNames = {"Mario",         "Luca",      "Giuseppe", "Giovanni", "Anna",    "Francesca",
                               "Marco",         "Paola",     "Andrea",   "Laura",    "Stefano", "Chiara",
                               "Nicol\xC3\xB2", "Elena",     "Davide",   "Sara",     "Matteo",  "Giulia",
                               "Alessandro",    "Valentina", "Federico", "Martina"};
// kPlaces and kProvinces both hold 22 entries and are read with one shared index, so a place
// always comes with the province at the same position.
constexpr std::array kPlaces = {"Roma",    "Milano",  "Napoli",        "Torino",  "Palermo",      "Genova",
                                "Bologna", "Firenze", "Bari",          "Catania", "Venezia",      "Verona",
                                "Messina", "Padova",  "Trieste",       "Brescia", "Forl\xC3\xAC", "Cant\xC3\xB9",
                                "Parma",   "Modena",  "Reggio Emilia", "Perugia"};
constexpr std::array kProvinces = {"RM", "MI", "NA", "TO", "PA", "GE", "BO", "FI", "BA", "CT", "VE",
                                   "VR", "ME", "PD", "TS", "BS", "FC", "CO", "PR", "MO", "RE", "PG"};
constexpr std::array kMakes = {"Fiat",    "Lancia",         "Alfa Romeo", "Volkswagen", "Ford", "Opel", "Renault",
                               "Peugeot", "Citro\xC3\xABn", "Toyota",     "Mercedes",   "BMW",  "Audi", "Seat"};
constexpr std::array kModels = {"Panda", "Punto", "Ypsilon",  "Giulietta", "Golf", "Fiesta", "Corsa", "Clio", "206",
                                "C3",    "Yaris", "Classe A", "Serie 1",   "A3",   "Ibiza",  "Tipo",  "500"};
constexpr std::array kClasses = {"Autovettura", "Autocarro", "Motociclo", "Ciclomotore", "Rimorchio"};
constexpr std::array kStreets = {"Via Roma",
                                 "Via Garibaldi",
                                 "Corso Italia",
                                 "Via Mazzini",
                                 "Piazza Dante",
                                 "Via Verdi",
                                 "Viale della Libert\xC3\xA0",
                                 "Via Cavour"};
// Three of the twelve entries are empty, so about a quarter of the cards get a blank note.
constexpr std::array kNotes = {"",
                               "",
                               "",
                               "Veicolo incidentato",
                               "Manca il libretto",
                               "Ritiro a domicilio",
                               "Pratica urgente",
                               "Cliente da richiamare in mattinata",
                               "Radiazione gi\xC3\xA0 richiesta",
                               "Consegna chiavi di scorta",
                               "Ritiro da officina F.lli Neri & C.",
                               "Targhe < 2 (una smarrita)"};
constexpr std::array kDocuments = {"Carta d'identit\xC3\xA0", "Patente di guida", "Passaporto"};

// Every call advances the engine, so the order of calls in person and generateCard decides which
// value lands in which field; moving a call changes all later fields of that card, but no other
// card.
class Dice {
 public:
  // Seeding from seed and index lets generateCard(seed, i) rebuild the i-th card of any file on
  // its own, as the generator test and the search benchmarks do.
  Dice(std::uint64_t seed, std::int64_t index) : rng_(seed * 1000003u + static_cast<std::uint64_t>(index)) {}
  // Takes the remainder, giving 0 to n-1; n must be positive.
  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  template <class A>
  const char* pick(const A& items) {
    return items[below(static_cast<int>(items.size()))];
  }
  // Holds for percent out of 100 outcomes: chance(20) is true when below(100) gives 0 to 19.
  bool chance(int percent) { return below(100) < percent; }
  std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + below(10));
    return s;
  }
  std::string letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('A' + below(26));
    return s;
  }
  std::string date(int fromYear, int toYear) {
    char buf[40];  // room for any int the compiler can imagine in each field
    // The day runs 1 to 28, which is valid in every month, and the year covers both bounds:
    // date(2012, 2021) gives years 2012 to 2021.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", 1 + below(28), 1 + below(12),
                  fromYear + below(toYear - fromYear + 1));
    return buf;
  }
  std::string time() {
    char buf[8];
    // Hours run 7 to 18 and minutes 00 to 59; the five characters and the terminator fit in the 8
    // bytes.
    std::snprintf(buf, sizeof buf, "%02d:%02d", 7 + below(12), below(60));
    return buf;
  }

 private:
  std::mt19937_64 rng_;
};

// The arguments are computed before the layout is checked, so the draws happen even for missing
// fields and the sequence of draws stays the same whatever the layout.
void setIf(Record& r, const std::string& field, std::string_view value) {
  if (const auto i = r.layout().find(field)) r.setText(*i, value);
}

// The suffix is appended to each base name, e.g. "CodFisc" with "Pro" gives "CodFiscPro".
void person(Record& r, Dice& d, const char* suffix, const char* nameField) {
  const std::string s(suffix);
  setIf(r, nameField, std::string(d.pick(kSurnames)) + " " + d.pick(kNames));
  setIf(r, ("DataNasc" + s).c_str(), d.date(1940, 2000));
  const int place = d.below(static_cast<int>(kPlaces.size()));
  setIf(r, ("LuogoNasc" + s).c_str(), kPlaces[place]);
  setIf(r, ("ProvNasc" + s).c_str(), kProvinces[place]);
  // Six letters, two digits, a letter, two digits, a letter, three digits and a letter: 16
  // characters.
  setIf(r, ("CodFisc" + s).c_str(),
        d.letters(6) + d.digits(2) + d.letters(1) + d.digits(2) + d.letters(1) + d.digits(3) + d.letters(1));
  const int home = d.below(static_cast<int>(kPlaces.size()));
  setIf(r, ("ComuneRes" + s).c_str(), kPlaces[home]);
  setIf(r, ("ProvRes" + s).c_str(), kProvinces[home]);
  setIf(r, ("CapRes" + s).c_str(), d.digits(5));
  setIf(r, ("Via" + s).c_str(), std::string(d.pick(kStreets)) + " " + std::to_string(1 + d.below(200)));
  setIf(r, ("TipoDoc" + s).c_str(), d.pick(kDocuments));
  setIf(r, ("NumDoc" + s).c_str(), d.letters(2) + d.digits(7));
  // Reuses the residence index, so the issuing body matches the residence place.
  setIf(r, ("EnteRil" + s).c_str(), std::string("Comune di ") + kPlaces[home]);
  setIf(r, ("DataRil" + s).c_str(), d.date(2012, 2021));
  setIf(r, ("DataSca" + s).c_str(), d.date(2022, 2031));
}

}  // namespace

// The match is exact and case-sensitive; any other name gives nullopt.
std::optional<Archive> archiveNamed(std::string_view name) {
  if (name == "veicoli") return Archive::Veicoli;
  if (name == "deleghe") return Archive::Deleghe;
  if (name == "certificati") return Archive::Certificati;
  return std::nullopt;
}

std::string fileNameOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return std::string(kVeicoliFile);
    case Archive::Deleghe: return std::string(kDelegheFile);
    case Archive::Certificati: break;
  }
  // Certificati leaves the switch and gets the year-named file, e.g. the year followed by the
  // extension.
  return std::to_string(kCertificatiYear) + std::string(kCertificatiExtension);
}

// Up to the switch, every archive makes the same calls, so for the same seed and index a vehicle,
// delegation and certificate card share plate, make, owner and note. Only the archive-specific
// part differs.
Record generateCard(Archive archive, std::uint64_t seed, std::int64_t index) {
  Dice d(seed, index);
  Record r(layoutOf(archive));
  setIf(r, "Classe", d.pick(kClasses));
  setIf(r, "Marca", d.pick(kMakes));
  setIf(r, "Modello", d.pick(kModels));
  setIf(r, "Targa", d.letters(2) + d.digits(3) + d.letters(2));
  setIf(r, "Telaio", "ZFA" + d.letters(3) + d.digits(11));
  setIf(r, "Imm", std::to_string(1985 + d.below(35)));
  if (d.chance(20)) setIf(r, "Parti", "Mancano ruota di scorta e autoradio");
  person(r, d, "Pro", "Proprietario");
  setIf(r, "Note", d.pick(kNotes));
  switch (archive) {
    case Archive::Veicoli: {
      const std::string mobile = "3" + d.digits(9);
      setIf(r, "TelCel", mobile);
      if (d.chance(40)) setIf(r, "TelCasa", "0" + d.digits(8));
      if (d.chance(20)) setIf(r, "TelUff", "0" + d.digits(9));
      setIf(r, "Preferenziale", mobile);
      if (d.chance(50)) setIf(r, "Email", "cliente" + std::to_string(index) + "@posta.example");
      if (d.chance(30)) {
        setIf(r, "Iban", "IT" + d.digits(2) + d.letters(1) + d.digits(22));
        // Reads back the owner that person() stored above, so this must stay after that call.
        setIf(r, "Intestatario", r.text("Proprietario"));
      }
      if (d.chance(10)) {
        setIf(r, "Carta", "4" + d.digits(15));
        // substr(3) keeps month and year: "14/07/2027" becomes "07/2027".
        setIf(r, "ScadeCarta", d.date(2024, 2029).substr(3));
      }
      if (d.chance(15)) setIf(r, "Questioni", "Attendere documenti dal proprietario");
      setIf(r, "Ricontatta", d.chance(15) ? kSi : kNo);
      break;
    }
    case Archive::Deleghe:
      setIf(r, "Luogo", d.pick(kPlaces));
      setIf(r, "Data", d.date(2019, 2021));
      person(r, d, "Con", "Consegnatario");
      setIf(r, "Impresa", "Autodemolizioni Esempio srl");
      setIf(r, "Autorizzazione", "Aut. prov. n. 123/2015");
      setIf(r, "Firmata", d.chance(70) ? kSi : kNo);
      break;
    case Archive::Certificati:
      // Certificate numbers run 1 to count in file order.
      setIf(r, "NumCert", std::to_string(index + 1));
      setIf(r, "Data", d.date(kCertificatiYear, kCertificatiYear));
      setIf(r, "Ora", d.time());
      person(r, d, "Con", "Consegnatario");
      setIf(r, "Impresa", "Autodemolizioni Esempio srl");
      setIf(r, "Autorizzazione", "Aut. prov. n. 123/2015");
      setIf(r, "DataPresa", d.date(kCertificatiYear, kCertificatiYear));
      setIf(r, "OraPresa", d.time());
      setIf(r, "Cancellato", d.chance(60) ? kSi : kNo);
      break;
  }
  // About 10% of cards get one attachment, and 30% of those a second, so about 3% get two.
  if (d.chance(10)) {
    setIf(r, "File01", "documento_" + std::to_string(index) + ".pdf");
    setIf(r, "Desc01", "Delega firmata");
    if (d.chance(30)) {
      setIf(r, "File02", "foto_" + std::to_string(index) + ".jpg");
      setIf(r, "Desc02", "Foto del veicolo");
    }
  }
  return r;
}

bool writeArchive(const std::string& path, Archive archive, std::int64_t count, std::uint64_t seed) {
  // Written in large blocks, as a copy of the folder would be: how a file is written
  // decides how the system keeps it in its cache, and so how fast it is read back.
  constexpr std::size_t kBlock = 4 << 20;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::vector<char> block;
  // Room for one more record, because a block is written only after it reaches kBlock and can
  // overrun it by less than one record.
  block.reserve(kBlock + static_cast<std::size_t>(layoutOf(archive).size()));
  // Generation stops once the stream has failed.
  for (std::int64_t i = 0; i < count && out; ++i) {
    const Record r = generateCard(archive, seed, i);
    block.insert(block.end(), r.data(), r.data() + r.layout().size());
    // Writing waits until the block is full or the last card is added; with count 0 nothing is
    // written and the file is left truncated and empty.
    if (block.size() < kBlock && i + 1 < count) continue;
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
  }
  // The stream's failure state persists, so this is true only if the open, every write and the
  // final flush succeeded.
  return static_cast<bool>(out.flush());
}

bool writeDataFolder(const std::string& folder, std::int64_t count, std::uint64_t seed) {
  std::error_code ec;
  // An already existing folder is not an error.
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  // All three archives use the same seed; the first failure stops the loop and leaves the files
  // already written.
  for (Archive a : {Archive::Veicoli, Archive::Deleghe, Archive::Certificati})
    if (!writeArchive((std::filesystem::path(folder) / fileNameOf(a)).string(), a, count, seed)) return false;
  return true;
}

}  // namespace carvetra::bench
