#pragma once
// What the list engine's tests share: the engine of a list over a fresh installation, the rows of
// each list's working table written as the record forms write them, and the record forms opened
// through the router recorded (support/FormulariosGrabados.h).
#include <memory>
#include <string>
#include <vector>

#include "Motor.h"
#include "details/ListaMotor.h"
#include "support/FormulariosGrabados.h"

namespace pruebas {

// The taxpayer number of the row `i` of a list (a valid one, distinct per row).
std::string RucFila(int i);
// The country code of the row `i` of the foreign tax credit list.
std::string PaisFila(int i);
// The donation date of the row `i`: 05/03/2007 and the days after.
std::string FechaFila(int i);
// The number of the legal norm of the row `i` (a law, kind 1, of the year "0000" and article "00000").
std::string NormaFila(int i);

class ConLista : public ConMotor {
protected:
    void TearDown() override;
    // A new opening of the list for the declarant: loaded, with its rows, value lists and total.
    void AbreLista(const details::DescripcionLista& d, const std::string& casilla = "", bool historico = false);
    // Writes the row `i` of the list's table for the declarant (or the taxpayer given) with the
    // amount given (the box's column: "278" for the companies, the list's own box otherwise).
    void FilaDe(const details::DescripcionLista& d, const std::string& casilla, int i, const std::string& monto,
                const std::string& ruc = "");
    int FilasDe(const details::DescripcionLista& d, const std::string& casilla = "");

    std::unique_ptr<details::MotorLista> l;
};

}  // namespace pruebas
