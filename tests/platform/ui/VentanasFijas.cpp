// Two windows of the program on the X display it is given, for the window-manager test: a fixed
// dialog without control box captioned by the first argument and one with it captioned by the
// second. It ends after a minute or when it is ended.
#include <QApplication>
#include <QTimer>

#include "ui/Form.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ui::Form sinCaja;
    sinCaja.SetFixedDialog(false);
    sinCaja.SetCaption(argv[1]);
    sinCaja.SetSize(4800, 3000);
    sinCaja.ShowModeless();
    ui::Form conCaja;
    conCaja.SetFixedDialog(true);
    conCaja.SetCaption(argv[2]);
    conCaja.SetSize(4800, 3000);
    conCaja.ShowModeless();
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
