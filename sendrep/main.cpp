// taxsendrep: writes the submission summary of the stored declaration that its command line
// names. No window; message boxes only. The exit status is 0 when the summary and its files were
// all made.
#include <QApplication>
#include <string>
#include <vector>

#include "files/SizeLimit.h"
#include "sendrep/Main000.h"
#include "ui/Ui.h"

int main(int argc, char** argv) {
    files::FailWritesPastSizeLimit();
    ui::UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    ui::SetAppTitle(std::string(sendrep::kTitulo));
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    sendrep::Main000 programa;
    return programa.Main(argumentos);
}
