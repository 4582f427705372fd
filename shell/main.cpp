// taxdesk: the interactive declaration program.
#include "shell/Arranque.h"
#include "shell/Formularios.h"
#include "shell/MDIFrm.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "files/SizeLimit.h"
#include "ui/Aplicacion.h"
#include "ui/Ui.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

int main(int argc, char** argv) {
    files::FailWritesPastSizeLimit();
    ui::Aplicacion app(argc, argv);
    // A handler's failure is shown over its window, which stays open.
    ui::Aplicacion::SetAlFallar(core::MuestraFallaVentana);
    ui::InstallLook();
    ui::SetAppTitle(shell::kTituloPrincipal);
    std::unique_ptr<windows::InstanceLock> bloqueo;
    if (!shell::Main(windows::CurrentWindowListProvider(), bloqueo)) return 0;
    shell::RegistraFormularios();
    shell::MDIFrm principal;
    if (!principal.Form_Load()) return 1;
    return app.exec();
}
