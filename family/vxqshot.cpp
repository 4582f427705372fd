// vxqshot: saves a picture of the whole screen of the current display as a PNG file. The demo
// uses it on the virtual display of a machine without one, to show what the programs drew.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: vxqshot ARCHIVO.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "vxqshot: no se pudo guardar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
