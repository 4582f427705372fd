// The SQL rewriter over any statement text, and the SQL functions over any arguments: a
// statement the rewriter cannot read and an argument a function cannot take are refused with
// the engine's error, never with undefined behaviour.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Objetivos.h"
#include "jet/Internal.h"
#include "jet/Jet.h"

namespace fuzz {

namespace {

// A database in a folder of the process's own, both removed when the process ends.
struct BaseTemporal {
    std::filesystem::path carpeta;
    jet::Database db;
    BaseTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "taxdesk-fuzz-sql-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder");
        carpeta = plantilla;
        const std::string ruta = plantilla + "/base.db";
        jet::Database::Create(ruta).Close();
        db = jet::Database::Open(ruta);
    }
    ~BaseTemporal() {
        db.Close();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
};

jet::Database& Base() {
    static BaseTemporal base;
    return base.db;
}

// The functions and how many arguments they take.
struct Funcion {
    const char* nombre;
    int argumentos;
};
constexpr Funcion kFunciones[] = {
    {"left", 2},   {"right", 2}, {"mid", 2},  {"mid", 3},   {"space", 1}, {"string", 2}, {"instr", 2},
    {"instr", 3},  {"format", 2}, {"val", 1}, {"cint", 1},  {"clng", 1},  {"ccur", 1},   {"cdbl", 1},
    {"round", 2},  {"str", 1},   {"cdate", 1}, {"year", 1}, {"int", 1},   {"fix", 1},    {"len", 1},
    {"ucase", 1},  {"trim", 1},  {"iif", 3},  {"nz", 2},    {"cstr", 1},  {"sgn", 1},    {"format", 1},
};

// The next argument from the input: a number, a text or Null.
vb::Variant Argumento(const std::uint8_t*& p, const std::uint8_t* fin) {
    if (p >= fin) return vb::Variant(vb::Null{});
    const std::uint8_t tipo = *p++;
    switch (tipo % 3) {
    case 0: {
        double d = 0;
        const std::size_t k = std::min<std::size_t>(sizeof d, static_cast<std::size_t>(fin - p));
        std::memcpy(&d, p, k);
        p += k;
        return vb::Variant(d);
    }
    case 1: {
        const std::size_t largo = std::min<std::size_t>(tipo / 3, static_cast<std::size_t>(fin - p));
        std::string s(reinterpret_cast<const char*>(p), largo);
        p += largo;
        return vb::Variant(s);
    }
    default: return vb::Variant(vb::Null{});
    }
}

bool isNull(const vb::Variant& v) { return v.kind() == vb::Variant::Kind::Null; }

}  // namespace

void Sql(const std::uint8_t* datos, std::size_t n) {
    if (n == 0) return;
    const std::uint8_t* p = datos + 1;
    const std::uint8_t* fin = datos + n;
    if (datos[0] & 0x80) {
        // The rewriter.
        const std::string_view texto(reinterpret_cast<const char*>(p), static_cast<std::size_t>(fin - p));
        try {
            std::vector<jet::detail::Token> t = jet::detail::Tokenize(texto);
            jet::detail::Classify(t);
            jet::detail::RewriteConcat(t);
            jet::detail::Render(t);
        } catch (const jet::Error&) {
        }
        return;
    }
    // A function with arguments from the input.
    const Funcion& f = kFunciones[datos[0] % std::size(kFunciones)];
    std::string sql = std::string("SELECT ") + f.nombre + "(";
    jet::Params params;
    for (int i = 0; i < f.argumentos; ++i) {
        sql += i ? ", ?" : "?";
        params.push_back(Argumento(p, fin));
    }
    sql += ")";
    // A count of Space or String within the engine's limits only costs time and memory (up to a
    // thousand million characters): not a finding.
    if ((f.nombre == std::string_view("space") || f.nombre == std::string_view("string")) && !isNull(params[0])) {
        const vb::Variant& c = params[0];
        const double cuantos = c.kind() == vb::Variant::Kind::Text ? vb::Val(c.toText()) : c.toDouble();
        if (cuantos > (1 << 20) && cuantos < 2147483648.0) return;
    }
    try {
        jet::Recordset rs = Base().OpenRecordset(sql, jet::dbOpenSnapshot, params);
        rs.Close();
    } catch (const jet::Error&) {
    }
}

}  // namespace fuzz

TAXDESK_FUZZ_ENTRY(fuzz::Sql)
