// The summary of one stored declaration: the page in the report markup, registered under RPJ029,
// and its plain copy, read from the declaration's header row, four box rows and three lookups.
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/Conexion.h"
#include "common/Importes.h"
#include "common/ResumenEnvio.h"
#include "common/Sentencias.h"
#include "files/PrivateFiles.h"
#include "reports/Registro.h"
#include "sendrep/Archivos.h"
#include "sendrep/Main000.h"
#include "ui/MsgBox.h"

namespace sendrep {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTagColorResumen = "<!Color!>&H80000005&<!/Color!>";
constexpr std::string_view kFormatoMonto = "###,###,###,##0";
constexpr double kTamano = 10;

std::optional<std::string> Texto(const vb::Variant& v) {
    if (v.isNull() || v.isEmpty()) return std::nullopt;
    return v.toText();
}

// A payment field holding a text that is not blank; one holding a blank text (Null is neither).
bool ConTexto(const std::optional<std::string>& v) { return v && !vb::Trim(*v).empty(); }
bool EnBlanco(const std::optional<std::string>& v) { return v && vb::Trim(*v).empty(); }

// A box value read as an amount; a value that is no number leaves it. A number beyond the range of
// the amounts raises the layer's overflow naming the box: no summary is made of it.
void LeeMonto(const vb::Variant& valor, vb::Currency& monto, int casilla) {
    const std::optional<std::string> t = Texto(valor);
    double d = 0;
    if (!t || !vb::ReadsAsNumber(*t, &d)) return;
    try {
        monto = vb::Currency::fromDouble(d);
    } catch (const std::overflow_error&) {
        throw common::ImporteFueraDeRango(casilla);
    }
}

// The total of two box amounts; beyond the range of the amounts, the layer's overflow naming them.
vb::Currency Suma(vb::Currency a, vb::Currency b, int casillaA, int casillaB) {
    try {
        return a + b;
    } catch (const std::overflow_error&) {
        throw jet::AmountOverflow("La suma de las casillas " + std::to_string(casillaA) + " y " +
                                  std::to_string(casillaB) + " está fuera de rango.");
    }
}

}  // namespace

std::string TextoPlano(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') r += ' ';
        else if (c == '<' && i + 1 < texto.size() && texto[i + 1] == '!') r += "< ";
        else r += c;
    }
    return r;
}

std::string Main000::TextoConsultaCabecera(const LineaResumen& l) {
    return "SELECT * FROM CAB WHERE Tip_doc_d=" + vb::Str(l.Tipo()) + " AND Doc_id_d='" + l.NumeroRecortado() +
           "' " + " AND PERIODO='" + l.PeriodoConsulta() + "' AND Formulario='" + l.formulario + "'";
}

void Main000::EscribeTraza(const std::string& texto) {
    files::PrivateFd f = files::OpenPrivateAppend(fs::path(gsSysPath) / std::string(kArchivoTraza));
    if (f.IsOpen()) f.WriteAll(vb::ToWindows1252(texto) + "\r\n");
}

std::string Main000::NombreContribuyente(std::int16_t tipo, const std::string& numero) {
    gsSQL = "SELECT * FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?";
    jet::Recordset rs = goBaseDatos.OpenRecordset(gsSQL, jet::dbOpenSnapshot, {tipo, vb::Trim(numero)});
    const std::string nombre = rs.Eof() ? std::string() : vb::Trim(Texto(rs["Nombre"]).value_or(""));
    rs.Close();
    return nombre;
}

std::string Main000::SiglaTipoDoc(std::int16_t tipo) {
    gsSQL = "SELECT * FROM PARAM WHERE Numero='044' AND Argumento=?";
    jet::Recordset rs = goBaseDatos.OpenRecordset(gsSQL, jet::dbOpenSnapshot, {std::to_string(tipo)});
    const std::string sigla =
        rs.Eof() ? std::string("RUC") : vb::Trim(vb::Mid(Texto(rs["Funcion"]).value_or(""), 32, 12));
    rs.Close();
    return sigla;
}

std::string Main000::SiglaBanco(const std::string& codigo) {
    gsSQL = "SELECT * FROM PARAM WHERE Numero='004' AND Argumento=?";
    jet::Recordset rs = goBaseDatos.OpenRecordset(gsSQL, jet::dbOpenSnapshot, {codigo});
    const std::string sigla = rs.Eof() ? std::string() : vb::Trim(vb::Mid(Texto(rs["Funcion"]).value_or(""), 38, 12));
    rs.Close();
    return sigla;
}

std::optional<DatosResumen> Main000::LeeDeclaracion(const LineaResumen& l) {
    const jet::Params clave = {l.Tipo(), l.NumeroRecortado(), l.PeriodoConsulta(), l.formulario};
    gsSQL = "SELECT * FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND Formulario=?";
    jet::Recordset cab = goBaseDatos.OpenRecordset(gsSQL, jet::dbOpenSnapshot, clave);
    if (cab.Eof()) {
        cab.Close();
        return std::nullopt;
    }
    DatosResumen d;
    d.efectivo = Texto(cab["Efectivo"]);
    d.cheque = Texto(cab["Cheque"]);
    d.banco = vb::Trim(Texto(cab["bcolibrad"]).value_or(""));
    d.nroCheque = vb::Trim(Texto(cab["nrocheque"]).value_or(""));
    const std::optional<std::string> rectifica = Texto(cab["Rectifica"]);
    double r = 0;
    d.rectifica = rectifica && vb::ReadsAsNumber(*rectifica, &r) && r != 0;
    cab.Close();

    gsSQL = "SELECT CASILLA, I_VALOR FROM DET WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND FORMULARIO=? "
            "AND (CASILLA='146' or CASILLA='180' or CASILLA='165' or CASILLA='181')";
    jet::Recordset det = goBaseDatos.OpenRecordset(gsSQL, jet::dbOpenSnapshot, clave);
    for (; !det.Eof(); det.MoveNext()) {
        switch (static_cast<int>(vb::Val(Texto(det["CASILLA"]).value_or("")))) {
        case 146: LeeMonto(det["I_VALOR"], d.rentaResultado, 146); break;
        case 180: LeeMonto(det["I_VALOR"], d.rentaPagado, 180); break;
        case 165: LeeMonto(det["I_VALOR"], d.itfResultado, 165); break;
        case 181: LeeMonto(det["I_VALOR"], d.itfPagado, 181); break;
        default: break;
        }
    }
    det.Close();
    d.totalResultado = Suma(d.rentaResultado, d.itfResultado, 146, 165);
    d.totalPagado = Suma(d.rentaPagado, d.itfPagado, 180, 181);

    d.siglaTipoDoc = SiglaTipoDoc(l.Tipo());
    d.nombre = NombreContribuyente(l.Tipo(), l.numero);
    if (ConTexto(d.cheque)) d.siglaBanco = SiglaBanco(d.banco);
    return d;
}

std::string Main000::AlineaDerechaTexto(std::string_view texto, int ancho) const {
    return goUtil.AlineaDerecha(texto, ancho);
}

void Main000::CabeceraResumen(reports::EscritorReporte& a, const vb::Date& ahora) {
    a.EscribeLineaRep(reports::kTagFuente);
    a.EscribeLineaRep(reports::TagHojas(1));
    a.EscribeLineaRep(reports::kTagVertical);
    a.EscribeLineaRep(kTagColorResumen);
    a.EscribePos(300, 350, vb::FormatDate(ahora, "dd/mm/yyyy"), "False", kTamano, 0);
    a.EscribePos(5500, 350, "Pag. 01/01", "False", kTamano, 0);
    a.EscribePos(300, 600, vb::FormatDate(ahora, "hh:mm:ss"), "false", kTamano, 0);
    a.EscribePos(1300, 1100, "Resumen de envío - Formulario 0941", "false", kTamano, 0);
}

std::vector<Renglon> Main000::Cuerpo(const LineaResumen& l, const DatosResumen& d, const vb::Date& ahora,
                                     bool copia) const {
    // Labels run to the same column: 18 characters with ": " on the page, 17 in the copy.
    auto etiqueta = [copia](std::string_view nombre) {
        std::string e(nombre);
        e.resize(copia ? 15 : 16, ' ');
        return e + ": ";
    };
    // Stored texts: the page's writer keeps them within their record; the copy's lines are made
    // safe here.
    auto dato = [copia](const std::string& t) { return copia ? TextoPlano(t) : t; };
    const int ancho1 = copia ? 17 : 21;
    const int ancho2 = copia ? 16 : 18;
    auto montos = [&](std::string_view tributo, vb::Currency resultado, vb::Currency pagado) {
        return std::string(tributo) + AlineaDerechaTexto(vb::FormatNumber(resultado.toDouble(), kFormatoMonto), ancho1) +
               AlineaDerechaTexto(vb::FormatNumber(pagado.toDouble(), kFormatoMonto), ancho2);
    };

    std::vector<Renglon> r;
    r.push_back({1500, etiqueta("DOCUMENTO") + dato(d.siglaTipoDoc) + "  " + l.NumeroRecortado()});
    r.push_back({1750, etiqueta("RAZON SOCIAL") + dato(d.nombre)});
    r.push_back({2000, etiqueta("FORMULARIO") + l.formulario + (copia ? "-VXQ Renta Anual" : "-VXQ Renta Anual 2007")});
    r.push_back({2250, etiqueta("PERIODO") + l.PeriodoVisible()});
    if (ConTexto(d.efectivo)) r.push_back({2500, etiqueta("FORMA DE PAGO") + "EFECTIVO"});
    if (ConTexto(d.cheque)) {
        r.push_back({2500, etiqueta("FORMA DE PAGO") + "CHEQUE"});
        r.push_back({2750, etiqueta("BANCO") + dato(d.banco) + " - " + dato(d.siglaBanco)});
        r.push_back({3000, etiqueta("NUMERO CHEQUE") + dato(d.nroCheque)});
    }
    if (EnBlanco(d.efectivo) && EnBlanco(d.cheque)) r.push_back({2500, etiqueta("FORMA DE PAGO") + "EFECTIVO"});
    r.push_back({3250, etiqueta("RECTIFICATORIA") + (d.rectifica ? "SI" : "NO")});
    if (copia) r.push_back({0, ""});
    r.push_back({3750, copia ? "TRIBUTO    IMP.RESULT.     MONTO PAGO" : "TRIBUTO          IMP.RESULT.     MONTO PAGO"});
    r.push_back({4000, montos("Renta ", d.rentaResultado, d.rentaPagado)});
    r.push_back({4250, montos("ITF   ", d.itfResultado, d.itfPagado)});
    r.push_back({4500, montos("TOTAL ", d.totalResultado, d.totalPagado)});
    if (copia) r.push_back({0, ""});
    r.push_back({5000, "NC " + l.valor + "  Fec.Generación: " + vb::FormatDate(ahora, "dd/mm/yyyy")});
    return r;
}

std::optional<std::string> Main000::GeneraResumenEnvio(const LineaResumen& linea) {
    const std::string base = linea.NombreBase();
    std::optional<DatosResumen> datos;
    std::vector<fs::path> archivos;   // the summary's files: its plain copy first
    try {
        // Each in the run's folder of its name: the TMP folder, or the report folder.
        for (const common::ArchivoResumen& a : common::kArchivosResumen)
            archivos.push_back(RutaEnCarpeta(a.carpeta == common::kEnvioResumen.carpeta ? gsRutaTmp : gsRutaRpt,
                                             base + std::string(a.extension)));
        EscribeTraza(TextoConsultaCabecera(linea));
        datos = LeeDeclaracion(linea);
    } catch (const jet::Error& e) {
        // An amount that does not fit is named as such; any other failure is the statement's.
        if (e.Number() == jet::errOverflow)
            MuestraError(e.Number(), e.Description());
        else
            common::MuestraErrorSQL(e);
        return std::nullopt;
    } catch (const reports::ErrorArchivo& e) {
        MuestraError(e.Numero(), e.what());
        return std::nullopt;
    }
    if (!datos) {
        ui::MsgBox(kMsgSinDeclaracion, ui::vbCritical, kTitulo);
        return std::nullopt;
    }
    const vb::Date ahora = reloj_();

    // The plain copy's lines, made before anything is registered.
    gsModoSalida = kModoArchivo;
    giArchivoSalida.Vacia();
    for (const Renglon& r : Cuerpo(linea, *datos, ahora, true)) EscribeLineaTxt(r.texto);
    const std::string copia = giArchivoSalida.Bytes();
    giArchivoSalida.Vacia();

    // Under the report folder's lock, waited for a few seconds, and let go with the registration's
    // transaction before any message is shown (another run, or taxdesk, waits for neither).
    std::function<void()> aviso;
    {
        bool ocupada = false;
        const files::PrivateFd cerrojo = BloqueaCarpeta(gsRutaRpt, common::kEsperaUsoBase, &ocupada);
        if (ocupada)
            aviso = [] { ui::MsgBox(kMsgOtroResumen, ui::vbExclamation, kTitulo); };
        else
            aviso = EscribeResumen(linea, *datos, ahora, copia, archivos, cerrojo.IsOpen());
    }
    if (aviso) {
        aviso();
        return std::nullopt;
    }
    return base;
}

std::function<void()> Main000::EscribeResumen(const LineaResumen& linea, const DatosResumen& datos,
                                              const vb::Date& ahora, const std::string& copia,
                                              const std::vector<fs::path>& archivos, bool conCerrojo) {
    // The pages' temporary files found under the lock are of runs that ended (killed).
    if (conCerrojo) QuitaPaginasAbandonadas(gsRutaRpt);
    // A summary's files are never written over: a value whose files are there is refused.
    for (const fs::path& ruta : archivos)
        if (HayArchivo(ruta))
            return [texto = "Ya existe un resumen de envío con el número " + linea.valor +
                            " y no se reemplaza: " + ruta.string()] { ui::MsgBox(texto, ui::vbCritical, kTitulo); };

    // The row is registered in a transaction committed once the page and the plain copy are in
    // place: a run that fails, or is killed, leaves no row of its own.
    std::optional<jet::Transaction> registro;
    std::string archivo;
    try {
        registro.emplace(goBaseDatos);
        archivo = reports::RegistraReporte(goBaseDatos, reports::kReporteResumen, linea.Tipo(), linea.numero, gsUsuario);
    } catch (const jet::Error& e) {
        registro.reset();
        return [e] { common::MuestraErrorSQL(e); };
    }
    // The files this run put in place, taken back on a failure while their names still name them.
    std::vector<std::pair<fs::path, files::FileId>> hechos;
    const auto deshace = [&] {
        for (const auto& [ruta, id] : hechos) files::RemoveIfSame(ruta, id);
    };
    try {
        const fs::path destino = reports::RutaReporte(gsRutaRpt, archivo);
        const fs::path temporal = RutaTemporal(destino);
        reports::EscritorReporte escritor;
        try {
            escritor.AbreRuta(temporal, destino);
            CabeceraResumen(escritor, ahora);
            for (const Renglon& r : Cuerpo(linea, datos, ahora, false))
                escritor.EscribePos(300, r.y, r.texto, "False", kTamano, 0);
            escritor.Cierra();
        } catch (...) {
            escritor.Descarta();
            throw;
        }
        hechos.emplace_back(destino, PublicaSinReemplazar(temporal, destino));
        hechos.emplace_back(archivos.front(), GrabaSinReemplazar(archivos.front(), copia));
        registro->Commit();
        return {};
    } catch (const reports::ErrorArchivo& e) {
        deshace();
        // A name where a file stands that this run did not make keeps its row, as the print
        // chooser keeps it, so that the next registration moves on to the next name.
        if (!reports::NombreLibre(gsRutaRpt, archivo)) {
            try {
                registro->Commit();
            } catch (const jet::Error&) {
                // The failure has its own message; the next run meets the same name again.
            }
        }
        registro.reset();
        return [e] { MuestraError(e.Numero(), e.what()); };
    } catch (const jet::Error& e) {
        deshace();
        registro.reset();
        return [e] { common::MuestraErrorSQL(e); };
    }
}

}  // namespace sendrep
