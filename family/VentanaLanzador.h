#pragma once
// The launcher's window: its title is the one taxdesk looks for, and it has one button per
// program of the family. Programs are looked for beside the launcher in the build tree; a
// missing one is reported, not started.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Lanzador.h"
#include "ui/Form.h"

class QPushButton;
class QTableWidget;

namespace family {

// The list of stored declarations, one to be chosen for the submission summary.
// Shown modally; "&Aceptar" (or a double click on a row) chooses the selected row.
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
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    int elegida_ = -1;
};

class VentanaLanzador : public QWidget {
    Q_OBJECT
public:
    // Finds a program by name; empty when it is not installed.
    using Ubicador = std::function<std::filesystem::path(std::string_view)>;
    // Starts a program with its arguments, not waiting for it; false when it could not start.
    using Arrancador = std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)>;

    // Without arguments: programs beside the launcher, started detached.
    explicit VentanaLanzador(Ubicador ubica = {}, Arrancador arranca = {}, QWidget* parent = nullptr);

    QPushButton* Boton(std::string_view programa) const;   // null for an unknown name

    // What the program's button does.
    void Ejecuta(std::string_view programa);

private:
    // The 36-character line for taxsendrep, after the user chose a declaration; empty when
    // there is none to choose, the user cancelled, or the database could not be read (each
    // reported to the user).
    std::string PideLineaResumen();

    Ubicador ubica_;
    Arrancador arranca_;
    std::vector<std::pair<std::string, QPushButton*>> botones_;
};

}  // namespace family
