// taxdbup: creates and upgrades the declaration's tables of the shared database and loads their
// seed rows. No window; message boxes only when something is wrong.
#include <QApplication>

#include "files/SizeLimit.h"
#include "schema/Taxdbup.h"
#include "ui/Ui.h"

int main(int argc, char** argv) {
    files::FailWritesPastSizeLimit();
    ui::UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    ui::SetAppTitle(schema::kProgramTitle);
    return schema::RunTaxdbup();
}
