// vxqlauncher: the family's launcher. With "--screenshot FILE" it draws itself, saves its
// picture as a PNG file and ends.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <string>

#include "VentanaLanzador.h"
#include "ui/Ui.h"

// Sets the application's look and title before any window exists, then accepts only "--screenshot
// FILE". Any other argument, or the option without its file, prints the usage and ends with 2.
// With a file, the window is grabbed 300 ms after being shown and the loop ends with 0 when the
// PNG was saved, or 1 when it was not.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InstallLook();
    ui::SetAppTitle(std::string(family::kTituloLanzador));

    QString captura;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size()) {
            captura = args[++i];
        } else {
            std::fprintf(stderr, "Uso: vxqlauncher [--screenshot ARCHIVO.png]\n");
            return 2;
        }
    }

    family::VentanaLanzador ventana;
    ventana.show();
    if (!captura.isEmpty()) {
        QTimer::singleShot(300, &ventana, [&] {
            const bool ok = ventana.grab().save(captura, "PNG");
            if (!ok) std::fprintf(stderr, "vxqlauncher: no se pudo guardar %s\n", qPrintable(captura));
            app.exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
