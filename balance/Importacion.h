#pragma once
// One import of the working trial balance from the accounting's file ("0941", the taxpayer number,
// "2007", ".TXT" in a folder the user picks): the table rebuilt from the chart of accounts (the
// result of the year included), the file checked as a whole twice (seven "|" on every line, then a
// final "|" on every non-blank line), then each line checked field by field and either loaded into
// its account's row or reported in the error file, with the closing message.
//
//     balance::ImportacionBalance imp(db, "0941", "2007", gsRutaRpt);
//     imp.ProcesaEventos = [] { ui::DoEvents(); };      // so that "&Salir" can stop a long run
//     imp.OnContadores = [&] { lbl.SetCaption(imp.TextoTransferidos()); ... };
//     if (imp.Acepta(carpeta, ruc, razonSocial) == balance::FinImportacion::Completa) ...
//     imp.Cancela();                                     // "&Salir" while it runs
//
// A run either completes or changes nothing: the rebuild and every row it loads are one
// transaction, committed when the run reaches the end of the file (rejected lines are part of a
// completed run) and rolled back at every stop (a message box says why) and at Cancela; a run that
// did not complete counts nothing (Transferidos and Rechazados are 0, the labels show their initial
// texts). The error file is written under a temporary name beside it and takes its name at the
// end of the run; a stopped or cancelled run keeps what it wrote there. A run loads only what its
// structure pass checked: a file that changed between or during the passes stops it at the end of
// the load pass, before the commit, with common::kMensajeArchivoCambiado, and leaves no error file
// of the lines it read (an older error file stays as it was); so does an error file that cannot be
// written whole, a full disk named as such ("Error Tecnico: 61 No se pudo grabar el archivo ...:
// no hay suficiente espacio en el disco.").
//
// Costs: the file is read twice, a line at a time (the structure pass, then the load pass), a
// line at most common::kLargoMaximoLinea bytes; the chart is read once; one row update per accepted line (through one record set of the working table, by the
// row's identity); the pending events at most every 50 ms.
#include <chrono>
#include <functional>
#include <string>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace balance {

// The window's caption: the title of the closing messages.
inline constexpr std::string_view kTituloImportacion = "Importar";
// The labels before a run and after a stop.
inline constexpr std::string_view kInicialTransferidos = "0          Registros Transferidos";
inline constexpr std::string_view kInicialRechazados = "0          Registros Rechazados";

// The messages of the run, byte for byte.
inline constexpr std::string_view kMensajeCarpeta = "Seleccionar directorio donde se encuentran\nlos archivos a transferir";
inline constexpr std::string_view kMensajeNoEncontrado =
    "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta";
inline constexpr std::string_view kMensajeAbierto = "El archivo se encuentra abierto!!\nIntente nuevamente por favor.";
inline constexpr std::string_view kMensajeSatisfactorio = "La importación fue satisfactoria.";

// How a run ended.
enum class FinImportacion {
    Completa,    // the end of the file reached: committed
    Detenida,    // a stop with its message: nothing changed
    Cancelada,   // Cancela while it ran: nothing changed, no message
};

class ImportacionBalance {
public:
    // `rutaRpt`: the report folder, without a final "/", where the error file goes.
    ImportacionBalance(jet::Database& db, std::string formulario, std::string periodo, std::string rutaRpt);
    ~ImportacionBalance();
    ImportacionBalance(const ImportacionBalance&) = delete;
    ImportacionBalance& operator=(const ImportacionBalance&) = delete;

    // The import file's name of a taxpayer ("0941" + number + "2007" + ".TXT"); empty when the
    // number is not eleven digits.
    std::string NombreArchivo(const std::string& ruc) const;

    // "&Aceptar" (once the go/no-go check has passed): one run over the file of the taxpayer in
    // `carpeta`, with its messages. The file is the one of that name in the folder without regard
    // to letter case.
    FinImportacion Acepta(const std::string& carpeta, const std::string& ruc, const std::string& razonSocial);
    // "&Salir" during a run: rolls the run back now; the run ends before its next line, without a
    // message. Nothing when no run is in progress.
    void Cancela();

    bool EnCurso() const { return enCurso_; }
    // The counts of the run in progress or of the last completed one (0 after one that was not).
    int Transferidos() const { return transferidos_; }
    int Rechazados() const { return rechazados_; }
    // The labels' texts: the counts of the run (" 3 Transferidos"), or the initial texts before a
    // run and after a stop.
    std::string TextoTransferidos() const;
    std::string TextoRechazados() const;
    // The error file of the current or last run (sArcErr); empty before a run.
    const std::string& ArchivoErrores() const { return archivoErrores_; }

    // Processes the window's pending events; called before a line at most every 50 ms (by
    // Reloj), and so where "&Salir" can stop the run. None: the run runs through.
    std::function<void()> ProcesaEventos;
    std::function<std::chrono::steady_clock::time_point()> Reloj = [] { return std::chrono::steady_clock::now(); };
    // The counters changed: before the pending events are processed and when a run ends.
    std::function<void()> OnContadores;
    // The date and time of the error file's header.
    std::function<vb::Date()> Ahora;

private:
    struct Corrida;
    FinImportacion corre(Corrida& c, const std::string& carpeta, const std::string& ruc,
                         const std::string& razonSocial);

    jet::Database& db_;
    std::string formulario_, periodo_, rutaRpt_;
    std::string archivoErrores_;
    int transferidos_ = 0;
    int rechazados_ = 0;
    bool contando_ = false;   // the labels show the counts (false: their initial texts)
    bool enCurso_ = false;
    bool cancelado_ = false;
    Corrida* corrida_ = nullptr;   // the run in progress
};

}  // namespace balance
