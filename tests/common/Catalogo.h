#pragma once
// A small code catalogue in a temporary database: PARAM (with a few document kinds, places and
// countries), CLAVES, ERROR and CONT.
#include <filesystem>
#include <string>

#include "jet/Jet.h"

class QApplication;

namespace prueba {

// The one Qt application of the test program (offscreen).
QApplication& Aplicacion();

class Catalogo {
public:
    Catalogo();
    ~Catalogo();
    jet::Database& db() { return db_; }
    void Param(const std::string& numero, const std::string& argumento, const std::string& funcion);
    void Clave(const std::string& usuario, const std::string& tipo);
    void Contribuyente(const std::string& doc, const std::string& usuario, const std::string& nombre);

private:
    std::filesystem::path dir_;
    jet::Database db_;
};

}  // namespace prueba
