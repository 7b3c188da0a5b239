// The search scan, the pending-list scan and the spreadsheet export over an archive of
// 100,000 cards, written once into a temporary folder with varied, realistic values.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "archive/text.h"
#include "search/export_document.h"
#include "search/match.h"
#include "search/result_line.h"

namespace carvetra {
namespace {

constexpr int kCards = 100000;

const char* const kMakes[] = {"Fiat", "Lancia", "Alfa Romeo", "Volkswagen", "Renault", "Ford", "Opel", "Peugeot"};
const char* const kModels[] = {"Panda", "Punto", "Ypsilon", "Giulietta", "Golf", "Clio", "Fiesta", "Corsa", "208"};
const char* const kSurnames[] = {"Rossi", "Bianchi", "Esposito", "Colombo", "Ricci", "Marino", "Greco", "Bruno"};
const char* const kNames[] = {"Mario", "Anna", "Giuseppe", "Lucia", "Francesco", "Chiara", "Niccol\xC3\xB2"};

class Archive {
 public:
  Archive() {
    folder_ = std::filesystem::temp_directory_path() / ("carvetra-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::mt19937 random(2021);
    const auto pick = [&random](const auto& list) { return list[random() % std::size(list)]; };
    Record r(veicoloLayout());
    FILE* out = std::fopen(path().c_str(), "wb");
    for (int i = 0; i < kCards; ++i) {
      r.clear();
      r.setText("Classe", i % 7 ? "Autovettura" : "Autocarro");
      r.setText("Marca", pick(kMakes));
      r.setText("Modello", pick(kModels));
      r.setText("Targa", "AB" + std::to_string(100000 + i) + "CD");
      r.setText("Telaio", "ZFA" + std::to_string(1000000000 + i * 7));
      r.setText("Imm", std::to_string(1990 + i % 30));
      r.setText("Proprietario", std::string(pick(kSurnames)) + " " + pick(kNames));
      r.setText("CodFiscPro", "RSSMRA70A01H501" + std::string(1, static_cast<char>('A' + i % 26)));
      r.setText("ComuneResPro", "Perugia");
      r.setText("ViaPro", "Via Roma " + std::to_string(i % 200));
      r.setText("Preferenziale", "333 " + std::to_string(1000000 + i));
      r.setText("Email", "cliente" + std::to_string(i) + "@example.it");
      r.setText("Note", i % 3 ? "Ritirato con documenti in regola" : "Manca il certificato di propriet\xC3\xA0");
      r.setText("Questioni", i % 5 ? "" : "Richiamare per la firma");
      r.setText("Ricontatta", i % 5 ? kNo : kSi);
      std::fwrite(r.data(), 1, static_cast<std::size_t>(r.layout().size()), out);
    }
    std::fclose(out);
  }
  ~Archive() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string path() const { return (folder_ / "Veicoli.pro").string(); }
  std::string exportPath() const { return (folder_ / "Veicoli_e_Proprietari.xls").string(); }

 private:
  std::filesystem::path folder_;
};

const Archive& archive() {
  static const Archive a;
  return a;
}

void searchWith(benchmark::State& state, const std::vector<std::pair<const char*, const char*>>& filters) {
  CardFilter filter(veicoloLayout());
  for (const auto& [field, text] : filters) filter.add(field, toCp1252(text));
  const auto accept = [&filter](const std::uint8_t* record) { return filter.accepts(record); };
  std::size_t listed = 0;
  for (auto _ : state) {
    ResultList list;
    collectLines(archive().path(), LineFormat::Veicolo, accept, list);
    listed = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["cards/s"] = benchmark::Counter(static_cast<double>(kCards), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SearchAllBlank(benchmark::State& state) { searchWith(state, {}); }
void BM_SearchTwoFilters(benchmark::State& state) { searchWith(state, {{"Marca", "fiat"}, {"Proprietario", "rossi "}}); }
void BM_SearchNoMatch(benchmark::State& state) { searchWith(state, {{"Note", "introvabile"}, {"Targa", "zz"}}); }

void BM_PendingList(benchmark::State& state) {
  const int flag = veicoloLayout().indexOf("Ricontatta");
  const auto accept = [flag](const std::uint8_t* record) {
    return trimmed(slotBytes(veicoloLayout(), record, flag)) == "S\xEC";
  };
  for (auto _ : state) {
    ResultList list;
    collectLines(archive().path(), LineFormat::VeicoloQuestioni, accept, list);
    benchmark::DoNotOptimize(list);
  }
}

void BM_FindNextThroughTheWholeList(benchmark::State& state) {
  ResultList list;
  collectLines(archive().path(), LineFormat::Veicolo, {}, list);
  for (auto _ : state) benchmark::DoNotOptimize(findNextLine(list.lines, "introvabile", 0, false));
}

void BM_ExportPreview(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    ExportTable table(expVeicoli());
    table.load(archive().path());
    benchmark::DoNotOptimize(table);
    bytes = table.rowCount();
  }
  state.counters["rows"] = static_cast<double>(bytes);
}

void BM_ExportWrite(benchmark::State& state) {
  ExportTable table(expVeicoli());
  table.load(archive().path());
  for (auto _ : state) writeExport(archive().exportPath(), table);
  state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(archive().exportPath())) / 1e6;
}

BENCHMARK(BM_SearchAllBlank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PendingList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextThroughTheWholeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvetra

BENCHMARK_MAIN();
