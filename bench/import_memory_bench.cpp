// The memory an import file takes while it is read: a generated file of 1,000,000 lines (about
// 60 MB, Windows-1252) read as the text importers read it, the structure pass over every line,
// then the import pass splitting every line into its fields; and a file of 300 MB without a line
// break, chosen as the box-301 file, which the structure pass refuses at the reader's bound on a
// line. The counter peak_rss_mb is the process's peak resident memory (getrusage ru_maxrss) once
// the file is read: a few MB over what the program holds before, whatever the file's size (under
// 64 MB in either case).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Corrida.h"
#include "importers/ArchivoTexto.h"

namespace fs = std::filesystem;

namespace {

// The file's lines: a million, or a thousand in the smoke pass.
long Lineas() { return benchsupport::Humo() ? 1000 : 1000000; }

// The file, written a line at a time (so that writing it takes no memory either).
fs::path Archivo() {
    const fs::path carpeta = fs::temp_directory_path() / ("import_memory_bench_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path r = carpeta / "0941201004587142007301.TXT";
    std::ofstream f(r, std::ios::binary);
    for (long i = 0, n = Lineas(); i < n; ++i)
        f << "7|P" << i << "|1|P\xC9REZ|G\xD3MEZ|ANA MAR\xCD" "A||" << 15000 + i % 1000 << "|\r\n";
    return r;
}

void BM_LeeArchivoDeImportacion(benchmark::State& state) {
    const fs::path ruta = Archivo();
    long campos = 0;
    for (auto _ : state) {
        importers::Estructura estructura;
        common::ArchivoLineas archivo = importers::AbreArchivo(ruta, 8, estructura);
        if (estructura != importers::Estructura::Correcta) state.SkipWithError("bad file");
        archivo.Rebobina();
        long lineas = 0;
        for (std::string linea; importers::LeeLinea(archivo, linea); ++lineas)
            campos += static_cast<long>(importers::Campos(linea, 8).size());
        if (lineas != Lineas()) state.SkipWithError("lines missing");
        importers::TerminaPasada(archivo);
    }
    benchmark::DoNotOptimize(campos);
    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    state.counters["peak_rss_mb"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(Lineas()) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::error_code ec;
    fs::remove_all(ruta.parent_path(), ec);
}
BENCHMARK(BM_LeeArchivoDeImportacion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The size of the file without a line break: 300 MB, or 1 MB in the smoke pass.
long MegasSinSaltos() { return benchsupport::Humo() ? 1 : 300; }

// The file without a line break, written a megabyte at a time: fields and separators, no line end.
fs::path ArchivoSinSaltos() {
    const fs::path carpeta = fs::temp_directory_path() / ("import_memory_bench_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path r = carpeta / "0941201004587142007301.TXT";
    std::ofstream f(r, std::ios::binary);
    std::string mega;
    while (mega.size() < (1u << 20)) mega += "7|P1|1|PEREZ|GOMEZ|ANA||15000|";
    mega.resize(1u << 20);
    for (long i = 0; i < MegasSinSaltos(); ++i) f << mega;
    return r;
}

void BM_ArchivoSinSaltosDeLinea(benchmark::State& state) {
    const fs::path ruta = ArchivoSinSaltos();
    for (auto _ : state) {
        importers::Estructura estructura;
        common::ArchivoLineas archivo = importers::AbreArchivo(ruta, 8, estructura);
        if (estructura != importers::Estructura::LineaLarga) state.SkipWithError("the line was not refused");
    }
    rusage uso {};
    ::getrusage(RUSAGE_SELF, &uso);
    state.counters["peak_rss_mb"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    state.counters["file_mb"] = static_cast<double>(MegasSinSaltos());
    std::error_code ec;
    fs::remove_all(ruta.parent_path(), ec);
}
BENCHMARK(BM_ArchivoSinSaltosDeLinea)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

TAXDESK_BENCHMARK_MAIN();
