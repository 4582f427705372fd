/*
 * The launcher's window shows one button per family program and starts the chosen program as a
 * separate process. For taxsendrep it first opens the database in shared use, shows the stored
 * declarations in DialogoDeclaraciones and builds the command line from the one chosen. Started
 * processes go into iniciados_, and a timer polls them with waitpid until all have ended,
 * reporting those a signal ended. Locating and starting a program are injected (Ubicador,
 * Arrancador); by default the program is found beside the launcher and started with posix_spawn.
 */
#include "VentanaLanzador.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "Instalacion.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/Apertura.h"
#include "schema/BaseEnUso.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"

// The launcher's own environment, passed unchanged to every program it starts.
extern char** environ;

namespace family {

namespace {

// How often the launcher looks whether a program it started has ended.
constexpr int kVigiliaMs = 250;
// Why the database cannot be read while taxdbup holds it: the launcher does not wait for its end.
constexpr const char* kTaxdbupTrabaja = "taxdbup la está actualizando; vuelva a intentarlo cuando termine.";
// Why it cannot be read while as many programs as it admits have it open.
constexpr const char* kBaseOcupada =
    "está ocupada: ya la tienen abierta tantos programas como admite; vuelva a intentarlo cuando alguno termine.";

// Every message the launcher shows carries the launcher's title.
void Avisa(const std::string& texto, int icono) {
    ui::MsgBox(texto, ui::vbOKOnly | icono, std::string(kTituloLanzador));
}

std::filesystem::path UbicaJunto(std::string_view programa) {
    return UbicaPrograma(programa, CarpetaPrograma());
}

// Why a program could not be started, from the system's error number.
std::string MotivoArranque(int error) {
    // posix_spawn and its attribute calls return the error number instead of setting errno, so the
    // number arrives here as an argument.
    switch (error) {
    case ENOENT: return "el archivo no existe";
    case EACCES: return "no tiene permiso para ejecutarlo";
    case ENOEXEC: return "no es un programa que este sistema pueda ejecutar";
    case ENOMEM:
    case EAGAIN: return "el sistema no tiene recursos para un proceso más";
    default: return std::strerror(error);
    }
}

// Starts the program as a process of its own, with the launcher's environment, in a session of its
// own: Ctrl+C in the terminal the launcher was started from, or closing that terminal, reaches the
// launcher alone, never a taxdesk with unsaved work. posix_spawn tells when the program could not
// be run at all.
long ArrancaProceso(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                    std::string& motivo) {
    std::string nombre = programa.string();
    // The arguments are copied because argv needs non-const char pointers; the copies live until
    // posix_spawn returns.
    std::vector<std::string> args = argumentos;
    std::vector<char*> argv;
    argv.push_back(nombre.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t atributos;
    if (const int rc = ::posix_spawnattr_init(&atributos); rc != 0) {
        motivo = MotivoArranque(rc);
        return -1;
    }
    // If the session flag cannot be set, rc is nonzero, the spawn is skipped, and the attributes
    // are still destroyed.
    int rc = ::posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    if (rc == 0) rc = ::posix_spawn(&pid, nombre.c_str(), nullptr, &atributos, argv.data(), environ);
    ::posix_spawnattr_destroy(&atributos);
    if (rc != 0) {
        motivo = MotivoArranque(rc);
        return -1;
    }
    return pid;
}

QString TextoEstado(const std::string& estado) {
    if (estado == "0") return QStringLiteral("Consistente");
    if (estado == "9") return QStringLiteral("Con inconsistencias");
    // Any other state, the empty one of a placeholder included, is shown as not stored.
    return QStringLiteral("Sin grabar");
}

}  // namespace

// ---- list of stored declarations -----------------------------------------------------------------

DialogoDeclaraciones::DialogoDeclaraciones(std::vector<DeclaracionListada> lista, QWidget* parent)
    : ui::Form(parent), lista_(std::move(lista)) {
    SetCaption("Resumen de envío");
    SetSize(9600, 4800);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(new QLabel(QStringLiteral("Elija la declaración grabada:"), this));
    // One row per declaration, with five columns in the order of the header labels.
    tabla_ = new QTableWidget(static_cast<int>(lista_.size()), 5, this);
    tabla_->setHorizontalHeaderLabels({QStringLiteral("RUC"), QStringLiteral("Razón social"),
                                       QStringLiteral("Periodo"), QStringLiteral("Formulario"),
                                       QStringLiteral("Estado")});
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->verticalHeader()->hide();
    for (int fila = 0; fila < static_cast<int>(lista_.size()); ++fila) {
        const DeclaracionListada& d = lista_[static_cast<std::size_t>(fila)];
        const QString celdas[] = {ui::Q(d.clave.docId), ui::Q(d.nombre), ui::Q(d.clave.periodo),
                                  ui::Q(d.clave.formulario), TextoEstado(d.estado)};
        // The table takes ownership of each item.
        for (int col = 0; col < 5; ++col) tabla_->setItem(fila, col, new QTableWidgetItem(celdas[col]));
    }
    tabla_->resizeColumnsToContents();
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // The first row is selected in advance, so Enter accepts at once.
    if (!lista_.empty()) tabla_->selectRow(0);
    caja->addWidget(tabla_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    // Enter anywhere on the window is "&Aceptar", Escape "&Cancelar".
    aceptar_ = new ui::CommandButton(this, "&Aceptar");
    cancelar_ = new ui::CommandButton(this, "&Cancelar");
    aceptar_->SetDefault(true);
    cancelar_->SetCancel(true);
    for (ui::CommandButton* b : {aceptar_, cancelar_}) {
        b->setMinimumSize(b->sizeHint());
        botones->addWidget(b);
    }
    caja->addLayout(botones);
    aceptar_->OnClick = [this] { Acepta(); };
    cancelar_->OnClick = [this] { Unload(); };
    // A double click accepts the row exactly as the button does.
    connect(tabla_, &QTableWidget::cellDoubleClicked, this, [this] { Acepta(); });
}

void DialogoDeclaraciones::Acepta() {
    const int fila = tabla_->currentRow();
    // With no current row, as with an empty list, nothing happens and the dialog stays open.
    if (fila < 0 || fila >= static_cast<int>(lista_.size())) return;
    // The choice is recorded before closing, so Elegida reports it after ShowModal returns; Cancel
    // never sets it.
    elegida_ = fila;
    Unload();
}

const DeclaracionListada* DialogoDeclaraciones::Elegida() const {
    if (elegida_ < 0) return nullptr;
    // The pointer refers to the dialog's own list and is valid only while the dialog exists.
    return &lista_[static_cast<std::size_t>(elegida_)];
}

// ---- launcher window -----------------------------------------------------------------------------

VentanaLanzador::VentanaLanzador(Ubicador ubica, Arrancador arranca, QWidget* parent)
    : QWidget(parent),
      ubica_(ubica ? std::move(ubica) : Ubicador(UbicaJunto)),
      arranca_(arranca ? std::move(arranca) : Arrancador(ArrancaProceso)),
      vigia_(new QTimer(this)) {
    setWindowTitle(ui::Q(kTituloLanzador));
    // The timer runs only while some started program is being watched; Ejecuta starts it and
    // VigilaIniciados stops it.
    vigia_->setInterval(kVigiliaMs);
    connect(vigia_, &QTimer::timeout, this, [this] { VigilaIniciados(); });
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(16, 12, 16, 12);

    auto* familia = new QLabel(ui::Q(kTituloLanzador), this);
    QFont grande = familia->font();
    grande.setPointSize(18);
    grande.setBold(true);
    familia->setFont(grande);
    familia->setStyleSheet(QStringLiteral("color: #800000;"));
    caja->addWidget(familia);
    caja->addWidget(new QLabel(QStringLiteral("Programas de la familia de declaraciones"), this));
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    caja->addWidget(linea);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    int fila = 0;
    for (const ProgramaFamilia& p : kProgramas) {
        auto* boton = new QPushButton(ui::Q(p.nombre), this);
        boton->setMinimumWidth(110);
        const std::string nombre(p.nombre);
        // The lambda captures the name as a std::string by value.
        connect(boton, &QPushButton::clicked, this, [this, nombre] { Ejecuta(nombre); });
        rejilla->addWidget(boton, fila, 0);
        rejilla->addWidget(new QLabel(ui::Q(p.descripcion), this), fila, 1);
        // Kept so that Boton can find a program's button by its name.
        botones_.emplace_back(nombre, boton);
        ++fila;
    }
    caja->addLayout(rejilla);
    caja->addStretch();

    auto* pie = new QHBoxLayout;
    // A KZ000.INI that is there but cannot be read is named with its cause, never taken for a
    // missing one.
    const std::string ilegible = ini::UnreadableMessage();
    // The database path is read only from a readable KZ000.INI.
    const std::string ruta = ilegible.empty() ? BaseDatosConfigurada().string() : std::string();
    // The footer shows one of three things: the reason the configuration is unreadable, that there
    // is no installation (naming the Windows folder where KZ000.INI was sought), or the database
    // path.
    auto* base = new QLabel(!ilegible.empty() ? ui::Q(ilegible)
                            : ruta.empty()    ? QStringLiteral("No hay instalación: falta KZ000.INI en ") +
                                                 ui::Q(ini::WindowsFolder().string())
                                              : QStringLiteral("Base de datos: ") + ui::Q(ruta),
                            this);
    base->setStyleSheet(QStringLiteral("color: #404040;"));
    pie->addWidget(base, 1);
    auto* salir = new QPushButton(QStringLiteral("&Salir"), this);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    pie->addWidget(salir);
    caja->addLayout(pie);
}

QPushButton* VentanaLanzador::Boton(std::string_view programa) const {
    for (const auto& [nombre, boton] : botones_)
        if (nombre == programa) return boton;
    // Unknown names give nullptr.
    return nullptr;
}

void VentanaLanzador::Ejecuta(std::string_view programa) {
    const std::string nombre(programa);
    const std::filesystem::path ruta = ubica_(programa);
    // An empty path means the locator found no such program.
    if (ruta.empty()) {
        Avisa("El programa " + nombre + " no está instalado.\nCompílelo o instálelo junto al lanzador.",
              ui::vbExclamation);
        return;
    }
    std::vector<std::string> argumentos;
    if (programa == "taxsendrep") {
        const std::string linea = PideLineaResumen();
        // An empty line means the user cancelled or was already told why; nothing is started.
        if (linea.empty()) return;
        argumentos.push_back(linea);
    }
    std::string motivo;
    const long pid = arranca_(ruta, argumentos, motivo);
    if (pid < 0) {
        Avisa("No se pudo iniciar " + ruta.string() + ": " + motivo + ".", ui::vbCritical);
        return;
    }
    // Only a positive result is watched; a zero result from an injected starter leaves nothing to
    // poll.
    if (pid > 0) {
        iniciados_.push_back({pid, nombre});
        vigia_->start();
    }
}

void VentanaLanzador::VigilaIniciados() {
    std::vector<std::string> anormales;
    std::erase_if(iniciados_, [&](const Iniciado& i) {
        int estado = 0;
        // WNOHANG returns 0 while the child runs. Otherwise it returns the pid, reaping the child,
        // or -1 on failure; both of those remove the entry.
        const pid_t r = ::waitpid(static_cast<pid_t>(i.pid), &estado, WNOHANG);
        if (r == 0) return false;   // still running
        // A program that ended with a status of its own said why itself; one that a signal ended
        // did not.
        if (r > 0 && WIFSIGNALED(estado))
            anormales.push_back("El programa " + i.nombre + " terminó de forma anormal (señal " +
                                std::to_string(WTERMSIG(estado)) + ").");
        return true;
    });
    // Once every watched program has ended, the timer stops until Ejecuta starts another.
    if (iniciados_.empty()) vigia_->stop();
    // The messages are shown only after iniciados_ has been updated, so a timer tick during a
    // message box finds no entry that has already ended.
    for (const std::string& texto : anormales) Avisa(texto, ui::vbCritical);
}

std::string VentanaLanzador::PideLineaResumen() {
    // Nothing is read from a configuration that cannot be read: the user is told why.
    if (const std::string ilegible = ini::UnreadableMessage(); !ilegible.empty()) {
        Avisa(ilegible, ui::vbCritical);
        return {};
    }
    const std::string ruta = BaseDatosConfigurada().string();
    std::vector<DeclaracionListada> lista;
    std::string valor;
    try {
        // Read with the database's use held, as the programs hold it.
        schema::BaseEnUso db;
        // Shared use is requested, as the programs request it, so the refusals below come from the
        // same rules that govern them.
        const schema::BaseEnUso::Negativa porque = db.Abre(ruta, schema::BaseEnUso::Uso::Shared);
        if (porque == schema::BaseEnUso::Negativa::OtherName) {
            Avisa(schema::MensajeOtroNombre(ruta), ui::vbCritical);
            return {};
        }
        // Busy means taxdbup is working and Full means the limit of users is reached; in both
        // cases the launcher refuses at once rather than waiting.
        if (porque == schema::BaseEnUso::Negativa::Busy || porque == schema::BaseEnUso::Negativa::Full) {
            Avisa("No se pudo leer la base de datos " + ruta + ":\n" +
                      (porque == schema::BaseEnUso::Negativa::Busy ? kTaxdbupTrabaja : kBaseOcupada),
                  ui::vbExclamation);
            return {};
        }
        // The list and the summary number are read under the same hold on the database.
        lista = DeclaracionesGuardadas(db);
        valor = ValorResumen(db, CarpetaSistemaConfigurada());
    } catch (const jet::Error& e) {
        Avisa("No se pudo leer la base de datos " + ruta + ":\n" + e.what(), ui::vbCritical);
        return {};
    }
    if (lista.empty()) {
        Avisa("No hay declaraciones grabadas.", ui::vbInformation);
        return {};
    }
    DialogoDeclaraciones dialogo(std::move(lista), this);
    dialogo.ShowModal();
    if (!dialogo.Elegida()) return {};
    try {
        // This can still throw for a stored row whose fields do not fit the line, such as a number
        // longer than 15 characters; the user is told which field.
        return LineaComandoResumen(dialogo.Elegida()->clave, kCodigoResumen, valor);
    } catch (const std::invalid_argument& e) {
        Avisa(std::string("La declaración elegida no puede pasarse a taxsendrep: ") + e.what() + ".",
              ui::vbCritical);
        return {};
    }
}

}  // namespace family
