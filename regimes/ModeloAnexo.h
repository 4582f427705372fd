#pragma once
// The state of an annex window that is not a window: its boxes TxtValor(i) (text, enabled,
// locked, colour, typing limit), the two contract dates, the title, the loss carry-forward choice
// (the frame fraSistema and the option pair optSistema) and the window's few acts (focus, busy
// pointer, closing). The boxes are the declaration's box-text type (model::CampoTexto): a write
// that changes a text raises its change at once, re-entrantly, and a view observer shows every
// change. The annex engine (MotorAnexo.h) reads and writes it; the window binds its widgets to
// it, and tests drive it without a window: writing a box's text is what a keystroke does.
//
// A new model stands as the window's design: every box empty with the looks of its kind, the
// dates "__/__/____", the choice unselected with its frame enabled as the twin's design says.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/DeclaracionModelo.h"
#include "regimes/DescripcionAnexo.h"

namespace regimes {

inline constexpr const char* kFechaVacia = "__/__/____";

class ModeloAnexo {
public:
    explicit ModeloAnexo(const DescripcionAnexo& descripcion);
    ModeloAnexo(const ModeloAnexo&) = delete;
    ModeloAnexo& operator=(const ModeloAnexo&) = delete;

    const DescripcionAnexo& Descripcion() const { return d_; }

    // The box i (std::out_of_range for a number the twin has no box for, 2 and 3 included).
    model::CampoTexto& TxtValor(int i);
    const model::CampoTexto& TxtValor(int i) const;
    bool TieneCaja(int i) const { return cajas_.count(i) != 0; }
    // The row of the box table of box i.
    const Caja& Fila(int i) const;

    model::CampoTexto mkeFecFirma;
    model::CampoTexto mkeFecVigencia;
    model::CampoTexto lblTitulo;   // lblTab2(0): "Anexo " and the annex number
    model::Elemento fraSistema;
    model::GrupoOpciones optSistema{"optSistema", {{0, "A"}, {1, "B"}}};

    // The window's acts. Focus: the element by its window name ("TxtValor(5)", "mkeFecFirma");
    // the last request is kept for tests.
    void PideFoco(const std::string& nombre);
    // The element whose value the engine refused, the focus sent back to it with its whole text
    // selected (OnDevuelveFoco), so that the correction typed next replaces it.
    void DevuelveFoco(const std::string& nombre);
    const std::string& UltimoFoco() const { return ultimoFoco_; }
    std::function<void(const std::string&)> OnFoco;
    std::function<void(const std::string&)> OnDevuelveFoco;
    // Enter on a box: the focus moves to the next control once the key's handler has returned
    // (a Tab queued). Counted for tests.
    void Tab();
    int Tabs() const { return tabs_; }
    std::function<void()> OnTab;
    // After an assistant closed: pending events run, the box takes the focus again, pending events
    // run once more, and a Tab is queued (so the box's loss of focus shows its total).
    void VuelveYSigue(const std::string& nombre);
    std::function<void(const std::string&)> OnVuelveYSigue;
    void Ocupado(bool ocupado);
    bool OcupadoAhora() const { return ocupado_; }
    std::function<void(bool)> OnOcupado;
    void Descarga();
    bool Descargado() const { return descargado_; }
    std::function<void()> OnDescarga;

    // The window name of box i ("TxtValor(5)").
    static std::string NombreCaja(int i);

private:
    const DescripcionAnexo& d_;
    std::map<int, std::unique_ptr<model::CampoTexto>> cajas_;
    std::string ultimoFoco_;
    bool ocupado_ = false;
    int tabs_ = 0;
    bool descargado_ = false;
};

}  // namespace regimes
