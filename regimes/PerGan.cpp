/*
 * Details one amount into two or five component amounts for the income distribution assistant. The
 * variant picked by nCas sets the caption, the box-number labels and the row captions. In
 * declaration mode, Form_Load reads each amount from the profit-and-loss detail cell keyed by the
 * detailed box and the row's label number, and CmdGrabar_Click writes it back. In annex mode, the
 * same two methods load and store one row of the annex table through the base class.
 * CmdGrabar_Click hands back the shown total only after a successful write, then calls AlAceptar
 * and closes.
 */
#include "PerGan.h"

#include <cmath>

#include "common/Sentencias.h"
#include "regimes/Lecturas.h"
#include "vb/vb.h"

namespace regimes {

namespace {

// Built once, on the first call. The index order is the one VarianteDe relies on: 0 for box 476, 1
// for box 477, 2 for the five-row distribution.
const std::vector<VariantePerGan>& Variantes() {
    static const std::vector<VariantePerGan> v = {
        {"Otros Ingresos No Gravados", 1037, true, {"430", "431"}, {"Ingresos Inafectos", "Ingresos Exonerados"},
         false, 476},
        {"Enajenación de Valores y Bienes Muebles", 1037, true, {"432", "433"},
         {"Ingresos Afectos", "Ingresos Exonerados"}, false, 477},
        {"Distribución Legal de la Renta", 1039, false, {"434", "435", "436", "437", "438"},
         {"Participación de los Trabajadores", "Participación Comunidad Laboral",
          "Participación Patrimonial de los Trabajadores", "Investigación Científica y Tecnológica",
          "Distribución Legal de la Renta Neta, ACM "},
         true, 486},
    };
    return v;
}

}  // namespace

// Any nCas other than 476 or 477 gets the five-row variant, the annex mode's 0 included.
const VariantePerGan& VarianteDe(int nCas) {
    if (nCas == 476) return Variantes()[0];
    if (nCas == 477) return Variantes()[1];
    return Variantes()[2];
}

const TablaAsistente& PerGan::Tabla() {
    static const TablaAsistente t{"TMPF941DISLEG", {"mto_tra", "mto_com", "mto_pat", "mto_inv", "mto_dis"}, "mto_tot",
                                  false};
    return t;
}

PerGan::PerGan(jet::Database& db, const util::Utilitarios& util, std::string periodo, std::string formulario)
    : MontosAsistente(5, db, util, std::move(periodo), std::move(formulario)) {}

// A sTipo made only of blanks counts as declaration mode.
bool PerGan::ModoAnexo() const { return !vb::Trim(sTipo).empty(); }

std::string PerGan::EtiquetaCasilla(int fila) const {
    const VariantePerGan& v = Variante();
    // A row past the variant's labels gets an empty label, for example row 3 of box 476, which has
    // two labels.
    if (ModoAnexo() || fila >= static_cast<int>(v.casillas.size())) return {};
    return v.casillas[static_cast<std::size_t>(fila)];
}

void PerGan::Form_Load() {
    const VariantePerGan& v = Variante();
    titulo_ = v.caption;
    if (!ModoAnexo()) {
        // Row k reads cell (casilla, label k as a number); for example, box 476 row 1 reads cell
        // (476, 431).
        for (std::size_t k = 0; k < v.casillas.size(); ++k)
            TxtMonto(static_cast<int>(k)).SetTexto(
                model::DeclaracionModelo::gaDetallePyG(v.casilla, std::stoi(v.casillas[k])));
    } else {
        try {
            CargaMontos();
        } catch (const jet::Error& e) {
            // A database error is shown and the window stays open with whatever amounts were
            // loaded.
            common::MuestraErrorSQL(e);
        }
    }
    if (bHistorico) Historico();
}

void PerGan::CargaMontos() { CargaFila(Tabla()); }

bool PerGan::GrabaMontos() { return GrabaFila(Tabla()); }

void PerGan::CmdGrabar_Click() {
    if (!ModoAnexo()) {
        const VariantePerGan& v = Variante();
        for (std::size_t k = 0; k < v.casillas.size(); ++k)
            model::DeclaracionModelo::gaDetallePyG(v.casilla, std::stoi(v.casillas[k])) =
                TxtMonto(static_cast<int>(k)).Texto();
    } else {
        // If the row is not stored, the method returns before sTotal is set, so the window stays
        // open and the caller gets no new total.
        bool hecho = false;
        try {
            hecho = GrabaMontos();
        } catch (const jet::Error& e) {
            common::MuestraErrorSQL(e);
            return;
        }
        if (!hecho) return;
    }
    // The total is taken from the total box only after the amounts are written, so a failed write
    // hands nothing back.
    sTotal = TxtTotal.Texto();
    if (AlAceptar) AlAceptar();
    Descarga();
}

void PerGan::cmdCancelar_Click() {
    // A blank TotIni gives back an empty total. Otherwise V(TotIni) is formatted without sign or
    // group separators. Nothing is written.
    sTotal = vb::Trim(TotIni).empty() ? std::string() : vb::FormatNumber(std::fabs(V(TotIni)), "###############0");
    Descarga();
}

}  // namespace regimes
