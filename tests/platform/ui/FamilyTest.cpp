// The family's controls: status bar, place picker, payment control, file dialog, key filters.
#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/CommonDialog.h"
#include "ui/ComboBox.h"
#include "ui/FormaDePago.h"
#include "ui/KeyFilter.h"
#include "ui/StatusBar.h"
#include "ui/TextBox.h"
#include "ui/Ubigeo.h"
#include "vb/vb.h"

using namespace uitest;

namespace {

class FamilyTest : public UiTest {
protected:
    // Parent of every control the tests create.
    QDialog window;
};

TEST_F(FamilyTest, StatusBarGivesBackTheLastTextsWritten) {
    ui::VXQStatBar bar(&window);
    bar.SetEsruc("1");
    bar.SetNumdoc("20100456789");
    bar.SetRazonsocial("COMERCIAL ANDINA S.A.");
    bar.SetPeriodo_ejercicio("2007");
    bar.SetFormulario("0941");
    // The later empty write replaces the earlier number, while the other properties keep their
    // texts.
    bar.SetNumdoc("");
    EXPECT_EQ(bar.esruc(), "1");
    EXPECT_EQ(bar.numdoc(), "");
    EXPECT_EQ(bar.razonsocial(), "COMERCIAL ANDINA S.A.");
    // Panels 1 to 3 show the company name, the period and the form.
    EXPECT_EQ(bar.PanelText(1), "COMERCIAL ANDINA S.A.");
    EXPECT_EQ(bar.PanelText(2), "2007");
    EXPECT_EQ(bar.PanelText(3), "0941");
}

// Appends spaces until vb::Len reaches n; a longer string is returned as it is.
std::string Pad(std::string s, size_t n) {
    while (vb::Len(s) < static_cast<long>(n)) s += ' ';
    return s;
}
std::string District(const std::string& name, const std::string& maskA, const std::string& maskB) {
    // Lays out a fixed-width district row: the name padded to 59, the first mask padded to column
    // 70, the second mask padded to 80.
    return Pad(Pad(Pad(name, 59) + maskA, 70) + maskB, 80);
}
std::string Province(const std::string& name, const std::string& maskA, const std::string& maskB) {
    return Pad(name, 26) + maskA + " " + maskB;
}

class Places : public ui::CatalogueSource {
public:
    // The catalogue number picks the table: "030" departments, "031" provinces, "001" districts;
    // any other number gives no rows. Each code extends its parent's: 1607 under 16, 160702 under
    // 1607.
    std::vector<ui::CatalogueRow> Rows(std::string_view numero) const override {
        if (numero == "030") return {{"08", "CUSCO"}, {"16", "LORETO"}};
        if (numero == "031")
            return {{"0801", Province("CUSCO", "0000000000", "0000000000")},
                    {"1601", Province("MAYNAS", "1000000000", "0000000000")},
                    {"1607", Province("DATEM DEL MARAÑON", "0100000000", "0000000000")}};
        if (numero == "001")
            return {{"080101", District("CUSCO", "0000000000", "0000000000")},
                    {"080910", District("PICHARI", "1000000000", "0000000000")},
                    {"160101", District("IQUITOS", "0000000000", "0000000000")},
                    {"160701", District("BARRANCA", "0000000000", "0000000000")},
                    {"160702", District("CAHUAPANAS", "0000000000", "0000000000")}};
        return {};
    }
};

TEST_F(FamilyTest, PlacePickerOffersThePlacesOfTheZoneAndGivesTheCode) {
    Places places;
    ui::VXQUbigeo picker(&window);
    picker.SetCatalogue(&places);
    EXPECT_EQ(picker.Departments(), (std::vector<std::string>{"08", "16"}));
    EXPECT_EQ(picker.codigoubigeo(), "");

    struct Case { const char* mask; std::vector<std::string> departments; };
    const std::vector<Case> cases = {
        {"1000000000", {"08", "16"}},    // zone 1: PICHARI by its own mask, IQUITOS by its province
        {"0100000000", {"16"}},          // zone 2: the districts of DATEM DEL MARAÑON
    };
    for (const Case& c : cases) {
        picker.SetRegionamazonia(c.mask);
        picker.SetZonafrontera(c.mask);
        picker.SetSelamazonia("A");
        picker.SetSelfrontera("A");
        EXPECT_EQ(picker.Departments(), c.departments) << c.mask;
    }
    picker.SetCodigoubigeo("160702");
    EXPECT_EQ(picker.codigoubigeo(), "160702");
    EXPECT_EQ(picker.descripcionubigeo(), "LORETO - DATEM DEL MARAÑON - CAHUAPANAS");
    EXPECT_EQ(picker.Districts(), (std::vector<std::string>{"160701", "160702"}));
    // A code outside the current zone is refused and clears the code.
    picker.SetCodigoubigeo("160101");   // not in zone 2
    EXPECT_EQ(picker.codigoubigeo(), "");

    picker.DepartmentList().SetListIndex(0);
    picker.ProvinceList().SetListIndex(0);
    picker.DistrictList().SetListIndex(0);
    // The first entry of each list, under zone 2, is 16, then 1607, then 160701.
    EXPECT_EQ(picker.codigoubigeo(), "160701");
}

class Banks : public ui::CatalogueSource {
public:
    std::vector<ui::CatalogueRow> Rows(std::string_view numero) const override {
        if (numero != "004") return {};
        return {{"00", "NINGUNO"}, {"02", "BANCO DE CREDITO"}, {"11", "BANCO CONTINENTAL"}};
    }
};

TEST_F(FamilyTest, PaymentControlHoldsWhatIsWrittenAndWhatTheUserChooses) {
    Banks banks;
    ui::VXQFormaDePago pago(&window);
    int cambios = 0;   // changes the user made
    pago.OnChange = [&] { ++cambios; };
    pago.SetCatalogue(&banks);
    EXPECT_EQ(pago.formapago(), "X");
    EXPECT_EQ(pago.banco(), "XX");
    // Three bank rows give two list entries, and index 0 later yields "02", so the "00" row is not
    // among them.
    EXPECT_EQ(pago.BankList().ListCount(), 2);

    pago.SetFormapago("C");
    pago.SetBanco("11");
    pago.SetNumcheque("12345678");
    pago.SetImporte("1500");
    EXPECT_EQ(pago.formapago(), "C");
    EXPECT_EQ(pago.banco(), "11");
    EXPECT_EQ(pago.numcheque(), "12345678");
    EXPECT_EQ(pago.importe(), "1500");
    EXPECT_TRUE(pago.Kind()(1).Value());

    pago.SetFormapago("X");
    EXPECT_EQ(pago.Kind().Selected(), -1);
    // Writes by the program raise no OnChange; only user actions count.
    EXPECT_EQ(cambios, 0);
    pago.Kind()(0).click();
    EXPECT_EQ(pago.formapago(), "E");
    EXPECT_EQ(cambios, 1);
    // Choosing "E" disables the bank list; "C" is shown here with a bank.
    EXPECT_FALSE(pago.BankList().Enabled());
    pago.Kind()(1).click();
    EXPECT_EQ(pago.formapago(), "C");
    EXPECT_EQ(cambios, 2);
    pago.BankList().SetListIndex(0);
    EXPECT_EQ(pago.banco(), "02");
    EXPECT_EQ(cambios, 3);
    pago.SetNumcheque("");
    EXPECT_EQ(cambios, 3);
    pago.ChequeNumber().TypeText("7");
    EXPECT_EQ(pago.numcheque(), "7");
    EXPECT_EQ(cambios, 4);
}

TEST_F(FamilyTest, FileDialogScriptAnswersAndFilterIsTranslated) {
    EXPECT_EQ(ui::CommonDialog::QtFilter("Archivos de texto (*.txt)|*.txt|Todos (*.*)|*.*"),
              "Archivos de texto (*.txt);;Todos (*.*)");
    // A description without parentheses gets its patterns appended in parentheses, with ';' turned
    // into spaces. Pairs joined by '|' become Qt's ";;" separated filters.
    EXPECT_EQ(ui::CommonDialog::QtFilter("Zip|*_PC.ZIP;*_ITAN.ZIP"), "Zip (*_PC.ZIP *_ITAN.ZIP)");
    ui::FileDialogScript script;
    // Answers are used in order: the open gets the file, the save gets Cancel, and the third call
    // finds nothing scripted. Records logs all three calls.
    script.Choose("/tmp/x/0941RETENC41.TXT").Cancel();
    ui::CommonDialog dlg;
    dlg.DialogTitle = "Importar";
    dlg.Filter = "Texto|*.txt";
    EXPECT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, "/tmp/x/0941RETENC41.TXT");
    EXPECT_FALSE(dlg.ShowSave());
    EXPECT_FALSE(dlg.ShowOpen());   // nothing scripted: cancelled
    ASSERT_EQ(script.Records().size(), 3u);
    EXPECT_EQ(script.Records()[0].title, "Importar");
    EXPECT_TRUE(script.Records()[1].save);
}

TEST_F(FamilyTest, KeyFiltersKeepDropOrReplace) {
    struct Case { int key; int digits; int upper; int allowed; };
    const std::vector<Case> cases = {
        {'5', '5', '5', 0}, {'a', 0, 'A', 0}, {8, 8, 8, 8}, {'-', 0, '-', '-'}, {0xF1 /* ñ */, 0, 0xD1, 0}, {'/', 0, '/', '/'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::KeyDigits(c.key), c.digits) << c.key;
        EXPECT_EQ(ui::KeyUpper(c.key), c.upper) << c.key;
        EXPECT_EQ(ui::KeyAllow(c.key, U"-./"), c.allowed) << c.key;
    }
}

}  // namespace
