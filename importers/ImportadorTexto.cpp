/*
 * Imports a fixed-field text file into a working table, driven entirely by a layout (Diseno) of
 * field count, ordered checks, row writers and report texts. ImportaArchivo checks the file's
 * structure, registers and opens the error report, then holds every table change in one
 * transaction while each line is split, checked by ValidaLinea, counted and written through the
 * layout's graba. Corrida caches catalogue answers per key, so repeated kinds cost one query per
 * run. Report lines go through InsertaLineaRep, which starts a new page with its header after
 * kLineasPorHoja lines. Any failure after the transaction opens rolls it back and restores the
 * counters.
 */
#include "importers/ImportadorTexto.h"

#include <exception>

#include "common/ClaveDeclaracion.h"
#include "common/Parametros.h"
#include "common/Sentencias.h"
#include "core/Enrutador.h"
#include "importers/ArchivoTexto.h"
#include "reports/Registro.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace importers {

// Catalogue keys are built through vb::CStr, so 6.0 and 6 both become "6" and share one cache
// entry.
std::string TextoNumero(double valor) { return vb::CStr(valor); }

// For example, 5 and "x" give "Error Número 5 - x".
std::string TextoFalla(int numero, const std::string& descripcion) {
    return "Error Número " + std::to_string(numero) + " - " + descripcion;
}

// ---- cached look-ups ------------------------------------------------------------------------------

namespace {

// The value kept for the key, read by `lee` the first time the key is asked for. A read that fails
// keeps nothing: the next line that asks reads again.
template <class Mapa, class Lee>
const typename Mapa::mapped_type& Recuerda(Mapa& mapa, const typename Mapa::key_type& clave, Lee lee) {
    if (auto it = mapa.find(clave); it != mapa.end()) return it->second;
    // lee() is evaluated before emplace, so an exception from it leaves the map without the key.
    return mapa.emplace(clave, lee()).first->second;
}

}  // namespace

bool Corrida::ExisteTipoDoc(double tipo, int posicion) {
    const std::string clave = TextoNumero(tipo);
    return Recuerda(existeTipo_, {clave, posicion}, [&] { return common::ExisteTipoDoc(db, clave, posicion); });
}

bool Corrida::ValidaNumeroDoc(double tipo, const std::string& numero) {
    // A blank number fails before any catalogue read or cache entry.
    if (vb::Trim(numero).empty()) return false;
    const std::string clave = TextoNumero(tipo);
    // Cached as nullopt when no Param 044 row exists for the kind, and as an empty string when its
    // Funcion is null.
    const std::optional<std::string>& funcion = Recuerda(funcionTipo_, clave, [&] {
        std::optional<std::string> f;
        jet::Recordset rs = db.OpenRecordset(" Select Funcion From Param Where Numero='044' AND Argumento=?",
                                             jet::dbOpenSnapshot, {clave});
        if (!rs.Eof()) f = rs["Funcion"].isNull() ? std::string() : rs["Funcion"].toText();
        rs.Close();
        return f;
    });
    // A kind without a Param 044 row fails every number; otherwise common::NumeroDocCumple judges
    // the number against the function text.
    return funcion && common::NumeroDocCumple(*funcion, util, numero);
}

bool Corrida::ExisteParam(const std::string& numero, const std::string& codigo) {
    // The key uses the trimmed code, but the look-up receives the code as given, so " A" and "A"
    // share whichever answer was read first.
    return Recuerda(existeParam_, {numero, vb::Trim(codigo)}, [&] { return common::ExisteParam(db, numero, codigo); });
}

std::string Corrida::DescripcionTipoDoc(double tipo) {
    const std::string clave = TextoNumero(tipo);
    return Recuerda(descripcion_, clave, [&] { return common::DescripcionTipoDoc(db, clave); });
}

// ---- the engine -------------------------------------------------------------------------------------

ImportadorTexto::ImportadorTexto(const Diseno& diseno, jet::Database& db, const util::Utilitarios& util,
                                 Destino destino)
    : d_(diseno), db_(db), destino_(std::move(destino)), corrida_(db, util, destino_) {
    // The constructor installs default preview and clock hooks; the caller or a test may replace
    // them before a run.
    sRegActuales = destino_.regActuales;
    muestraReporte = [](const std::string& archivo) { core::MostrarReporte(archivo, "Vprevia"); };
    reloj = [] { return vb::Now(); };
}

void ImportadorTexto::Carga() {
    if (d_.carga) d_.carga(corrida_);
}

void ImportadorTexto::InsertaLineaRep(std::string_view texto) {
    try {
        reporte_.EscribePos(100, iLinea * 270 + 700, "     " + std::string(texto), false, 8, iHoja);
    } catch (const std::exception&) {
        // a line that could not be written is passed over; the run goes on
    }
    ++iLinea;
    if (iLinea > kLineasPorHoja) {
        try {
            reporte_.EscribeNuevaHoja();
        } catch (const std::exception&) {
        }
        ++iHoja;
        iLinea = 1;
        CabeceraRep(destino_.ruc, vb::Format(vb::Variant(static_cast<double>(iHoja)), "0000"));
    }
}

void ImportadorTexto::CabeceraRep(const std::string& ruc, const std::string& pagina) {
    auto tag = [this](std::string_view linea) {
        try {
            reporte_.EscribeLineaRep(linea);
        } catch (const std::exception&) {
        }
    };
    // The clock is read once, so the date and the time lines of one header agree.
    const vb::Date ahora = reloj();
    tag(reports::kTagFuente);
    if (d_.hojas == HojasTag::EnCabecera) tag(reports::TagHojas(1));
    tag("<!fontsize!>8<!/fontsize!>");
    tag("<!bold!>");
    // The page text is zero-based: iHoja 0 formats as "0000" and prints "Pag . 1".
    InsertaLineaRep(vb::FormatDate(ahora, "dd/mm/yyyy") + std::string(90, ' ') + "Pag . " +
                    TextoNumero(vb::Val(pagina) + 1));
    InsertaLineaRep(vb::FormatDate(ahora, "hh:mm:ss"));
    InsertaLineaRep(d_.titulo(destino_));
    InsertaLineaRep("RUC :" + ruc);
    InsertaLineaRep("");
    InsertaLineaRep("Tipo Documento   Numero Documento    Descripcion Error");
    InsertaLineaRep("--------------   -----------------   "
                    "-----------------------------------------------------------------------------");
    tag("<!/bold!>");
}

void ImportadorTexto::Detalle(const Linea& linea, std::string_view mensaje) {
    InsertaLineaRep(d_.columnas(corrida_, linea) + std::string(mensaje));
}

bool ImportadorTexto::ValidaLinea(const Linea& linea, bool& bAgregar) {
    bool aceptada = true;
    const int n = static_cast<int>(d_.pasos.size());
    // Every failing rejecting step writes its own detail line, so one line can report several
    // faults. siguiente is 1-based, so i becomes siguiente - 1. With 5 steps, a failing step 2
    // with siguiente 5 jumps to step 5 and skips steps 3 and 4.
    for (int i = 0; i < n;) {
        const Paso& p = d_.pasos[static_cast<std::size_t>(i)];
        if (p.falla(corrida_, linea)) {
            if (p.rechaza) {
                aceptada = false;
                Detalle(linea, p.mensaje);
            }
            if (p.siguiente != 0) {
                i = p.siguiente - 1;
                continue;
            }
        }
        ++i;
    }
    // A rejected line is never checked for an existing document. An accepted one adds unless the
    // layout's existe finds it, which counts it as modified and reports it.
    if (!aceptada) return false;
    bAgregar = true;
    if (d_.existe && d_.existe(corrida_, linea)) {
        ++nModificados;
        Detalle(linea, kMensajeModificado);
        bAgregar = false;
    }
    return true;
}

void ImportadorTexto::Falla(int numero, const std::string& descripcion) {
    ui::MsgBox(TextoFalla(numero, descripcion), ui::vbCritical, Caption());
}

namespace {

// The number and description of the failure being handled.
std::pair<int, std::string> NumeroDe(const std::exception& e) {
    // Takes the number from each known error type; any other exception is reported with number 0.
    if (auto* j = dynamic_cast<const jet::Error*>(&e)) return {j->Number(), j->Description()};
    if (auto* v = dynamic_cast<const vb::Error*>(&e)) return {v->Number(), v->what()};
    if (auto* r = dynamic_cast<const reports::ErrorArchivo*>(&e)) return {r->Numero(), r->what()};
    return {0, e.what()};
}

}  // namespace

bool ImportadorTexto::ImportaArchivo(const std::filesystem::path& archivo) {
    ui::SetScreenMousePointer(11);
    iLinea = 1;
    iHoja = 0;
    nModificados = 0;
    nAgregados = 0;
    nRechazados = 0;
    bool transaccion = false;
    bool correcta = false;
    bool escrita = false;   // the run changed the working table: rows deleted, added or updated
    // What a rolled-back run leaves: the counts of nothing stored, the partners counted as before.
    const std::string regActualesAntes = sRegActuales;
    const auto deshaceCuentas = [this, &regActualesAntes] {
        nAgregados = 0;
        nRechazados = 0;
        nModificados = 0;
        sRegActuales = regActualesAntes;
        if (muestraContadores) muestraContadores();
    };
    try {
        // The structure pass, before anything is registered or changed.
        Estructura e;
        common::ArchivoLineas lineas = AbreArchivo(archivo, d_.campos, e);
        if (e != Estructura::Correcta) {
            ui::MsgBox(MensajeEstructura(e), ui::vbCritical, Caption());
            ui::SetScreenMousePointer(0);
            return false;
        }

        // The report: registered (its own transaction, committed), opened, its first page.
        sNombreReporte = reports::RegistraReporte(db_, d_.codigoReporte, 6, destino_.ruc, usuario);
        rutaReporte = reports::RutaReporte(carpetaReportes, sNombreReporte);
        reporte_.Abre(carpetaReportes, sNombreReporte);
        if (d_.hojas == HojasTag::AlAbrir) reporte_.EscribeLineaRep(reports::TagHojas(1));
        // The first header goes out before the transaction begins, on page 0.
        CabeceraRep(destino_.ruc, vb::Format(vb::Variant(static_cast<double>(iHoja)), "0000"));

        // The transaction begins only after the report's registration, so a rollback leaves the
        // registry row.
        db_.BeginTrans();
        transaccion = true;
        if (d_.borraAntes) {
            try {
                const common::ClaveDeclaracion clave(destino_.ruc, destino_.periodo, destino_.formulario);
                // The deletion is limited to the open declaration's ruc, period and form.
                db_.Execute("DELETE * FROM " + d_.tabla + clave.Donde(), jet::dbFailOnError, clave.Parametros());
            } catch (const jet::Error& err) {
                // Without the deletion the file's rows would join the old ones: the run stops.
                common::MuestraErrorSQL(err);
                db_.Rollback();
                transaccion = false;
                deshaceCuentas();
                reporte_.Cierra();
                ui::SetScreenMousePointer(0);
                return false;
            }
            escrita = true;
        }

        // The import pass.
        corrida_.ultimoCorrelativo.reset();
        Linea linea;
        // The structure pass already read the file, so reading starts again from its first line.
        lineas.Rebobina();
        for (std::string texto; LeeLinea(lineas, texto);) {
            linea.c = Campos(texto, d_.campos);
            linea.t.clear();
            for (const std::string& c : linea.c) linea.t.push_back(vb::Trim(c));
            linea.tipo = vb::Val(linea.c[0]);
            linea.tipoDoc = vb::Val(linea.c[1]);
            bool bAgregar = false;
            bool aceptada = false;
            // A failure inside the checks is shown and the line counted as rejected; the loop goes
            // on with the next line.
            try {
                aceptada = ValidaLinea(linea, bAgregar);
            } catch (const std::exception& err) {
                const auto [numero, descripcion] = NumeroDe(err);
                Falla(numero, descripcion);
                aceptada = false;
            }
            if (aceptada) {
                if (d_.limiteSocios) {
                    bool limite = false;
                    if (bAgregar) {
                        ++nAgregados;
                        sRegActuales = TextoNumero(vb::Val(sRegActuales) + 1);
                        // For example, with sRegActuales "100", the next added partner makes it
                        // "101". That is over 100, so the box is shown and the loop stops before
                        // that line is written.
                        limite = vb::Val(sRegActuales) > 100;
                    } else {
                        // An existing partner is updated rather than added, so only the count of
                        // modified lines can reach the limit.
                        limite = nModificados > 100;
                    }
                    if (limite) {
                        ui::MsgBox(kMensajeLimiteSocios, ui::vbExclamation, Caption());
                        break;
                    }
                } else if (bAgregar) {
                    ++nAgregados;
                }
                // bAgregar tells the writer whether to insert a new row or update the existing
                // one.
                d_.graba(corrida_, linea, bAgregar);
                escrita = true;
            } else {
                ++nRechazados;
            }
            // Called after rejected lines too, so the labels follow every line read.
            if (muestraContadores) muestraContadores();
        }
        // Only what the structure pass checked is committed: the file read to its end (after the
        // partners' limit too) and compared with that pass.
        TerminaPasada(lineas);
        db_.CommitTrans();
        transaccion = false;
        // What the run stored is the open declaration's change, to be saved with it.
        if (escrita) core::MarcaCambioDeclaracion();
        reporte_.Cierra();
        correcta = true;
    } catch (const std::exception& err) {
        const auto [numero, descripcion] = NumeroDe(err);
        // Failures before BeginTrans, such as registering or opening the report, have no
        // transaction to undo and keep their counts.
        if (transaccion) {
            db_.Rollback();
            deshaceCuentas();
        }
        if (reporte_.Abierto()) {
            try {
                reporte_.Cierra();
            } catch (const std::exception&) {
            }
        }
        // A changed file shows its own message; every other failure shows the numbered failure
        // box.
        if (dynamic_cast<const ArchivoCambiado*>(&err)) ui::MsgBox(err.what(), ui::vbCritical, Caption());
        else Falla(numero, descripcion);
        ui::SetScreenMousePointer(0);
        return false;
    }
    // The preview opens only when the report lists a line, that is, a rejected or modified one. A
    // run stopped at the partners' limit also reaches this point and returns true.
    if (correcta && (nRechazados > 0 || nModificados > 0) && muestraReporte) muestraReporte(sNombreReporte);
    ui::SetScreenMousePointer(0);
    return true;
}

}  // namespace importers
