#include "VentanaLanzador.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "Instalacion.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"

namespace family {

namespace {

void Avisa(const std::string& texto, int icono) {
    ui::MsgBox(texto, ui::vbOKOnly | icono, std::string(kTituloLanzador));
}

std::filesystem::path UbicaJunto(std::string_view programa) {
    return UbicaPrograma(programa, CarpetaPrograma());
}

bool ArrancaSuelto(const std::filesystem::path& programa, const std::vector<std::string>& argumentos) {
    QStringList args;
    for (const auto& a : argumentos) args << ui::Q(a);
    return QProcess::startDetached(QString::fromStdString(programa.string()), args);
}

QString TextoEstado(const std::string& estado) {
    if (estado == "0") return QStringLiteral("Consistente");
    if (estado == "9") return QStringLiteral("Con inconsistencias");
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
        for (int col = 0; col < 5; ++col) tabla_->setItem(fila, col, new QTableWidgetItem(celdas[col]));
    }
    tabla_->resizeColumnsToContents();
    tabla_->horizontalHeader()->setStretchLastSection(true);
    if (!lista_.empty()) tabla_->selectRow(0);
    caja->addWidget(tabla_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    aceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    aceptar_->setDefault(true);
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    caja->addLayout(botones);
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Unload(); });
    connect(tabla_, &QTableWidget::cellDoubleClicked, this, [this] { Acepta(); });
}

void DialogoDeclaraciones::Acepta() {
    const int fila = tabla_->currentRow();
    if (fila < 0 || fila >= static_cast<int>(lista_.size())) return;
    elegida_ = fila;
    Unload();
}

const DeclaracionListada* DialogoDeclaraciones::Elegida() const {
    if (elegida_ < 0) return nullptr;
    return &lista_[static_cast<std::size_t>(elegida_)];
}

// ---- launcher window -----------------------------------------------------------------------------

VentanaLanzador::VentanaLanzador(Ubicador ubica, Arrancador arranca, QWidget* parent)
    : QWidget(parent),
      ubica_(ubica ? std::move(ubica) : Ubicador(UbicaJunto)),
      arranca_(arranca ? std::move(arranca) : Arrancador(ArrancaSuelto)) {
    setWindowTitle(ui::Q(kTituloLanzador));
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
        connect(boton, &QPushButton::clicked, this, [this, nombre] { Ejecuta(nombre); });
        rejilla->addWidget(boton, fila, 0);
        rejilla->addWidget(new QLabel(ui::Q(p.descripcion), this), fila, 1);
        botones_.emplace_back(nombre, boton);
        ++fila;
    }
    caja->addLayout(rejilla);
    caja->addStretch();

    auto* pie = new QHBoxLayout;
    const std::string ruta = BaseDatosConfigurada().string();
    auto* base = new QLabel(ruta.empty() ? QStringLiteral("No hay instalación: falta KZ000.INI en ") +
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
    return nullptr;
}

void VentanaLanzador::Ejecuta(std::string_view programa) {
    const std::string nombre(programa);
    const std::filesystem::path ruta = ubica_(programa);
    if (ruta.empty()) {
        Avisa("El programa " + nombre + " no está instalado.\nCompílelo o instálelo junto al lanzador.",
              ui::vbExclamation);
        return;
    }
    std::vector<std::string> argumentos;
    if (programa == "taxsendrep") {
        const std::string linea = PideLineaResumen();
        if (linea.empty()) return;
        argumentos.push_back(linea);
    }
    if (!arranca_(ruta, argumentos)) Avisa("No se pudo iniciar " + ruta.string() + ".", ui::vbCritical);
}

std::string VentanaLanzador::PideLineaResumen() {
    std::vector<DeclaracionListada> lista;
    std::string valor;
    try {
        jet::Database db = jet::Database::Open(BaseDatosConfigurada().string());
        lista = DeclaracionesGuardadas(db);
        valor = ValorResumen(db);
    } catch (const jet::Error& e) {
        Avisa("No se pudo leer la base de datos " + BaseDatosConfigurada().string() + ":\n" + e.what(),
              ui::vbCritical);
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
        return LineaComandoResumen(dialogo.Elegida()->clave, kCodigoResumen, valor);
    } catch (const std::invalid_argument& e) {
        Avisa(std::string("La declaración elegida no puede pasarse a taxsendrep: ") + e.what() + ".",
              ui::vbCritical);
        return {};
    }
}

}  // namespace family
