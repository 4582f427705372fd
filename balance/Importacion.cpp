#include "balance/Importacion.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "balance/Balance.h"
#include "balance/LineaImportacion.h"
#include "common/ArchivoTexto.h"
#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"
#include "ui/MsgBox.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"

namespace fs = std::filesystem;

namespace balance {

namespace {

// Pending events at most this often.
constexpr std::chrono::milliseconds kIntervaloEventos{50};

// A failure of the input or the error file, reported as "Error Tecnico: " with this number.
constexpr int kErrorArchivo = 75;
struct FallaArchivo {
    std::string ruta;
};

std::string DescripcionFallaArchivo(const std::string& ruta) {
    return "Error de acceso a la ruta o al archivo " + ruta;
}

// The error file could not be written: the errno of the write or of its flush to disk (0 for a
// write that wrote nothing, or a draft no longer the one made for it). A run that fails so keeps
// no error file of its own.
struct FallaEscritura {
    std::string ruta;
    int error = 0;
};

// A message box the run shows once it has ended.
struct Aviso {
    std::string texto;
    int icono = ui::vbCritical;
    std::string titulo;
};

// How a failure that stops the run is told.
Aviso Errores_Transferencia(int numero, const std::string& descripcion) {
    if (numero == jet::errLocked || numero == jet::errCannotOpen) return {std::string(kMensajeAbierto), ui::vbCritical, "Error"};
    if (numero == jet::errFileNotFound) return {std::string(kMensajeNoEncontrado), ui::vbCritical, "Error"};
    return {"Error Tecnico: " + std::to_string(numero) + " " + descripcion, ui::vbCritical, "Error"};
}

bool OnceDigitos(const std::string& ruc) {
    return ruc.size() == 11 && std::all_of(ruc.begin(), ruc.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The file changed since the structure pass: the run stops with common::kMensajeArchivoCambiado.
struct ArchivoCambiado {};

// The import file opened and its structure pass made (the first pass over it), its outcome in
// `estructura`: a line with the wrong number of fields anywhere outweighs a line without its final
// separator, and ends the pass; so does a line longer than any this import takes (LineaLarga). A
// file that cannot be opened or read stops the run, and so does anything but a regular file at
// its name (a FIFO is refused without waiting for a writer).
common::ArchivoLineas AbreArchivo(const fs::path& ruta, Estructura& estructura) {
    estructura = Estructura::Correcta;
    common::ArchivoLineas archivo;
    // The checks look at "|" and blanks alone, which read alike in either encoding.
    const common::Lectura lectura = archivo.Abre(ruta, [&estructura](std::string_view bytes) {
        const Estructura e = EstructuraDeLinea(bytes);
        if (e != Estructura::Correcta) estructura = e;
        return e != Estructura::CamposIncorrectos;
    });
    switch (lectura) {
    case common::Lectura::Leido:
    case common::Lectura::Detenida: return archivo;
    case common::Lectura::LineaLarga: estructura = Estructura::LineaLarga; return archivo;
    case common::Lectura::Cambiado: throw ArchivoCambiado{};
    case common::Lectura::NoSeAbre:
    case common::Lectura::FallaAlLeer: break;
    }
    throw FallaArchivo{ruta.string()};
}

// The next line of the load pass; false past the last one. A read that fails stops the run, and
// so does a pass that did not read what the structure pass read.
bool LeeLinea(common::ArchivoLineas& archivo, const fs::path& ruta, std::string& linea) {
    if (archivo.Lee(linea)) return true;
    if (archivo.Estado() == common::Lectura::Cambiado) throw ArchivoCambiado{};
    if (archivo.Estado() != common::Lectura::Leido) throw FallaArchivo{ruta.string()};
    return false;
}

// An account of the chart: its code as stored and its kind.
struct CuentaCarta {
    std::string codigo;
    std::string indica;
};

}  // namespace

struct ImportacionBalance::Corrida {
    std::optional<jet::Transaction> transaccion;   // the rebuild and every loaded row
    jet::Recordset filas;                          // the working table, to update its rows
    // The error file, written under a temporary name beside it: it takes its name when the run
    // has checked what it lists (at the end of the file, at a stop, at a cancel), never at a
    // refusal of a changed file or a failed write, where it goes and an older file stays.
    std::optional<files::PrivateDraft> errores;
    bool escribioErrores = false;
    std::optional<Aviso> aviso;                    // shown once the run has ended
};

ImportacionBalance::ImportacionBalance(jet::Database& db, std::string formulario, std::string periodo,
                                       std::string rutaRpt)
    : db_(db), formulario_(std::move(formulario)), periodo_(std::move(periodo)), rutaRpt_(std::move(rutaRpt)) {
    Ahora = [] { return vb::Now(); };
}

ImportacionBalance::~ImportacionBalance() = default;

std::string ImportacionBalance::NombreArchivo(const std::string& ruc) const {
    return OnceDigitos(ruc) ? formulario_ + ruc + periodo_ + ".TXT" : std::string();
}

std::string ImportacionBalance::TextoTransferidos() const {
    return contando_ ? vb::Str(transferidos_) + " Transferidos" : std::string(kInicialTransferidos);
}

std::string ImportacionBalance::TextoRechazados() const {
    return contando_ ? vb::Str(rechazados_) + " Rechazados" : std::string(kInicialRechazados);
}

void ImportacionBalance::Cancela() {
    if (!corrida_) return;
    cancelado_ = true;
    corrida_->transaccion.reset();   // rolled back before the window closes
}

FinImportacion ImportacionBalance::Acepta(const std::string& carpeta, const std::string& ruc,
                                          const std::string& razonSocial) {
    if (enCurso_) return FinImportacion::Detenida;
    cancelado_ = false;
    transferidos_ = 0;
    rechazados_ = 0;
    contando_ = false;
    enCurso_ = true;
    FinImportacion fin = FinImportacion::Detenida;
    std::optional<Aviso> aviso;
    {
        Corrida c;
        corrida_ = &c;
        // The error file of a run that stops or is cancelled keeps what the run wrote; one of lines
        // the run did not check (the file changed) or that could not be written whole goes.
        bool guardaErrores = true;
        try {
            fin = corre(c, carpeta, ruc, razonSocial);
        } catch (const jet::Error& e) {
            fin = FinImportacion::Detenida;
            c.aviso = Errores_Transferencia(e.Number(), e.Description());
        } catch (const FallaArchivo& e) {
            fin = FinImportacion::Detenida;
            c.aviso = Errores_Transferencia(kErrorArchivo, DescripcionFallaArchivo(e.ruta));
        } catch (const FallaEscritura& e) {
            fin = FinImportacion::Detenida;
            guardaErrores = false;
            // A write that found no room (the disk full, the account's quota or the file-size
            // limit reached) is named with its cause; any other keeps the file's access message.
            if (files::DescribeWriteError(e.error).number == files::kErrDiskFull)
                c.aviso = Errores_Transferencia(files::kErrDiskFull, files::WriteFailureText(e.ruta, e.error));
            else
                c.aviso = Errores_Transferencia(kErrorArchivo, DescripcionFallaArchivo(e.ruta));
        } catch (const ArchivoCambiado&) {
            fin = FinImportacion::Detenida;
            guardaErrores = false;
            c.aviso = Aviso{std::string(common::kMensajeArchivoCambiado), ui::vbCritical, std::string(kTituloImportacion)};
        }
        if (fin != FinImportacion::Completa && guardaErrores && c.errores && c.errores->IsOpen()) c.errores->Commit();
        corrida_ = nullptr;
        aviso = std::move(c.aviso);
        // leaving the block rolls back what was not committed and removes a draft not committed
    }
    enCurso_ = false;
    if (fin != FinImportacion::Completa) {
        // Nothing of the run was stored: the counts and the labels say so.
        transferidos_ = 0;
        rechazados_ = 0;
        contando_ = false;
    }
    if (OnContadores) OnContadores();
    if (aviso) ui::MsgBox(aviso->texto, aviso->icono, aviso->titulo);
    return fin;
}

FinImportacion ImportacionBalance::corre(Corrida& c, const std::string& carpeta, const std::string& ruc,
                                         const std::string& razonSocial) {
    const auto detenida = [&c](std::string texto, int icono, std::string titulo) {
        c.aviso = Aviso{std::move(texto), icono, std::move(titulo)};
        return FinImportacion::Detenida;
    };

    // The working table back to the whole chart, result of the year included.
    c.transaccion.emplace(db_);
    RellenaCuentas(db_, formulario_, true);

    // The taxpayer's number names the files: eleven digits or no file at all.
    const std::string nombre = NombreArchivo(ruc);
    if (nombre.empty()) return detenida(std::string(kMensajeNoEncontrado), ui::vbCritical, "Error");
    if (carpeta.empty()) return detenida(std::string(kMensajeCarpeta), ui::vbInformation, "Mensaje");
    const std::string base = formulario_ + ruc + periodo_;
    archivoErrores_ = rutaRpt_ + "/" + base + ".Err";

    const fs::path entrada = vb::EntryWithoutCase(carpeta, nombre);
    std::error_code ec;
    if (!fs::exists(entrada, ec)) return detenida(std::string(kMensajeNoEncontrado), ui::vbCritical, "Error");
    Estructura estructura = Estructura::Correcta;
    common::ArchivoLineas lineas = AbreArchivo(entrada, estructura);
    if (estructura == Estructura::CamposIncorrectos)
        return detenida(std::string(kMensajeCampos), ui::vbCritical, std::string(kTituloImportacion));
    if (estructura == Estructura::LineaLarga)
        return detenida(std::string(kMensajeLineaLarga), ui::vbCritical, std::string(kTituloImportacion));
    // The error file starts empty, under a temporary name until the run ends; those of runs
    // killed while they wrote theirs go first.
    const std::string nombreErrores = base + ".Err";
    files::PrivateDraft::RemoveAbandoned(rutaRpt_, [&nombreErrores](std::string_view n) { return n == nombreErrores; });
    c.errores.emplace(archivoErrores_);
    if (!c.errores->IsOpen()) throw FallaArchivo{archivoErrores_};
    if (estructura == Estructura::SinSeparadorFinal)
        return detenida(std::string(kMensajeSeparador), ui::vbCritical, "Error en archivo a cargar");

    // The chart, read once: the kind of an account by its code without regard to case, as the
    // lookups compare codes.
    std::unordered_map<std::string, CuentaCarta> carta;
    {
        jet::Recordset rs = db_.OpenRecordset("SELECT codigo, indica FROM F941BALCUEN WHERE formulario=?",
                                              jet::dbOpenSnapshot, {formulario_});
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string codigo = rs[0].toText();
            carta.emplace(vb::UCase(codigo), CuentaCarta{codigo, rs[1].toText()});
        }
        rs.Close();
    }
    const TipoDeCuenta tipoDe = [&carta](const std::string& codigo) -> std::optional<std::string> {
        const auto it = carta.find(vb::UCase(codigo));
        if (it == carta.end()) return std::nullopt;
        return it->second.indica;
    };
    // The rows just rebuilt, by their code exactly as stored.
    c.filas = db_.OpenRecordset("SELECT * FROM TMPF945BALANCE", jet::dbOpenDynaset);
    std::unordered_map<std::string, long> posiciones;
    for (; !c.filas.Eof(); c.filas.MoveNext())
        posiciones.emplace(c.filas["codigo"].toText(), c.filas.AbsolutePosition());
    std::array<int, 14> columnas{};
    for (std::size_t k = 0; k < kColumnas.size(); ++k) columnas[k] = c.filas.FieldIndex(kColumnas[k]);

    const auto escribe = [this, &c](const std::string& linea) {
        const std::string bytes = vb::ToWindows1252(linea) + "\r\n";
        for (std::size_t hecho = 0; hecho < bytes.size();) {
            const ssize_t n = ::write(c.errores->Descriptor(), bytes.data() + hecho, bytes.size() - hecho);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw FallaEscritura{archivoErrores_, n < 0 ? errno : 0};
            hecho += static_cast<std::size_t>(n);
        }
        c.escribioErrores = true;
    };

    bool primera = true;
    std::chrono::steady_clock::time_point ultima{};
    lineas.Rebobina();
    for (std::string texto; LeeLinea(lineas, entrada, texto);) {
        if (ProcesaEventos) {
            const auto ahora = Reloj();
            if (primera || ahora - ultima >= kIntervaloEventos) {
                primera = false;
                ultima = ahora;
                if (OnContadores) OnContadores();
                ProcesaEventos();
            }
        }
        if (cancelado_) return FinImportacion::Cancelada;

        const LineaImportada linea = RevisaLinea(texto, tipoDe);
        if (linea.aceptada) {
            ++transferidos_;
            const auto pos = posiciones.find(linea.campos[0]);
            const auto fila = CalculaFila(linea);
            if (pos != posiciones.end() && std::any_of(fila.begin(), fila.end(), [](const auto& v) { return v.has_value(); })) {
                c.filas.SetAbsolutePosition(pos->second);
                c.filas.Edit();
                for (std::size_t k = 0; k < fila.size(); ++k)
                    if (fila[k]) c.filas.SetField(columnas[k], *fila[k]);
                c.filas.Update();
            }
        } else {
            ++rechazados_;
            if (!c.escribioErrores) {
                const vb::Date ahora = Ahora();
                for (const std::string& l :
                     {std::string("VXQ Renta 2007"), std::string("ERRORES DE IMPORTACION - BALANCE DE COMPROBACION"),
                      "Fecha : " + vb::FormatDate(ahora, "dd/mm/yyyy"), "Hora  : " + vb::FormatDate(ahora, "hh:mm:ss"),
                      "CONTRIBUYENTE:  " + ruc + " - " + razonSocial, std::string(),
                      std::string("Cuenta   Descripcion del Error"), std::string()})
                    escribe(l);
            }
            escribe(LineaDeError(linea));
        }
        contando_ = true;
    }

    // The load pass ended at the end of the file, and read what the structure pass checked: the
    // error file takes its name (an older one goes when the run wrote none), then the rows are
    // committed.
    if (c.escribioErrores) {
        if (!c.errores->Commit()) throw FallaEscritura{archivoErrores_, c.errores->Error()};
    } else {
        c.errores.reset();
        std::error_code borrado;
        fs::remove(archivoErrores_, borrado);   // a failure to delete is ignored
    }
    c.transaccion->Commit();
    c.transaccion.reset();
    c.filas.Close();
    if (rechazados_ > 0)
        c.aviso = Aviso{"El archivo " + entrada.string() + " tiene errores. Verifique los errores en: " + archivoErrores_,
                        ui::vbCritical, std::string(kTituloImportacion)};
    else if (transferidos_ > 0)
        c.aviso = Aviso{std::string(kMensajeSatisfactorio), ui::vbExclamation, std::string(kTituloImportacion)};
    return FinImportacion::Completa;
}

}  // namespace balance
