// The scans behind the windows, on generated archives of 1,000, 10,000 and 100,000
// cards already in the system's cache: a search with 1, 3 and 10 filters, each pending
// list, find-next through a long list, and the spreadsheet export of a whole archive.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench_archives.h"
#include "core/search/export_document.h"
#include "core/search/kinds.h"
#include "core/search/match.h"
#include "core/search/result_line.h"
#include "core/text/text.h"

namespace carvetra::bench {
namespace {

struct Typed {
  FieldName field;
  std::string text;  // UTF-8
};
using Filters = std::vector<Typed>;

const SearchKind& searchKindOf(Archive archive) {
  switch (archive) {
    case Archive::Veicoli: return trovaVeicoli();
    case Archive::Deleghe: return trovaDeleghe();
    case Archive::Certificati: break;
  }
  return trovaCertificati();
}

// Every filter of the window filled in with the values of one card in the middle of
// the archive that has them all: what someone looking for that very card might type.
Filters everyFilterOfOneCard(const SearchKind& kind, std::int64_t cards) {
  for (std::int64_t i = cards / 2;; ++i) {
    const Record card = generateCard(kind.archive, 1, i);
    Filters filters;
    for (const FilterDef& f : kind.filters)
      if (const std::string value = card.text(f.field); !value.empty()) filters.push_back({f.field, value});
    if (filters.size() == kind.filters.size()) return filters;
  }
}

Filters filtersFor(const SearchKind& kind, int count, std::int64_t cards) {
  if (count == 1) return {{"Proprietario", "rossi"}};
  if (count == 3) return {{"Marca", "fiat"}, {"Proprietario", "rossi"}, {"Targa", "a"}};
  return everyFilterOfOneCard(kind, cards);
}

// As the search window runs it: the typed texts into a filter, the scan, the lines.
void BM_Search(benchmark::State& state, Archive archive) {
  const std::int64_t cards = state.range(0);
  const SearchKind& kind = searchKindOf(archive);
  const std::string& path = benchArchives().archive(archive, cards);
  const Filters typed = filtersFor(kind, static_cast<int>(state.range(1)), cards);
  std::size_t listed = 0;
  for (auto _ : state) {
    CardFilter filter(layoutOf(archive));
    for (const auto& [field, text] : typed) filter.add(field, text);
    ResultList list;
    collectLines(
        path, kind.line, [&filter](const std::uint8_t* record) { return filter.accepts(record); }, list);
    listed = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["cards/s"] =
      benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(BM_Search, veicoli, Archive::Veicoli)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 3, 10}})
    ->ArgNames({"cards", "filters"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, deleghe, Archive::Deleghe)
    ->ArgsProduct({{100000}, {1, 3, 10}})
    ->ArgNames({"cards", "filters"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, certificati, Archive::Certificati)
    ->ArgsProduct({{100000}, {1, 3, 10}})
    ->ArgNames({"cards", "filters"})
    ->Unit(benchmark::kMillisecond);

// As a pending list builds itself: the cards whose flag holds the listed value.
void BM_PendingList(benchmark::State& state, const PendingKind& (*which)()) {
  const PendingKind& kind = which();
  const std::string& path = benchArchives().archive(kind.archive, state.range(0));
  const RecordLayout& layout = layoutOf(kind.archive);
  const int flag = layout.indexOf(kind.flagField);
  const std::string listed = toCp1252(kind.listedValue);
  std::size_t lines = 0;
  for (auto _ : state) {
    ResultList list;
    collectLines(
        path, kind.line, [&](const std::uint8_t* record) { return trimmed(slotBytes(layout, record, flag)) == listed; },
        list);
    lines = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["listed"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_PendingList, daricontattare, &daRicontattare)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PendingList, nonfirmate, &nonFirmate)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PendingList, nonconsegnati, &nonConsegnati)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);

void BM_FindNextThroughTheWholeList(benchmark::State& state) {
  ResultList list;
  collectLines(benchArchives().archive(Archive::Veicoli, state.range(0)), LineFormat::Veicolo, {}, list);
  for (auto _ : state) benchmark::DoNotOptimize(findNextLine(list.lines, "introvabile", 0, false));
}
BENCHMARK(BM_FindNextThroughTheWholeList)->Arg(100000)->ArgName("cards")->Unit(benchmark::kMillisecond);

// The export window's preview: the 25 values of every card.
void BM_ExportPreview(benchmark::State& state, const ExportKind& (*which)()) {
  const ExportKind& kind = which();
  const std::string& path = benchArchives().archive(kind.archive, state.range(0));
  for (auto _ : state) {
    ExportTable table(kind);
    table.load(path);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK_CAPTURE(BM_ExportPreview, veicoli, &expVeicoli)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);

// The whole export of an archive to its ".xls": the table read, then the file written.
void BM_Export(benchmark::State& state, const ExportKind& (*which)()) {
  const ExportKind& kind = which();
  const std::string& path = benchArchives().archive(kind.archive, state.range(0));
  const std::string out = benchArchives().file(std::string(kind.fileName));
  for (auto _ : state) {
    ExportTable table(kind);
    table.load(path);
    writeExport(out, table);
  }
  state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
  std::filesystem::remove(out);
}
BENCHMARK_CAPTURE(BM_Export, veicoli, &expVeicoli)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, deleghe, &expDeleghe)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, certificati, &expCertificati)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("cards")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvetra::bench

BENCHMARK_MAIN();
