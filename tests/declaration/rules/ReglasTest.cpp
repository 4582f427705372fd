// The consistency check: the procedure (modes, list file, guard, closing identity checks) and
// the lookups it uses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Base.h"
#include "support/Permisos.h"
#include "rules/Reglas.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

using namespace reglas_test;
using core::Prog;

namespace {

// Fixture that provides a correct declaration in m over db(), with Lineas() and ListaEnDisco() to
// read the listed failures and the list file.
class Procedimiento : public ConDeclaracion {};

TEST_F(Procedimiento, ACorrectDeclarationListsNothingAndLeavesAnEmptyFile) {
    // Collects the message boxes shown while it lives, so an empty Records() shows the check
    // displayed nothing.
    ui::MsgBoxScript cajas;
    const rules::Resultado r = rules::ValidaDeclaracion(m, db(), "0");
    EXPECT_TRUE(r.valida);
    EXPECT_EQ(r.giInconsistencia, 0);
    // The streamed message is built only when the expectation fails, which is when the list is
    // non-empty, so front() names the first unexpected line.
    EXPECT_TRUE(r.lineas.empty()) << r.lineas.front();
    // The list file sits at gsSysPath + "Mens.txt", and after a passing mode 0 run it exists and
    // is empty.
    EXPECT_EQ(Prog().gsNombreArchivo, Prog().gsSysPath + "Mens.txt");
    EXPECT_EQ(ListaEnDisco(), "");
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_TRUE(rules::ValidaDeclaracion(m, db(), "2").valida);
}

}  // namespace

namespace {

const std::string kTel1 = "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia";
const std::string kActivo = "Estados Financieros - Activo : Debe registrar valores en el Activo ";

// A phone of "123" raises kTel1 and an empty box 300 raises kActivo. In mode 0 both are listed in
// rule order, each converted to Windows-1252 and ended by CRLF on disk. The result stays valid
// with giInconsistencia at 1, and gsMensaje keeps the last line.
TEST_F(Procedimiento, ModeZeroListsEveryFailureInRuleOrderInTheSystemCodePage) {
    m.Campo("TxtTelefono").SetTexto("123");
    m.TxtValor(300).SetTexto("");
    ui::MsgBoxScript cajas;
    const rules::Resultado r = rules::ValidaDeclaracion(m, db(), "0");
    EXPECT_TRUE(r.valida);
    EXPECT_EQ(r.giInconsistencia, 1);
    EXPECT_EQ(rules::EstadoReglas().giInconsistencia, 1);
    EXPECT_EQ(r.lineas, (std::vector<std::string>{kTel1, kActivo}));
    EXPECT_EQ(ListaEnDisco(), vb::ToWindows1252(kTel1) + "\r\n" + vb::ToWindows1252(kActivo) + "\r\n");
    EXPECT_EQ(rules::EstadoReglas().gsMensaje, kActivo);
    EXPECT_TRUE(cajas.Records().empty());
}

TEST_F(Procedimiento, ModeTwoStopsAtTheFirstFailureAndKeepsTheLastList) {
    m.Campo("TxtTelefono").SetTexto("123");
    // Lineas() runs a check first, so the list file holds the phone line before mode 2 runs.
    ASSERT_EQ(Lineas().size(), 1u);
    const std::string antes = ListaEnDisco();
    m.TxtValor(300).SetTexto("");
    m.Opcion("OptRectifica").Limpia();   // neither answer: the closing checks would not run anyway
    ui::MsgBoxScript cajas;
    const rules::Resultado r = rules::ValidaDeclaracion(m, db(), "2");
    EXPECT_FALSE(r.valida);
    EXPECT_TRUE(r.lineas.empty());
    EXPECT_EQ(rules::EstadoReglas().gsMensaje, kTel1);
    // Mode 2 stops at the phone line, lists nothing and leaves the previous file untouched.
    EXPECT_EQ(ListaEnDisco(), antes);
    EXPECT_TRUE(cajas.Records().empty());
}

TEST_F(Procedimiento, NewDeclarationWithoutTaxpayerStopsBothModes) {
    // With iAccion 0 and no taxpayer chosen, both modes stop before any rule runs. Each shows one
    // critical box titled with the form's caption, brings SSTab1 back to tab 0 and focuses CmbRuc.
    m.iAccion = 0;
    m.Campo("TxtTelefono").SetTexto("123");
    // Tab 3 is chosen first so that the switch back to tab 0 can be observed.
    m.Tab("SSTab1").SetTab(3);
    for (const char* modo : {"0", "2"}) {
        SCOPED_TRACE(modo);
        ui::MsgBoxScript cajas;
        const rules::Resultado r = rules::ValidaDeclaracion(m, db(), modo);
        EXPECT_FALSE(r.valida);
        EXPECT_TRUE(r.lineas.empty());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "Debe seleccionar un Contribuyente.");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas.Last().title, m.Caption);
        EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
        EXPECT_EQ(m.UltimoFoco(), "CmbRuc");
    }
    EXPECT_EQ(ListaEnDisco(), "");
}

TEST_F(Procedimiento, ExistingDeclarationTakesItsNumberFromTheTaxpayerField) {
    // With CmbRuc empty and iAccion not 0, the number comes from kRucDecl, and the empty partner
    // table is reported for that declaration.
    m.Combo("CmbRuc").Clear();
    EXPECT_EQ(rules::RucDeclaracion(m), kRucDecl);
    db().Execute("DELETE * FROM TMPF945SOCIOS");
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"Información Complementaria : Debe consignar información de los principales socios, asociados, participacionistas y otros."}));
    m.iAccion = 0;
    // With iAccion 0, the number is the text of the chosen item before its spaces, and the same
    // data then lists nothing.
    EligeItem(m, "CmbRuc", "10456789012    PERSONA NATURAL");
    EXPECT_EQ(rules::RucDeclaracion(m), "10456789012");
    EXPECT_TRUE(Lineas().empty());
}

// Expected outcome of one closing identity check: mensaje is the text of the box shown in mode 0
// ("" passes), and foco is the control expected to have the focus last, "" when box 226 is
// disabled and cannot take it.
struct Identidad {
    const char* nombre;
    const char* tipo;   // item of cboTipDocRepLegal
    const char* c226;
    bool habilitada226;
    const char* c208;
    const char* mensaje;   // "" passes
    const char* foco;
};

TEST_F(Procedimiento, ClosingIdentityChecksRunInModeZeroOnly) {
    const Identidad casos[] = {
        {"DNI of 8", "01  -  DNI", "12345678", true, "", "", ""},
        {"DNI of 7", "01  -  DNI", "1234567", true, "", "El DNI o LE debe ser de 8 dígitos.", "TxtValor(226)"},
        {"DNI of 7, box disabled", "01  -  DNI", "1234567", false, "", "El DNI o LE debe ser de 8 dígitos.", ""},
        {"representative's RUC not valid", "06  -  RUC", "20100458710", true, "", "El RUC no es Válido.", "TxtValor(226)"},
        {"accountant's RUC not valid", "01  -  DNI", "12345678", true, "12345678901", "El RUC del Contador no es Válido.",
         "TxtValor(208)"},
    };
    for (const Identidad& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from an empty partner table and a fresh correct model, so nothing
        // carries over from the previous case.
        db().Execute("DELETE * FROM TMPF945SOCIOS");
        model::DeclaracionModelo modelo;
        DeclaracionCorrecta(modelo, db());
        EligeItem(modelo, "cboTipDocRepLegal", c.tipo);
        modelo.TxtValor(226).SetTexto(c.c226);
        modelo.TxtValor(226).SetEnabled(c.habilitada226);
        modelo.TxtValor(208).SetTexto(c.c208);
        // Zone 15 with registration 1234 completes the accountant's data, so only the closing RUC
        // check on box 208 can fail.
        modelo.TxtValor(209).SetTexto("15");
        modelo.TxtValor(211).SetTexto("1234");
        ui::MsgBoxScript cajas;
        const rules::Resultado r = rules::ValidaDeclaracion(modelo, db(), "0");
        EXPECT_TRUE(r.lineas.empty()) << r.lineas.front();
        EXPECT_EQ(ListaEnDisco(), "");
        const bool falla = std::string(c.mensaje) != "";
        EXPECT_EQ(r.valida, !falla);
        if (falla) {
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().prompt, c.mensaje);
            EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
            // On failure the check opens tab 5 of SSTab1 and tab 0 of SSTab4 before setting the
            // focus.
            EXPECT_EQ(modelo.Tab("SSTab1").Tab(), 5);
            EXPECT_EQ(modelo.Tab("SSTab4").Tab(), 0);
            EXPECT_EQ(modelo.UltimoFoco(), c.foco);
        } else {
            EXPECT_TRUE(cajas.Records().empty());
        }
        // A second script keeps the mode 2 boxes apart from the mode 0 ones; mode 2 skips the
        // closing checks and passes.
        ui::MsgBoxScript cajas2;
        EXPECT_TRUE(rules::ValidaDeclaracion(modelo, db(), "2").valida);
        EXPECT_TRUE(cajas2.Records().empty());
    }
}

// A failing mode 2 run with a saved declaration, two vehicle rows and a visible tab leaves the
// full database dump, the text of box 300 and the set of controls exactly as they were.
TEST_F(Procedimiento, ValidatingChangesNothingInTheDatabaseNorTheModel) {
    fixtura::DeclaracionGuardada(db());
    Filas(db(), "TMPF945VEHIC", 2);
    m.Tab("SSTab3").SetTabVisible(3, true);
    m.Opcion("optAutos").Selecciona(1);
    m.Campo("TxtTelefono").SetTexto("1");
    const auto antes = fixtura::Volcado(db(), true);
    const std::string texto300 = m.TxtValor(300).Texto();
    ui::MsgBoxScript cajas;
    EXPECT_FALSE(Lineas().empty());
    EXPECT_FALSE(rules::ValidaDeclaracion(m, db(), "2").valida);
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_EQ(m.TxtValor(300).Texto(), texto300);
    EXPECT_FALSE(m.ExisteControl(rules::kFrameUbicAmazonia));
}

TEST_F(Procedimiento, TheListIsItsOwnersAloneAndNoLinkNearItIsFollowed) {
    // A umask of 022 would give 0644, so the 0600 mode checked below must come from the code that
    // writes the list.
    testsupport::ScopedUmask umask(022);
    namespace fs = std::filesystem;
    const fs::path sistema = Prog().gsSysPath;
    const fs::path ajeno = sistema / "ajeno.txt";
    std::ofstream(ajeno, std::ios::binary) << "de otro";
    // Links planted where the list goes and where a temporary of a predictable name would go.
    fs::create_symlink(ajeno, sistema / "Mens.txt");
    // Both the list's path and a temporary named after the process id point at a file of other
    // content.
    fs::create_symlink(ajeno, sistema / ("Mens.txt.~" + std::to_string(::getpid())));
    m.Campo("TxtTelefono").SetTexto("123");
    ui::MsgBoxScript cajas;
    EXPECT_TRUE(rules::ValidaDeclaracion(m, db(), "0").valida);
    EXPECT_TRUE(cajas.Records().empty());
    std::ifstream in(ajeno, std::ios::binary);
    // The linked file keeps its content, and Mens.txt is replaced by a regular file readable by
    // its owner alone that holds the phone line.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "de otro");
    EXPECT_FALSE(fs::is_symlink(sistema / "Mens.txt"));
    EXPECT_EQ(testsupport::ModeOf(sistema / "Mens.txt"), 0600);
    EXPECT_EQ(ListaEnDisco(), vb::ToWindows1252(kTel1) + "\r\n");
}

TEST_F(Procedimiento, AListFileThatCannotBeWrittenGivesAMessageAndFalse) {
    // The list goes into a directory that does not exist, so it cannot be written; the check then
    // shows a critical box naming Mens.txt and returns false.
    Prog().gsSysPath = Prog().gsSysPath + "no-existe/";
    ui::MsgBoxScript cajas;
    const rules::Resultado r = rules::ValidaDeclaracion(m, db(), "0");
    EXPECT_FALSE(r.valida);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    EXPECT_NE(cajas.Last().prompt.find("Mens.txt"), std::string::npos);
}

// A trial-balance total beyond the range of the currency type (about 9 x 10^14) cannot be formed:
// both modes stop with the message and False, list nothing, and change neither the working trial
// balance nor the model.
TEST_F(Procedimiento, ATrialBalanceTotalBeyondTheCurrencyRangeStopsTheCheckWithAMessage) {
    struct Caso {
        const char* nombre;
        std::vector<std::map<std::string, vb::Variant>> filas;
        const char* caja240;   // the result of the year on the Activo side
    };
    // The first amount alone exceeds about 9 x 10^14. Each amount of the second case is in range,
    // but their sum of 1.2 x 10^15 is not. The third keeps the balance in range and puts the
    // excess in box 240.
    const Caso casos[] = {
        {"one absurd amount", {{{"codigo", "101"}, {"saldos_ini_d", "9999999999999999"}, {"saldos_ini_h", "1"}}}, ""},
        {"a sum beyond the range",
         {{{"codigo", "101"}, {"mov_ejerci_d", "600000000000000"}}, {{"codigo", "102"}, {"mov_ejerci_d", "600000000000000"}}},
         ""},
        {"a result of the year beyond the range", {{{"codigo", "101"}, {"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}}},
         "9999999999999999"},
    };
    m.Tab("SSTab3").SetTabVisible(3, true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().Execute("DELETE * FROM TMPF945BALANCE");
        for (const auto& fila : c.filas) Filas(db(), "TMPF945BALANCE", 1, fila);
        m.TxtValor(240).SetTexto(c.caja240);
        // The dump is taken after the rows are inserted, so the comparison checks that neither
        // mode alters the working balance.
        const auto antes = fixtura::Volcado(db(), true);
        for (const char* modo : {"0", "2"}) {
            SCOPED_TRACE(modo);
            ui::MsgBoxScript cajas;
            const rules::Resultado r = rules::ValidaDeclaracion(m, db(), modo);
            EXPECT_FALSE(r.valida);
            EXPECT_TRUE(r.lineas.empty());
            // The stop comes with no failure counted and nothing listed.
            EXPECT_EQ(r.giInconsistencia, 0);
            ASSERT_EQ(cajas.Records().size(), 1u);
            // A box amount beyond the range is named with its box; a total of the balance is not a box.
            EXPECT_EQ(cajas.Last().prompt,
                      std::string("No se pudo completar la validación de la declaración: ") +
                          (*c.caja240 ? "Desbordamiento del campo numérico. El importe de la casilla 240 está fuera de rango."
                                      : "Desbordamiento."));
            EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas.Last().title, m.Caption);
        }
        EXPECT_EQ(ListaEnDisco(), "");
        EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    }
    // Back in range, the check runs its trial-balance rules again.
    db().Execute("DELETE * FROM TMPF945BALANCE");
    // Opening balances of 100 debit and 90 credit yield the single unequal-totals line, which
    // shows the trial-balance rules work again.
    Filas(db(), "TMPF945BALANCE", 1, {{"codigo", "101"}, {"saldos_ini_d", "100"}, {"saldos_ini_h", "90"}});
    m.TxtValor(240).SetTexto("");
    EXPECT_EQ(Lineas(), (std::vector<std::string>{
                            "Balance de comprobación: El total saldos iniciales no son iguales. Debe = 100 y Haber = 90"}));
}

// ---- lookups ----------------------------------------------------------------------------------------

class Busquedas : public fixtura::ConInstalacion {};

// BuscaUit finds 3450 and keeps it in sUit; a year with no UIT row gives "" and sets sUitPeriodo
// to "". With the 982 rows gone, BuscaRmv gives "".
TEST_F(Busquedas, UitAndMinimumWageOfAYear) {
    EXPECT_EQ(rules::BuscaUit(db()), "3450");
    EXPECT_EQ(rules::EstadoReglas().sUit, "3450");
    EXPECT_EQ(rules::BuscaUitPeriodo(db(), "2006"), "3400");
    EXPECT_EQ(rules::BuscaUitPeriodo(db(), "1999"), "");
    EXPECT_EQ(rules::EstadoReglas().sUitPeriodo, "");
    db().Execute("DELETE * FROM PARAM WHERE Numero='982'");
    EXPECT_EQ(rules::BuscaRmv(db()), "");
    // A later row of the same year wins, whatever order the rows were stored in; a row of a later
    // year changes nothing.
    for (auto [arg, fun] : {std::pair{"20090101", "00003600.00"}, {"20071001", "00003480.00"}, {"20070601", "00003460.00"}})
        db().Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('404', ?, ?, '1')", jet::dbFailOnError,
                     {arg, fun});
    // Of the rows inserted in the order 2009, October 2007, June 2007, the October row wins and
    // the 2009 row is ignored; "00003480.00" comes back as "3480".
    EXPECT_EQ(rules::BuscaUit(db()), "3480");
    // Leading blanks and zeros and a zero fraction are dropped: " 00000500.00" reads as "500".
    db().Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('982', '20070101', ' 00000500.00', '1')");
    EXPECT_EQ(rules::BuscaRmv(db()), "500");
}

TEST_F(Busquedas, StoredBoxRowOfTheDeclaration) {
    auto det = [&](const char* ruc, const char* periodo, const char* valor) {
        auto clave = fixtura::Clave(ruc);
        clave["periodo"] = periodo;
        fixtura::InsertaFila(db(), "DET", fixtura::Con(clave, {{"casilla", "553"}, {"i_valor", valor}, {"idcasilla", "01"}, {"cNumero", "000000"}}));
    };
    det("20456123784", "2007", "10");
    det(kRucDecl.c_str(), "2006", "20");
    // Rows of another taxpayer or another period do not match, so the lookup finds none and reads
    // "".
    EXPECT_FALSE(rules::ExisteCasillaDet(db(), "553", kRucDecl, "2007"));
    EXPECT_EQ(rules::LeeCasillaDet(db(), "553", kRucDecl, "2007"), "");
    det(kRucDecl.c_str(), "2007", "1500");
    // The pointer is set to 11 beforehand, so reading 0 afterwards shows the lookup resets it.
    ui::SetScreenMousePointer(11);
    // A number with surrounding blanks still matches the stored row.
    EXPECT_TRUE(rules::ExisteCasillaDet(db(), "553", " " + kRucDecl + " ", "2007"));
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
    EXPECT_EQ(rules::LeeCasillaDet(db(), "553", kRucDecl, "2007"), "1500");
    // The query text is kept in gsSQL.
    EXPECT_NE(Prog().gsSQL.find("FROM DET"), std::string::npos);
}

TEST(ValidaPerAnn, DateOfAMaskedFieldInTheYear) {
    // Only a date whose year matches passes. Month 13, blank or zero parts and an empty text fail,
    // while 31/02 passes, so the day is not checked against the length of its month.
    const std::pair<const char*, bool> casos[] = {
        {"15/07/2007", true}, {"15/07/2006", false}, {"15/13/2007", false}, {"31/02/2007", true},
        {"__/07/2007", false}, {"01/01/2007", true}, {"31/12/2007", true}, {"00/00/2007", false}, {"", false},
    };
    for (auto [texto, esperado] : casos) EXPECT_EQ(rules::ValidaPer_Ann(texto, "2007"), esperado) << texto;
}

}  // namespace
