// Every input of the fuzz corpus through its driver: the inputs that once crashed the readers and
// rules, and the seeds, replayed in every build (with or without clang).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Objetivos.h"

namespace {

struct Objetivo {
    const char* nombre;   // the folder of its corpus
    void (*driver)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Objetivo& o, std::ostream* os) { *os << o.nombre; }

class Corpus : public ::testing::TestWithParam<Objetivo> {};

TEST_P(Corpus, EveryInputRunsCleanThroughItsDriver) {
    const std::filesystem::path carpeta = std::filesystem::path(TAXDESK_CORPUS) / GetParam().nombre;
    ASSERT_TRUE(std::filesystem::is_directory(carpeta)) << carpeta;
    int entradas = 0;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(e.path().filename().string());
        std::ifstream f(e.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        try {
            GetParam().driver(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& ex) {
            ADD_FAILURE() << ex.what();
        }
        ++entradas;
    }
    EXPECT_GT(entradas, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus,
                         ::testing::Values(Objetivo{"marcado", fuzz::Marcado}, Objetivo{"formatos", fuzz::Formatos},
                                           Objetivo{"perfil", fuzz::Perfil}, Objetivo{"sql", fuzz::Sql}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
