// taxdesk: the interactive declaration program.
#include <QApplication>

#include "shell/Arranque.h"
#include "shell/Formularios.h"
#include "shell/MDIFrm.h"
#include "core/Programa.h"
#include "ui/Ui.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InstallLook();
    ui::SetAppTitle(shell::kTituloPrincipal);
    std::unique_ptr<windows::InstanceLock> bloqueo;
    if (!shell::Main(windows::CurrentWindowListProvider(), bloqueo)) return 0;
    shell::RegistraFormularios();
    shell::MDIFrm principal;
    if (!principal.Form_Load()) return 1;
    return app.exec();
}
