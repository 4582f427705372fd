/*
 * Keeps the controls of an entry form without a window, as a map from each name to its state,
 * built from the form's description. The setters raise the events the widgets would raise, only
 * when a value really changes, and Tecla and Teclea play the user's keys through the key handler
 * before the box takes them.
 */
#include "Controles.h"

#include <stdexcept>

namespace details {

// Get and Mut throw std::out_of_range for a name the description never gave, so a misspelt control
// fails instead of being added.
const ModeloControles::Control& ModeloControles::Get(std::string_view control) const {
    auto it = controles_.find(control);
    if (it == controles_.end()) throw std::out_of_range("no control " + std::string(control));
    return it->second;
}

ModeloControles::Control& ModeloControles::Mut(std::string_view control) {
    auto it = controles_.find(control);
    if (it == controles_.end()) throw std::out_of_range("no control " + std::string(control));
    return it->second;
}

// Each list of the description adds its names; a name listed twice keeps one entry.
ModeloControles::ModeloControles(const DescripcionRegistro& d) {
    for (const Caja& c : d.cajas) controles_[c.control];
    for (const CajaFecha& f : d.fechas) {
        Control& c = controles_[f.control];
        c.fecha = true;
        // A date box starts with its empty mask, so typing fills its "_" one by one.
        c.texto = f.vacia;
    }
    for (const auto& l : d.listas) controles_[l.control];
    for (const std::string& b : d.bloqueados) controles_[b];
    for (const std::string& o : d.otros) controles_[o];
    // A group without codes is a No/Si answer of two buttons.
    for (const GrupoOpciones& g : d.opciones) controles_[g.nombre].opciones = g.codigos.empty() ? 2 : static_cast<int>(g.codigos.size());
    // Names left empty in the description mean no such control and are skipped.
    for (const std::string& n : {d.tipoDoc, d.descDoc, d.numDoc, d.botonGrabar, d.botonSalir})
        if (!n.empty()) controles_[n];
    if (!d.descDoc.empty()) {
        // The kind's name beside the list: shown only, as the window lays it out.
        controles_[d.descDoc].enabled = false;
        controles_[d.descDoc].caraBoton = true;
    }
}

void ModeloControles::SetTexto(std::string_view control, std::string_view texto) {
    Control& c = Mut(control);
    if (c.texto == texto) return;
    c.texto = std::string(texto);
    if (eventos_.cambio) eventos_.cambio(std::string(control));
}

void ModeloControles::SetListIndex(std::string_view control, int indice) {
    Control& c = Mut(control);
    // -1 clears the choice; only a real item raises the click.
    if (indice < -1 || indice >= static_cast<int>(c.items.size())) throw std::out_of_range("list index");
    if (c.indice == indice) return;
    c.indice = indice;
    if (indice >= 0 && eventos_.click) eventos_.click(std::string(control));
}

void ModeloControles::SetOpcion(std::string_view grupo, int indice) {
    Control& c = Mut(grupo);
    if (indice < -1 || indice >= c.opciones) throw std::out_of_range("option index");
    if (c.indice == indice) return;
    c.indice = indice;
    if (indice >= 0 && eventos_.click) eventos_.click(std::string(grupo));
}

std::string ModeloControles::Item(std::string_view control, int indice) const {
    const Control& c = Get(control);
    if (indice < 0 || indice >= static_cast<int>(c.items.size())) return "";
    return c.items[static_cast<std::size_t>(indice)];
}

void ModeloControles::Llena(std::string_view control, const std::vector<std::string>& items) {
    Control& c = Mut(control);
    c.items = items;
    // A refill loses the choice without raising a click.
    c.indice = -1;
}

void ModeloControles::SetFocus(std::string_view control) {
    const std::string anterior = foco;
    foco = std::string(control);
    // A focus given to the control that already has it raises nothing; otherwise the old control
    // loses it before the new one gains it.
    if (anterior == foco) return;
    if (!anterior.empty() && eventos_.salida) eventos_.salida(anterior);
    if (eventos_.entrada) eventos_.entrada(foco);
}

void ModeloControles::Tecla(std::string_view control, int tecla) {
    // A disabled box ignores keys; the focus moves there before the key handler runs.
    if (!Get(control).enabled) return;
    if (foco != control) SetFocus(control);
    if (eventos_.tecla) eventos_.tecla(std::string(control), tecla);
    // The handler may set the key to 0 to drop it; Enter (13) never types.
    if (tecla == 0 || tecla == 13) return;
    Control& c = Mut(control);
    std::string texto = c.texto;
    // A date box takes only digits, each into its first "_": typing 1 into "__/__/____" gives
    // "1_/__/____"; a full box drops more digits, and backspace does nothing there.
    if (c.fecha) {
        if (tecla < '0' || tecla > '9') return;
        auto hueco = texto.find('_');
        if (hueco == std::string::npos) return;
        texto[hueco] = static_cast<char>(tecla);
    } else if (tecla == 8) {
        if (texto.empty()) return;
        texto.pop_back();
    } else if (tecla < 32) {
        return;
    } else {
        // With a limit of 3, "ABC" drops the next character.
        if (c.maxLength > 0 && static_cast<int>(texto.size()) >= c.maxLength) return;
        texto.push_back(static_cast<char>(tecla));
    }
    // The result goes through SetTexto, so a change raises the box's change event.
    SetTexto(control, texto);
}

void ModeloControles::Teclea(std::string_view control, std::string_view texto) {
    // Going through unsigned char keeps bytes above 127 as positive key codes.
    for (char ch : texto) Tecla(control, static_cast<unsigned char>(ch));
}

}  // namespace details
