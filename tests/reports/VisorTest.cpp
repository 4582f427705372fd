// The report viewer: page pictures and paging for the range cases, a drawn page against the
// places of its records, printing (on a recording printer and into a PDF file) whole, by range,
// with its orientations, and the failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "Ayuda.h"
#include "print/Printer.h"
#include "support/SinImpresora.h"
#include "reports/Dibujo.h"
#include "reports/Rango.h"
#include "reports/viewer/frmPreview.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace fs = std::filesystem;

namespace {

// The program's page range, as the print chooser (the flag) and the page-range dialog (the pages)
// leave it for the viewer they open.
void PonRango(bool aplica, int desde, int hasta) {
    core::Programa& g = core::Prog();
    g.gbRangoPaginas = aplica;
    g.giPaginaDesde = static_cast<std::int16_t>(desde);
    g.giPaginaHasta = static_cast<std::int16_t>(hasta);
}

class Visor : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::Aplicacion();
        core::ReiniciaEstado();
        std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '-');
        carpeta = fs::temp_directory_path() / ("reports-visor-" + std::to_string(::getpid()) + "-" + nombre);
        fs::remove_all(carpeta);
        impresora = std::make_shared<print::RecordingPrinter>();
        print::SetDefaultPrinter(impresora);
    }
    void TearDown() override {
        core::ReiniciaEstado();
        fs::remove_all(carpeta);
    }
    // A report of n pages: page p holds "Página p+1" at (300, 700) and a box; the pages in
    // `horizontales` start with a landscape tag, the page after them with a portrait one.
    std::string Reporte(int n, const std::vector<int>& horizontales = {}, const std::string& nombre = "00000001.PRN") {
        reports::EscritorReporte w;
        w.Abre(carpeta.string(), nombre);
        w.EscribeLineaRep(reports::kTagFuente);
        bool previa = false;
        for (int p = 0; p < n; ++p) {
            const bool h = std::find(horizontales.begin(), horizontales.end(), p) != horizontales.end();
            if (p > 0) {
                w.EscribeNuevaHoja();
                if (h) w.EscribeLineaRep(reports::kTagHorizontal);
                else if (previa) w.EscribeLineaRep(reports::kTagVertical);
            }
            previa = h;
            w.EscribePos(300, 700, "Página " + std::to_string(p + 1), true, 10, p);
            w.EscribeCuadro(150, 600, 3000, 1100, p);
        }
        w.EscribeLineaRep(reports::TagHojas(1));
        w.EscribeLineaRep(reports::kTagColor);
        w.Cierra();
        return nombre;
    }
    std::unique_ptr<reports::frmPreview> Abre(const std::string& nombre) {
        auto v = std::make_unique<reports::frmPreview>(carpeta.string());
        v->sRut = nombre;
        v->Load();
        return v;
    }
    // The text of each picture's records, picture by picture.
    static std::vector<int> Hojas(reports::frmPreview& v) {
        std::vector<int> h;
        for (int i = 0; i < v.iCantHojas(); ++i) h.push_back(v.HojaDe(i));
        return h;
    }
    fs::path carpeta;
    std::shared_ptr<print::RecordingPrinter> impresora;
};

TEST_F(Visor, PagesAndPagingWithoutRange) {
    const auto v = Abre(Reporte(3));
    EXPECT_EQ(v->Caption(), "Presentación Preliminar");
    EXPECT_EQ(Hojas(*v), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(v->iNroHoja, 0);
    v->tlbPrevia_ButtonClick(2);
    EXPECT_EQ(v->iNroHoja, 0) << "previous on the first page";
    v->tlbPrevia_ButtonClick(3);
    v->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(v->iNroHoja, 2);
    v->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(v->iNroHoja, 2) << "next on the last page";
    v->vsbPic(0).setValue(4500);
    EXPECT_EQ(v->vsbPic(1).value(), 4500);
    EXPECT_EQ(v->PictureShown().y(), -4500 / 15);
    v->tlbPrevia_ButtonClick(2);
    EXPECT_EQ(v->iNroHoja, 1);
    EXPECT_EQ(v->vsbPic(0).value(), 0) << "a page change brings the top back";
    EXPECT_EQ(v->PictureShown().y(), 0);
}

// The viewer from the keyboard alone, as it is shown: its toolbar takes no focus, and the window's
// keys page it and leave it. Page Down and Page Up turn the pages as "Pag Sgt" and "Pag Anterior"
// do, nothing past the last or the first page; Escape closes it as "Salir" does.
TEST_F(Visor, TheKeyboardPagesAndLeavesTheViewer) {
    reports::frmPreview v(carpeta.string());
    v.sRut = Reporte(3);
    ui::ModalHook hook;
    std::vector<int> hojas;
    std::vector<std::string> dibujadas;
    bool abiertaTrasEscape = true;
    hook.ThenAs<reports::frmPreview>([&](reports::frmPreview& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Where the window system delivers a key: the focused control, else the window.
        auto tecla = [&f](Qt::Key k) {
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco ? foco : &f, k);
            QApplication::processEvents();
        };
        for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp,
                          Qt::Key_PageUp}) {
            tecla(k);
            hojas.push_back(f.iNroHoja);
            const QImage dibujada = f.PictureShown().pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            dibujadas.push_back(dibujada == f.Imagen(f.iNroHoja).convertToFormat(QImage::Format_RGB32) ? "same" : "other");
        }
        tecla(Qt::Key_Escape);
        abiertaTrasEscape = f.Loaded();
    });
    v.ShowModal();
    EXPECT_EQ(hojas, (std::vector<int>{1, 2, 2, 1, 0, 0}));
    EXPECT_EQ(dibujadas, std::vector<std::string>(6, "same"));
    EXPECT_FALSE(abiertaTrasEscape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(hook.Errors().empty());
}

// A page larger than the window, from the keyboard alone: the arrow keys scroll it as the arrows of
// its scroll bars do (Down and Up the vertical bar, Right and Left the horizontal one), Home and End
// bring its top and its foot into view, and Ctrl+P prints the report as "Imprimir" does.
TEST_F(Visor, TheArrowsHomeEndAndCtrlPReachThePageAndThePrinter) {
    reports::frmPreview v(carpeta.string());
    v.sRut = Reporte(2);
    ui::ModalHook hook;
    ui::MsgBoxScript cajas;
    hook.ThenAs<reports::frmPreview>([&](reports::frmPreview& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QScrollBar& vertical = f.vsbPic(0);
        QScrollBar& horizontal = f.HScroll1();
        // What one click on the arrow of each end of a bar does to it.
        auto flecha = [](QScrollBar& b, bool fin) {
            const QPoint punto = b.orientation() == Qt::Vertical ? QPoint(b.width() / 2, fin ? b.height() - 3 : 3)
                                                                 : QPoint(fin ? b.width() - 3 : 3, b.height() / 2);
            QTest::mouseClick(&b, Qt::LeftButton, {}, punto);
            return b.value();
        };
        const int abajo = flecha(vertical, true), derecha = flecha(horizontal, true);
        ASSERT_GT(abajo, 0);
        ASSERT_GT(derecha, 0);
        flecha(vertical, false);
        flecha(horizontal, false);
        ASSERT_EQ(vertical.value(), 0);
        ASSERT_EQ(horizontal.value(), 0);
        // Where the window system delivers a key: the focused control, else the window.
        auto tecla = [&f](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco ? foco : &f, k, m);
            QApplication::processEvents();
        };
        struct Paso { Qt::Key tecla; int vertical, horizontal; };
        const Paso pasos[] = {{Qt::Key_Down, abajo, 0},          {Qt::Key_Down, 2 * abajo, 0},
                              {Qt::Key_Up, abajo, 0},            {Qt::Key_Right, abajo, derecha},
                              {Qt::Key_Right, abajo, 2 * derecha}, {Qt::Key_Left, abajo, derecha},
                              {Qt::Key_End, vertical.maximum(), derecha}, {Qt::Key_Up, vertical.maximum() - abajo, derecha},
                              {Qt::Key_Home, 0, derecha}};
        for (const Paso& p : pasos) {
            tecla(p.tecla);
            EXPECT_EQ(vertical.value(), p.vertical) << p.tecla;
            EXPECT_EQ(horizontal.value(), p.horizontal) << p.tecla;
            EXPECT_EQ(f.PictureShown().y(), ui::PxFromTwips(-p.vertical)) << p.tecla;
            EXPECT_EQ(f.PictureShown().x(), ui::PxFromTwips(-p.horizontal)) << p.tecla;
        }
        EXPECT_EQ(f.iNroHoja, 0);
        ASSERT_TRUE(impresora->jobs().empty());
        tecla(Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(impresora->jobs().size(), 1u);
        EXPECT_EQ(impresora->pageCount(), 2);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "Reporte se imprimió satisfactoriamente.");
        EXPECT_EQ(cajas.Last().title, "Presentación Preliminar");
        EXPECT_TRUE(f.isVisible()) << "a viewer without range stays open after printing";
        tecla(Qt::Key_Escape);
    });
    v.ShowModal();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(hook.Errors().empty());
}

// The horizontal bar clicked with the mouse: the page's left edge is minus the bar's value (the
// page opens 100 twips to the left); each picture keeps its own place.
TEST_F(Visor, HorizontalBarPlacesThePageAtMinusItsValue) {
    const auto v = Abre(Reporte(2));
    v->show();
    QScrollBar& barra = v->HScroll1();
    const QPoint derecha(barra.width() - 3, barra.height() / 2), izquierda(3, barra.height() / 2);
    EXPECT_EQ(v->PictureShown().x(), ui::PxFromTwips(-100));
    QTest::mouseClick(&barra, Qt::LeftButton, {}, derecha);
    ASSERT_EQ(barra.value(), 45);
    EXPECT_EQ(v->PictureShown().x(), ui::PxFromTwips(-45));
    QTest::mouseClick(&barra, Qt::LeftButton, {}, izquierda);
    ASSERT_EQ(barra.value(), 0);
    EXPECT_EQ(v->PictureShown().x(), 0) << "back at 0 the page's left edge is at 0";
    for (int i = 0; i < 3; ++i) QTest::mouseClick(&barra, Qt::LeftButton, {}, derecha);
    EXPECT_EQ(v->PictureShown().x(), ui::PxFromTwips(-135));
    v->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(barra.value(), 135) << "the bar keeps its value when the page changes";
    EXPECT_EQ(v->PictureShown().x(), ui::PxFromTwips(-100)) << "the next picture has not been scrolled yet";
    QTest::mouseClick(&barra, Qt::LeftButton, {}, izquierda);
    EXPECT_EQ(v->PictureShown().x(), ui::PxFromTwips(-90));
    v->hide();
}

// The mouse wheel over the page scrolls it as the vertical scroll bar does.
TEST_F(Visor, WheelOverThePageScrollsLikeTheVerticalBar) {
    const auto v = Abre(Reporte(1));
    v->show();
    auto rueda = [](QWidget* w, int grados) {
        const QPointF centro(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, grados), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // What the bar itself does with one notch down.
    rueda(&v->vsbPic(0), -120);
    const int paso = v->vsbPic(0).value();
    ASSERT_GT(paso, 0);
    v->vsbPic(0).setValue(0);
    rueda(&v->PictureShown(), -120);
    EXPECT_EQ(v->vsbPic(0).value(), paso);
    EXPECT_EQ(v->vsbPic(1).value(), paso);
    EXPECT_EQ(v->PictureShown().y(), -ui::PxFromTwips(paso));
    rueda(&v->PictureShown(), 120);
    EXPECT_EQ(v->vsbPic(0).value(), 0);
    EXPECT_EQ(v->PictureShown().y(), 0);
    v->hide();
}

struct CasoRango {
    int paginas, desde, hasta;
    std::vector<int> hojas;   // the page of the file on each picture
};

void PrintTo(const CasoRango& c, std::ostream* os) { *os << c.paginas << " pages, " << c.desde << " to " << c.hasta; }

class RangoVisor : public Visor, public ::testing::WithParamInterface<CasoRango> {};

TEST_P(RangoVisor, PicturesHoldThePagesOfTheRange) {
    const CasoRango& c = GetParam();
    PonRango(true, c.desde, c.hasta);
    const auto v = Abre(Reporte(c.paginas));
    EXPECT_EQ(Hojas(*v), c.hojas);
    // Each picture holds only its own page's records.
    const std::vector<reports::Item> items = reports::LeeArchivo(carpeta / "00000001.PRN");
    const auto paginas = reports::ArmaPrevia(items, reports::RangoActual());
    for (std::size_t i = 0; i < paginas.size(); ++i)
        for (const reports::Item* item : paginas[i].items) EXPECT_EQ(item->hoja, c.hojas[i]);
    if (c.desde > c.paginas) {
        EXPECT_TRUE(paginas[0].items.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Viewer, RangoVisor,
                         ::testing::Values(CasoRango{5, 2, 3, {1, 2}}, CasoRango{5, 1, 1, {0}},
                                           CasoRango{5, 3, 9, {2, 3, 4}}, CasoRango{5, 7, 9, {6}},
                                           CasoRango{1, 1, 1, {0}}));

TEST_F(Visor, ToolbarPrintsTheRangeThenClosesAndSaysSo) {
    PonRango(true, 2, 3);
    const std::string nombre = Reporte(5);
    reports::frmPreview v(carpeta.string());
    v.sRut = nombre;
    ui::MsgBoxScript cajas;
    ui::ModalHook hook;
    bool visibleTrasImprimir = true;
    hook.ThenAs<reports::frmPreview>([&](reports::frmPreview& f) {
        f.tlbPrevia_ButtonClick(4);
        visibleTrasImprimir = f.isVisible();
    });
    v.ShowModal();
    EXPECT_FALSE(visibleTrasImprimir) << "a viewer of the range closes after printing";
    ASSERT_EQ(impresora->jobs().size(), 1u);
    EXPECT_EQ(impresora->pageCount(), 2);
    const auto textos = impresora->texts();
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].item.text, "Página 2");
    EXPECT_EQ(textos[0].page, 0);
    EXPECT_EQ(textos[1].item.text, "Página 3");
    EXPECT_EQ(textos[1].page, 1);
    EXPECT_EQ(textos[0].item.fontName, "Courier New");
    EXPECT_EQ(textos[0].item.x, 300);
    EXPECT_EQ(textos[0].item.y, 700);
    EXPECT_TRUE(textos[0].item.bold);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Reporte se imprimió satisfactoriamente.");
    EXPECT_EQ(cajas.Last().title, "Presentación Preliminar");
    EXPECT_EQ(cajas.Last().icon, ui::vbInformation);
}

// Without a printer the job goes to a PDF file: after its own message the toolbar's "Imprimir"
// says where the file is.
TEST_F(Visor, WithoutAPrinterTheToolbarSaysWhereTheFileIs) {
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    const auto v = Abre(Reporte(3));
    ui::MsgBoxScript cajas;
    v->Boton(4).click();
    const auto archivos = sin.Archivos();
    ASSERT_EQ(archivos.size(), 1u);
    EXPECT_EQ(archivos[0].extension(), ".pdf");
    EXPECT_GT(std::filesystem::file_size(archivos[0]), 0u);
    ASSERT_EQ(cajas.Records().size(), 2u);
    EXPECT_EQ(cajas.Records()[0].prompt, "Reporte se imprimió satisfactoriamente.");
    EXPECT_EQ(cajas.Records()[1].prompt, testsupport::SinImpresora::Mensaje(archivos[0]));
    EXPECT_EQ(cajas.Records()[1].icon, ui::vbInformation);
    EXPECT_EQ(cajas.Records()[1].title, "Impresión");
    EXPECT_EQ(cajas.Records()[1].buttons, ui::vbOKOnly);
    // With a printer (here one that records) nothing more is said.
    print::SetDefaultPrinter(impresora);
    cajas.Clear();
    v->Boton(4).click();
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Reporte se imprimió satisfactoriamente.");
}

TEST_F(Visor, PrintingWithoutRangeKeepsThePageShownAndTheViewerOpen) {
    const auto v = Abre(Reporte(3));
    v->tlbPrevia_ButtonClick(3);
    ui::MsgBoxScript cajas;
    v->tlbPrevia_ButtonClick(4);
    EXPECT_EQ(impresora->pageCount(), 3);
    EXPECT_EQ(v->iNroHoja, 1);
    v->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(v->iNroHoja, 2);
    EXPECT_EQ(cajas.Last().prompt, "Reporte se imprimió satisfactoriamente.");
}

TEST_F(Visor, OrientationTagsSetTheSheetsAndPortraitComesBack) {
    const std::string nombre = Reporte(5, {2, 3});
    reports::frmPreview v(carpeta.string());
    ASSERT_TRUE(v.pDesencripta(nombre, "xx"));
    ASSERT_EQ(impresora->jobs().size(), 1u);
    const auto& paginas = impresora->jobs().back().pages;
    ASSERT_EQ(paginas.size(), 5u);
    using print::Orientation;
    const Orientation esperadas[] = {Orientation::Portrait, Orientation::Portrait, Orientation::Landscape,
                                     Orientation::Landscape, Orientation::Portrait};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(paginas[static_cast<std::size_t>(i)].orientation, esperadas[i]) << i;
    EXPECT_EQ(impresora->orientation(), Orientation::Portrait);
}

TEST_F(Visor, MissingFileShowsTheErrorAndNeverSuccess) {
    ui::MsgBoxScript cajas;
    const auto v = Abre("00000009.PRN");
    EXPECT_EQ(v->iCantHojas(), 1) << "an empty viewer";
    v->tlbPrevia_ButtonClick(4);
    ASSERT_EQ(cajas.Records().size(), 2u);
    for (const auto& r : cajas.Records()) {
        EXPECT_EQ(r.prompt, "Archivo Físico del Reporte no Existe.");
        EXPECT_EQ(r.title, "Error al Imprimir");
        EXPECT_EQ(r.icon, ui::vbCritical);
    }
    EXPECT_TRUE(impresora->jobs().empty()) << "no print job";
    cajas.Clear();
    reports::frmPreview otro(carpeta.string());
    EXPECT_FALSE(otro.pDesencripta("../../x.PRN", "xx"));
    EXPECT_EQ(cajas.Last().prompt, "Archivo Físico del Reporte no Existe.");
}

TEST_F(Visor, PrinterFailureIsShownInsteadOfSuccess) {
    const auto v = Abre(Reporte(2));
    impresora->failOnEnd(print::kErrNoPrinter, "sin impresora");
    ui::MsgBoxScript cajas;
    v->tlbPrevia_ButtonClick(4);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "No existe una impresora seleccionada.Verifique.");
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
}

TEST_F(Visor, ViewerWithoutTheRangeFlagShowsEveryPage) {
    PonRango(false, 2, 2);
    const auto v = Abre(Reporte(3));
    EXPECT_EQ(v->iCantHojas(), 3);
}

// The dark pixels of a picture within a rectangle of twips.
int Oscuros(const QImage& img, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1 / 15); y < std::min(img.height(), y2 / 15); ++y)
        for (int x = std::max(0, x1 / 15); x < std::min(img.width(), x2 / 15); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(Visor, DrawnPageMatchesThePlacesOfItsRecords) {
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000001.PRN");
    w.EscribePos(3000, 4500, "MMMMMMMMMM", true, 10, 0);
    w.EscribeCuadro(1500, 1500, 6000, 3000, 0);
    w.EscribePos(600, 16300, "PIE DE PAGINA", false, 8, 0);   // near the foot of an A4 sheet
    w.EscribeLineaRep(reports::kTagColor);
    w.Cierra();
    const auto v = Abre("00000001.PRN");
    const QImage img = v->Imagen(0);
    ASSERT_GE(img.height() * 15, 16838) << "a picture is at least one A4 page high";
    EXPECT_EQ(img.pixelColor(5, 5), QColor(0xC0, 0xFF, 0xFF)) << "pale cyan background";
    // Ten characters of 10-point Courier are 10 * 120 twips wide and about 230 high.
    EXPECT_GT(Oscuros(img, 3000, 4500, 4200, 4760), 100);
    EXPECT_EQ(Oscuros(img, 2000, 3100, 8000, 4450), 0) << "nothing above the text";
    EXPECT_EQ(Oscuros(img, 4300, 4400, 9000, 4800), 0) << "nothing right of the text";
    // The box: its four sides and nothing inside.
    EXPECT_GT(Oscuros(img, 1490, 1600, 1520, 2900), 50);
    EXPECT_GT(Oscuros(img, 5990, 1600, 6020, 2900), 50);
    EXPECT_GT(Oscuros(img, 1600, 1490, 5900, 1520), 200);
    EXPECT_GT(Oscuros(img, 1600, 2990, 5900, 3020), 200);
    EXPECT_EQ(Oscuros(img, 1560, 1560, 5940, 2940), 0);
    EXPECT_GT(Oscuros(img, 600, 16300, 2600, 16560), 20) << "the foot of the page is visible";
}

TEST_F(Visor, Screenshot) {
    const auto v = Abre(Reporte(3));
    v->show();
    prueba::Aplicacion().processEvents();
    fs::create_directories(TAXDESK_CAPTURAS);
    const QPixmap px = v->grab();
    EXPECT_TRUE(px.save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / "frmPreview.png").string())));
    EXPECT_TRUE(v->Imagen(0).save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / "frmPreview-page.png").string())));
    v->hide();
}

#ifdef TAXDESK_FIXTURES
// The demo declaration's report as the viewer shows it: one picture per page, each with its
// records, written to the screenshots folder.
TEST_F(Visor, DemoDeclarationPictures) {
    fs::create_directories(carpeta);
    fs::copy_file(fs::path(TAXDESK_FIXTURES) / "reports" / "demo-actual.PRN", carpeta / "00000001.PRN");
    const auto v = Abre("00000001.PRN");
    const auto items = reports::LeeArchivo(carpeta / "00000001.PRN");
    int quiebres = 0;
    for (const auto& i : items) quiebres += i.clase == reports::Clase::NuevaHoja;
    EXPECT_EQ(v->iCantHojas(), quiebres + 1);
    fs::create_directories(TAXDESK_CAPTURAS);
    for (int i = 0; i < v->iCantHojas(); ++i) {
        const QImage img = v->Imagen(i);
        EXPECT_GT(Oscuros(img, 0, 0, reports::kAnchoPagina, reports::kAltoPagina), 500) << "page " << i + 1;
        if (i < 4) {
            img.save(QString::fromStdString(
                (fs::path(TAXDESK_CAPTURAS) / ("frmPreview-demo-" + std::to_string(i + 1) + ".png")).string()));
        }
    }
    v->show();
    prueba::Aplicacion().processEvents();
    EXPECT_TRUE(v->grab().save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / "frmPreview-demo.png").string())));
    v->hide();
}
#endif

// A box record is drawn as its four sides, or as one line when it has no height or no width (the
// rule under a title), on the printer and on the page picture alike.
TEST(Cuadros, ABoxOfNoHeightOrWidthIsOneLine) {
    struct Caso {
        int x, y, x2, y2;
        std::vector<reports::Lado> lados;
    };
    const std::vector<Caso> casos = {
        {150, 570, 11000, 570, {{150, 570, 11000, 570}}},
        {8900, 300, 8900, 840, {{8900, 300, 8900, 840}}},
        {500, 500, 500, 500, {{500, 500, 500, 500}}},
        {150, 300, 11000, 570, {{150, 300, 150, 570}, {11000, 300, 11000, 570}, {150, 300, 11000, 300}, {150, 570, 11000, 570}}},
    };
    for (const Caso& c : casos) {
        reports::Item cuadro;
        cuadro.clase = reports::Clase::Cuadro;
        cuadro.x = c.x, cuadro.y = c.y, cuadro.x2 = c.x2, cuadro.y2 = c.y2;
        const auto lados = reports::LadosDeCuadro(cuadro);
        ASSERT_EQ(lados.size(), c.lados.size()) << c.x << "," << c.y << "-" << c.x2 << "," << c.y2;
        for (std::size_t i = 0; i < lados.size(); ++i) {
            EXPECT_EQ(lados[i].x1, c.lados[i].x1);
            EXPECT_EQ(lados[i].y1, c.lados[i].y1);
            EXPECT_EQ(lados[i].x2, c.lados[i].x2);
            EXPECT_EQ(lados[i].y2, c.lados[i].y2);
        }
        print::RecordingPrinter impresora;
        reports::ImprimeItems({cuadro}, impresora, std::nullopt);
        ASSERT_EQ(impresora.jobs().size(), 1u);
        ASSERT_EQ(impresora.jobs()[0].pages.size(), 1u);
        EXPECT_EQ(impresora.jobs()[0].pages[0].lines.size(), c.lados.size());
    }
}

// ---- into a PDF file, through the default printer ------------------------------------------------

// The pages of a PDF file: true for a landscape page.
std::vector<bool> PaginasPdf(const std::string& pdf) {
    QFile f(QString::fromStdString(pdf));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pdf;
    const QString texto = QString::fromLatin1(f.readAll());
    std::vector<bool> paginas;
    static const QRegularExpression caja(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    for (auto it = caja.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        paginas.push_back(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
    return paginas;
}

// Sends every print job of the test to a PDF file.
class SalidaPdf {
public:
    explicit SalidaPdf(std::string archivo) : archivo_(std::move(archivo)) {
        print::SetDefaultPrinter(nullptr);
        std::filesystem::remove(archivo_);
        antes_ = qgetenv("TAXDESK_PRINT_PDF");
        qputenv("TAXDESK_PRINT_PDF", QByteArray::fromStdString(archivo_));
    }
    ~SalidaPdf() {
        if (antes_.isEmpty()) qunsetenv("TAXDESK_PRINT_PDF");
        else qputenv("TAXDESK_PRINT_PDF", antes_);
        std::filesystem::remove(archivo_);
    }
    const std::string& Archivo() const { return archivo_; }

private:
    std::string archivo_;
    QByteArray antes_;
};

class VisorPdf : public Visor {
protected:
    void SetUp() override {
        Visor::SetUp();
        salida = std::make_unique<SalidaPdf>(carpeta.string() + "-salida.pdf");
    }
    void TearDown() override {
        salida.reset();
        Visor::TearDown();
    }
    std::vector<bool> Paginas() { return PaginasPdf(salida->Archivo()); }
    std::unique_ptr<SalidaPdf> salida;
};

TEST_F(VisorPdf, DirectPrintWritesEveryPageInItsOrientation) {
    const std::string nombre = Reporte(4, {1, 2});
    reports::frmPreview v(carpeta.string());
    ui::MsgBoxScript cajas;
    ASSERT_TRUE(v.pDesencripta(nombre, "xx"));
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_EQ(Paginas(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(VisorPdf, RangePrintWritesOnlyTheRange) {
    PonRango(true, 2, 3);
    const std::string nombre = Reporte(5, {2});
    const auto v = Abre(nombre);
    ui::MsgBoxScript cajas;
    v->tlbPrevia_ButtonClick(4);
    EXPECT_EQ(cajas.Last().prompt, "Reporte se imprimió satisfactoriamente.");
    EXPECT_EQ(Paginas(), (std::vector<bool>{false, true}));
}

// A declaration with 30 vehicles and its annexes, printed at once into a PDF file: 15 pages, the
// two vehicle pages landscape, the annex pages after them portrait again.
class DeclaracionPdf : public prueba::ConBase {
protected:
    // The declaration with its annexes printed through the viewer at once, as the print chooser
    // does, into the PDF file the setting names; nothing is said on the way.
    void Imprime() {
        const reports::DeclaracionReporte d = Declaracion(true);
        ASSERT_TRUE(reports::ImprimeDeclaracion(db, d).completo);
        reports::frmPreview v(CarpetaRpt());
        ui::MsgBoxScript cajas;
        ASSERT_TRUE(v.pDesencripta(d.nombreArchivo, "xx"));
        EXPECT_TRUE(cajas.Records().empty());
    }
};

TEST_F(DeclaracionPdf, VehiclePagesLandscapeAnnexPagesPortrait) {
    SalidaPdf salida(CarpetaRpt() + "-declaracion.pdf");
    prueba::Filas(db, "F945VEHIC", 30);
    ASSERT_NO_FATAL_FAILURE(Imprime());
    std::vector<bool> esperado(15, false);
    esperado[6] = esperado[7] = true;
    EXPECT_EQ(PaginasPdf(salida.Archivo()), esperado);
}

// What a PDF reader says of the file: `qpdf --check` must find it sound, and poppler must draw
// every page without a complaint (a path closed with no current point, left by a box of no height
// drawn as four sides, is one). Empty when both are content.
std::string QuejasPdf(const std::string& pdf, const fs::path& carpeta) {
    std::string quejas;
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), QString::fromStdString(pdf)});
    if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0)
        quejas += "qpdf --check: " + qpdf.readAllStandardOutput().toStdString() + qpdf.readAllStandardError().toStdString();
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QString::fromStdString(pdf),
                                               QString::fromStdString((carpeta / "pagina").string())});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) quejas += "pdftoppm failed. ";
    quejas += poppler.readAllStandardError().toStdString();
    return quejas;
}

// The declaration with its annexes in a PDF file that readers take without a complaint: the rules
// under the titles of the additions, deductions and loss-compensation pages are boxes of no height,
// each drawn as one line.
TEST_F(DeclaracionPdf, TheAnnexPagesAreSoundForPdfReaders) {
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "qpdf or pdftoppm is not installed (scripts/deps installs them)";
    SalidaPdf salida(CarpetaRpt() + "-anexos.pdf");
    ASSERT_NO_FATAL_FAILURE(Imprime());
    ASSERT_GE(PaginasPdf(salida.Archivo()).size(), 10u);
    const fs::path imagenes = CarpetaRpt() + "-imagenes";
    fs::create_directories(imagenes);
    EXPECT_EQ(QuejasPdf(salida.Archivo(), imagenes), "");
    fs::remove_all(imagenes);
}

}  // namespace
