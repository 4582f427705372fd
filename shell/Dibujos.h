#pragma once
// The pictures of the shell's windows, drawn at run time: the toolbar's buttons, the main
// window's background, the About banner and the two state pictures of the declaration list.
#include <QPixmap>
#include <string>

namespace shell {

// A toolbar picture (24 x 24): a rounded square of the colour with a sign drawn in white.
enum class Signo { Nueva, Modificar, Eliminar, Imprimir, Salir, NumOrden, Ayuda };
QPixmap IconoBarra(Signo signo);
// The background of the main window at the size given.
QPixmap Fondo(int ancho, int alto);
// The banner of the About box.
QPixmap Banner(int ancho, int alto);
// The "Estado" pictures: a green tick for 0 (consistent), a red cross for 9 (inconsistent).
QPixmap IconoEstado(int estado);

}  // namespace shell
