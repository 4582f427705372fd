// Speed of the number and text rules that run on every box change and in every SQL comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Corrida.h"
#include "vb/vb.h"

// The two strings differ only in letter case, so the comparison cannot settle early on a differing
// letter.
static void BM_CompareNoCaseAscii(benchmark::State& state) {
    const std::string a = "CONSTRUCTORA LOS ANDES SOCIEDAD ANONIMA CERRADA";
    const std::string b = "constructora los andes sociedad anonima cerradA";
    for (auto _ : state) benchmark::DoNotOptimize(vb::CompareNoCase(a, b));
}
BENCHMARK(BM_CompareNoCaseAscii);

// The same case-only difference, with accented capitals and Ñ, which are outside ASCII.
static void BM_CompareNoCaseAccented(benchmark::State& state) {
    const std::string a = "COMPAÑÍA MINERA SEÑOR DE LA ASUNCIÓN";
    const std::string b = "compañía minera señor de la asunción";
    for (auto _ : state) benchmark::DoNotOptimize(vb::CompareNoCase(a, b));
}
BENCHMARK(BM_CompareNoCaseAccented);

static void BM_BoxAmount(benchmark::State& state) {
    // Each iteration converts all five texts: thousands separators, parentheses, an empty text, a
    // decimal, and zero.
    const std::vector<std::string> texts = {"1,234,567", "(12,345)", "", "98765.5", "0"};
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(vb::BoxAmount(t));
}
BENCHMARK(BM_BoxAmount);

static void BM_FormatSigned(benchmark::State& state) {
    // A negative value against a format of two sections separated by a semicolon, the second
    // written in parentheses.
    double v = -1234567.5;
    for (auto _ : state) benchmark::DoNotOptimize(vb::FormatNumber(v, "###,###,###,##0;(###,###,###,##0)"));
}
BENCHMARK(BM_FormatSigned);

TAXDESK_BENCHMARK_MAIN();
