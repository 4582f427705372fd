/*
 * Keeps a column of amount boxes and their total in step, and stores them as one working-table
 * row. Each amount box's change handler recomputes the total. The focus handlers switch a box
 * between its bare edit form and its grouped display form. CargaFila and GrabaFila read and write
 * the row selected by the declaration key plus num_conc_lote. sRuc, sNumLote_Con and, for inserts,
 * sNumAnexo must be set before either call, since they build that key and the new row.
 */
#include "MontosAsistente.h"

#include <cmath>

#include "common/ClaveDeclaracion.h"
#include "common/Importes.h"
#include "common/Sentencias.h"
#include "regimes/Lecturas.h"
#include "regimes/MotorAnexo.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace regimes {

namespace {

// The four number formats: bare while editing, grouped for display, grouped and wider for loading,
// and bare for storing.
constexpr const char* kEdicion = "#########0";
constexpr const char* kMuestra = "#,###,###,##0";
constexpr const char* kCarga = "#####,###,###,##0";
constexpr const char* kGraba = "###########0";
constexpr const char* kNumero = "num_conc_lote";

// A stored value loads as its magnitude in the load format, so "-1234567" shows as "1,234,567" and
// the sign is dropped. Null loads as empty, and an out-of-range text loads as stored.
std::string Magnitud(const vb::Variant& v) {
    if (v.isNull()) return {};
    const std::string texto = v.toText();
    if (texto.empty() || common::FueraDeRango(texto)) return texto;   // beyond the range: as stored
    return vb::FormatNumber(std::fabs(V(texto)), kCarga);
}

}  // namespace

// The text is trimmed and must be one to three digits no greater than 255. So " 007" gives 7,
// while "256", "-1" and "1000" give nothing. The length check stops stoi from seeing long input.
std::optional<int> NumeroAnexo(const std::string& sNumAnexo) {
    const std::string t = vb::Trim(sNumAnexo);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 3) return std::nullopt;
    const int n = std::stoi(t);
    if (n > 255) return std::nullopt;
    return n;
}

MontosAsistente::MontosAsistente(int filas, jet::Database& db, const util::Utilitarios& util, std::string periodo,
                                 std::string formulario)
    : db_(db), util_(util), periodo_(std::move(periodo)), formulario_(std::move(formulario)) {
    // The deque keeps every box's reference valid while boxes are appended. Each OnChange captures
    // this, which stays right because the class cannot be copied.
    for (int i = 0; i < filas; ++i) {
        montos_.emplace_back();
        montos_.back().OnChange = [this] { Recalcula(); };
    }
}

bool MontosAsistente::Lleno() const {
    for (int i = 0; i < Contadas(); ++i)
        if (!TxtMonto(i).Texto().empty()) return true;
    return false;
}

// Only the first Contadas() boxes take part. For example, "1,234" and "10" are read through the
// edit format and summed to 1244, which DetalleMH shows as "1,244".
void MontosAsistente::Recalcula() {
    if (!Lleno()) {
        TxtTotal.SetTexto("");
        return;
    }
    // A total that reads or sums an amount beyond the range of the amounts shows nothing.
    double total = 0;
    for (int i = 0; i < Contadas(); ++i) {
        const std::string& t = TxtMonto(i).Texto();
        total += common::FueraDeRango(t) ? std::nan("") : V(vb::FormatText(t, kEdicion));
    }
    TxtTotal.SetTexto(common::EnRango(total) ? vb::FormatNumber(total, FormatoTotal()) : std::string());
}

// On focus the box's limit becomes 10 and "1,234" becomes "1234". Losing focus sets the limit to
// 13 and regroups the text. An out-of-range text keeps its form both ways.
void MontosAsistente::TxtMonto_GotFocus(int i) {
    model::CampoTexto& c = TxtMonto(i);
    c.SetMaxLength(10);
    if (!common::FueraDeRango(c.Texto())) c.SetTexto(vb::FormatText(c.Texto(), kEdicion));
}

void MontosAsistente::TxtMonto_LostFocus(int i) {
    model::CampoTexto& c = TxtMonto(i);
    c.SetMaxLength(13);
    if (!common::FueraDeRango(c.Texto())) c.SetTexto(vb::FormatText(c.Texto(), kMuestra));
}

void MontosAsistente::TxtMonto_KeyPress(int i, int& tecla) {
    // The assistant's Enter, which by default queues a Tab, runs before the key is filtered.
    if (tecla == 13) Enter(i);
    tecla = util_.FiltraTeclaNumerica(tecla, false);
}

void MontosAsistente::Historico() {
    for (auto& c : montos_) {
        c.SetLocked(true);
        c.SetBackColor(model::kCaraBoton);
    }
    grabarVisible_ = false;
}

void MontosAsistente::CargaFila(const TablaAsistente& t) {
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    // Only the first matching row is read. When there is none, the boxes and total keep their
    // current texts. A loaded non-empty box gets limit 17, the width of the load format.
    jet::Recordset rs = db_.OpenRecordset("SELECT * FROM " + t.tabla + clave.Donde() + " AND " + kNumero + "=?",
                                          jet::dbOpenSnapshot, clave.Parametros({sNumLote_Con}));
    if (!rs.Eof()) {
        for (std::size_t k = 0; k < t.montos.size(); ++k) {
            const std::string texto = Magnitud(rs.Field(t.montos[k]));
            model::CampoTexto& c = TxtMonto(static_cast<int>(k));
            if (!texto.empty()) c.SetMaxLength(17);
            c.SetTexto(texto);
        }
        TxtTotal.SetTexto(Magnitud(rs.Field(t.total)));
    }
    rs.Close();
}

bool MontosAsistente::GrabaFila(const TablaAsistente& t) {
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    const std::string donde = clave.Donde() + " AND " + kNumero + "=?";
    // With every counted box empty, the row is deleted rather than written, and the delete's
    // result is returned.
    if (!Lleno())
        return common::EjecutaSQL(db_, "DELETE * FROM " + t.tabla + donde, clave.Parametros({sNumLote_Con}));
    jet::Recordset rs =
        db_.OpenRecordset("SELECT * FROM " + t.tabla + donde, jet::dbOpenDynaset, clave.Parametros({sNumLote_Con}));
    // The annex number is checked only when inserting. An existing row is edited with its key
    // columns and annex number left untouched.
    if (rs.Eof()) {
        const std::optional<int> anexo = NumeroAnexo(sNumAnexo);
        if (!anexo) {
            rs.Close();
            ui::MsgBox(kMasDe255, ui::vbCritical, titulo_);
            return false;
        }
        rs.AddNew();
        rs.SetField("TIP_DOC_D", vb::Variant(common::ClaveDeclaracion::kTipoDocumento));
        rs.SetField("Doc_id_d", vb::Variant(clave.Ruc()));
        rs.SetField("periodo", vb::Variant(clave.Periodo()));
        rs.SetField("Formulario", vb::Variant(clave.Formulario()));
        rs.SetField("nro_anexo", vb::Variant(static_cast<long long>(*anexo)));
        rs.SetField(kNumero, vb::Variant(sNumLote_Con));
    } else {
        rs.Edit();
    }
    // A filled box is stored without grouping, so "1,234" is stored as "1234". An empty one
    // becomes Null or an empty text, as the table says.
    const auto graba = [&t](const std::string& texto) {
        if (texto.empty()) return t.vacioNulo ? vb::Variant(vb::Null{}) : vb::Variant(std::string());
        return vb::Variant(vb::FormatText(texto, kGraba));
    };
    for (std::size_t k = 0; k < t.montos.size(); ++k) rs.SetField(t.montos[k], graba(TxtMonto(static_cast<int>(k)).Texto()));
    rs.SetField(t.total, graba(TxtTotal.Texto()));
    if (t.cnumero) rs.SetField("cnumero", vb::Variant("000000"));
    rs.Update();
    rs.Close();
    return true;
}

void MontosAsistente::PideFoco(const std::string& nombre) {
    ultimoFoco_ = nombre;
    if (OnFoco) OnFoco(nombre);
}

void MontosAsistente::Tab() {
    ++tabs_;
    if (OnTab) OnTab();
}

void MontosAsistente::Descarga() {
    descargado_ = true;
    if (OnDescarga) OnDescarga();
}

}  // namespace regimes
