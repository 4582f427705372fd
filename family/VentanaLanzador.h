#pragma once
// The launcher's window: its title is the one taxdesk looks for, and it has one button per
// program of the family. Programs are looked for beside the launcher in the build tree; a
// missing one is reported, not started. Its footer names the database KZ000.INI names, or why
// there is none: KZ000.INI missing, or there and unreadable (with the cause).
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Lanzador.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"

class QPushButton;
class QTableWidget;
class QTimer;

namespace family {

// The list of stored declarations, one to be chosen for the submission summary.
// Shown modally; "&Aceptar" (Enter, or a double click on a row) chooses the selected row,
// "&Cancelar" (Escape) chooses none.
class DialogoDeclaraciones : public ui::Form {
public:
    explicit DialogoDeclaraciones(std::vector<DeclaracionListada> lista, QWidget* parent = nullptr);
    QTableWidget* Tabla() const { return tabla_; }
    QPushButton* BotonAceptar() const { return aceptar_; }
    QPushButton* BotonCancelar() const { return cancelar_; }
    // The declaration chosen with "&Aceptar", or null when the window was left otherwise.
    const DeclaracionListada* Elegida() const;

private:
    void Acepta();
    std::vector<DeclaracionListada> lista_;
    QTableWidget* tabla_;
    ui::CommandButton* aceptar_;
    ui::CommandButton* cancelar_;
    int elegida_ = -1;
};

class VentanaLanzador : public QWidget {
    Q_OBJECT
public:
    // Finds a program by name; empty when it is not installed.
    using Ubicador = std::function<std::filesystem::path(std::string_view)>;
    // Starts a program with its arguments, not waiting for it. Returns the process number of the
    // program started (0 when it is not to be watched), or -1 with the reason in `motivo` when it
    // could not start.
    using Arrancador = std::function<long(const std::filesystem::path&, const std::vector<std::string>&,
                                          std::string& motivo)>;

    // Without arguments: programs beside the launcher, started as its own processes, each in a
    // session of its own. A start that fails is reported with its reason; a program started that
    // ends by a signal (before it could say anything, as when it cannot reach the display) is
    // reported when the launcher sees it end. A program keeps running when the launcher closes,
    // and when the terminal the launcher runs in is closed or interrupted (Ctrl+C).
    explicit VentanaLanzador(Ubicador ubica = {}, Arrancador arranca = {}, QWidget* parent = nullptr);

    QPushButton* Boton(std::string_view programa) const;   // null for an unknown name

    // What the program's button does.
    void Ejecuta(std::string_view programa);

private:
    // The 36-character line for taxsendrep, after the user chose a declaration; empty when
    // there is none to choose, the user cancelled, or KZ000.INI or the database could not be read
    // (each reported to the user).
    std::string PideLineaResumen();
    // Collects the programs started that have ended; reports those ended by a signal.
    void VigilaIniciados();

    Ubicador ubica_;
    Arrancador arranca_;
    std::vector<std::pair<std::string, QPushButton*>> botones_;
    struct Iniciado {
        long pid;             // its process, a child of the launcher
        std::string nombre;   // the program's name, for the report
    };
    std::vector<Iniciado> iniciados_;
    QTimer* vigia_;           // runs VigilaIniciados while a program started runs
};

}  // namespace family
