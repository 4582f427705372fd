// The cases of each form beyond the engine's suite: the shrinkage form's document check, the
// royalty form's date key, the stored row that holds a quote.
#include <gtest/gtest.h>

#include "Motor.h"
#include "details/Formas.h"
#include "vb/vb.h"

#include <functional>

namespace pruebas {
namespace {

using details::AccionRegistro;

// Tests six detail forms through the shared ConMotor fixture. A test opens a form with Abre and
// feeds it steps with Hace, usually the form's valid steps from Valido as altered by Cambia. It
// then presses Grabar or Salir through m and checks what the fixture recorded: the message boxes
// in cajas, the controls in c, and the rows in the TMPF945 tables. The per-form fixtures add
// helpers that seed rows directly with SQL, or that snapshot many controls so a whole layout
// compares in one EXPECT_EQ. Tests that watch the declaration run inside EnDeclaracion with a
// Grabacion, whose llamadas list keeps each call in order. kOtroAutor is the shrinkage form's
// refusal for a document already used under the other kind of author.
constexpr const char* kOtroAutor =
    "Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe técnico.";

// Fixture for the shrinkage form; its Guarda writes rows straight into the table so tests can
// start from stored data the form did not write.
class Mermas : public ConMotor {
protected:
    // A stored shrinkage row of the declarant.
    void Guarda(int autor, const std::string& informe, const std::string& numero, const std::string& monto) {
        // Only the author kind (ind_inf_tecnico), report number, document number and amount vary.
        // The declarant's key, period '2007', form '0941', document kind 6, the name and
        // registration are fixed, and the report date is always 10/02/2007. The ParseDate result
        // is dereferenced, so the literal must parse.
        db().Execute(
            "INSERT INTO TMPF945MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico, "
            "fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, num_colegiatura, mto_merma, cnumero) "
            "VALUES (6, ?, '2007', '0941', ?, ?, ?, 6, ?, 'PERITOS', 'CIP-1', ?, '000000')",
            jet::dbFailOnError,
            {RucDeclarante(), autor, informe, vb::Variant(*vb::ParseDate("10/02/2007")), numero, monto});
    }
};

// Two rows for the same RucTercero document are seeded, one under author kind 2 and one under kind
// 1, so the stored data already mixes both kinds before the form is used.
TEST_F(Mermas, TheSameDocumentUnderTheOtherKindOfAuthorIsRefusedAfterTheKeyCheck) {
    Guarda(2, "IT-001", RucTercero(), "10");
    Guarda(1, "IT-009", RucTercero(), "20");
    Abre(details::Mermas());
    // Both checks would refuse: the key's own message comes first.
    Hace(Valido(details::Mermas()));
    // The valid steps repeat the key of a stored row, so the duplicate check and the other-author
    // check would both refuse this save.
    m->CmdGrabar_Click();
    // Only the duplicate message is last, so the key check runs before the author check and ends
    // the save; the row count shows nothing was written.
    EXPECT_EQ(cajas->Last().prompt, details::kDatoRegistrado);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

TEST_F(Mermas, OneDocumentCarriesReportsOfOneKindOfAuthorOnly) {
    Abre(details::Mermas());
    Hace(Valido(details::Mermas()));
    // The first save of the valid steps starts an empty table with one row of author kind 2.
    m->CmdGrabar_Click();
    // A second report of the same kind of author: a new row.
    Hace(Cambia(Valido(details::Mermas()), {{"txtNumInforme", "IT-002"}}));
    // The form stays open after a new save, so the next steps are typed into the same opening.
    m->CmdGrabar_Click();
    // No box at all was shown, neither a refusal nor a confirmation, and the second report became
    // a second row.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
    // The other kind of author: refused on Grabar, and on Salir's Yes.
    Hace(Cambia(Valido(details::Mermas()),
                {{"cboInformeElabPor", "1"}, {"txtNumInforme", "IT-003"}, {"txtNumColegiatura", "CIP-77"}}));
    // Kind 1 is given a registration number, which the kind 2 row leaves empty, so the remaining
    // refusal is the check that one document holds one kind of author.
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, kOtroAutor);
    // The refusal carries the form's own title and the critical icon.
    EXPECT_EQ(cajas->Last().title, "Registro de Detalle de Mermas");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
    // Answer sets the reply for Salir's save question; Yes makes Salir attempt the same save,
    // which meets the same refusal.
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    EXPECT_EQ(cajas->Last().prompt, kOtroAutor);
    // After the refused save from Salir the form is not unloaded, and still no third row exists.
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

TEST_F(Mermas, AnOrganismNeedsNoRegistrationNumberAndTheNameKeepsItsBlanks) {
    Abre(details::Mermas());
    // The name has two trailing blanks and the report number holds dashes; both must reach the row
    // unchanged.
    Hace(Cambia(Valido(details::Mermas()), {{"txtDesNomRazon", "PERITOS SAC  "}, {"txtNumInforme", "A-1-B"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // Fila reads the table's only row as a map from column name to its text.
    const auto fila = Fila("TMPF945MERMAS");
    EXPECT_EQ(fila.at("des_nom_razon"), "PERITOS SAC  ");
    // An author of kind 2 stores an empty registration number, while the other columns come from
    // the valid steps: date 15/03/2007, amount 150, document kind 6.
    EXPECT_EQ(fila.at("num_colegiatura"), "");
    EXPECT_EQ(fila.at("num_inf_tecnico"), "A-1-B");
    EXPECT_EQ(fila.at("ind_inf_tecnico"), "2");
    EXPECT_EQ(fila.at("tip_documento"), "6");
    EXPECT_EQ(fila.at("fec_inf_tecnico"), "15/03/2007");
    EXPECT_EQ(fila.at("mto_merma"), "150");
}

TEST_F(Mermas, AStoredRowWhoseNumberHoldsAQuoteOpensAndSavesAlone) {
    // The first stored report number contains a single quote, which would break a lookup or update
    // that pasted the value into SQL text.
    Guarda(2, "IT'7", RucTercero(), "10");
    Guarda(2, "IT-8", RucTercero(), "20");
    // The untouched row is captured before the edit so the test can prove later that the update
    // reached only the quoted row.
    const auto otra = Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT-8"});
    // Modificar opens the row named by the list's key properties: author kind, report number,
    // document kind and number.
    Abre(details::Mermas(), AccionRegistro::Modificar,
         {{"sIndInfTecnico", "2"}, {"sNumInfTecnico", "IT'7"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}});
    // The quoted number, the seeded date and the seeded amount all loaded, so the lookup found the
    // quoted row.
    EXPECT_EQ(c->Texto("txtNumInforme"), "IT'7");
    EXPECT_EQ(c->Texto("mkeFecInfTecnico"), "10/02/2007");
    EXPECT_EQ(c->Texto("txtMontoMerma"), "10");
    // Loading wrote the date box: Salir asks even before a change.
    EXPECT_TRUE(m->Modificado());
    // Character code 8 is backspace; two of them erase the two-character amount "10" so the typed
    // "35" replaces it.
    c->Tecla("txtMontoMerma", 8);
    c->Tecla("txtMontoMerma", 8);
    Hace({{"txtMontoMerma", "35"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // A modification that saves unloads the form at once.
    EXPECT_TRUE(c->descargado);
    // The quoted row took the new amount, the other row is identical to its snapshot, and no row
    // was added.
    EXPECT_EQ(Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT'7"}).at("mto_merma"), "35");
    EXPECT_EQ(Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT-8"}), otra);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

// The royalty form needs no helpers beyond the shared fixture.
class Regalias : public ConMotor {};

// 05/03/2007 has a day below 13, so it also reads as a valid month-first date; the stored text
// must stay day-first.
TEST_F(Regalias, AContractDateWithADayBelow13IsFoundAgainDayFirst) {
    Abre(details::Regalias());
    Hace(Valido(details::Regalias()));
    m->CmdGrabar_Click();
    EXPECT_EQ(Fila("TMPF945REGALIAS").at("fec_contrato"), "05/03/2007");
    // Found again by the list's key properties.
    Abre(details::Regalias(), AccionRegistro::Modificar,
         {{"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}, {"sFechaContrato", "05/03/2007"}});
    EXPECT_EQ(c->Texto("mkeFecContrato"), "05/03/2007");
    EXPECT_EQ(c->Texto("txtNomBeneficiario"), "AUTORES UNIDOS");
    // The contract date is part of the key, so it is locked when a row is modified.
    EXPECT_FALSE(c->Enabled("mkeFecContrato"));
    // Refused as a duplicate; another contract date of the same beneficiary is a new row.
    Abre(details::Regalias());
    Hace(Valido(details::Regalias()));
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, details::kDatoRegistrado);
    Abre(details::Regalias());
    // The earlier refusal is cleared from the record so the next check sees only boxes from this
    // save.
    cajas->Clear();
    // 03/05/2007 swaps day and month of the stored date; being a different date it makes a second
    // row instead of a duplicate.
    Hace(Cambia(Valido(details::Regalias()), {{"mkeFecContrato", "03/05/2007"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945REGALIAS"), 2);
}

TEST_F(Regalias, TheNameIsStoredTrimmed) {
    Abre(details::Regalias());
    // Blanks on both sides of the name are typed.
    Hace(Cambia(Valido(details::Regalias()), {{"txtNomBeneficiario", "  AUTORES  "}}));
    m->CmdGrabar_Click();
    // The stored name loses the blanks on both sides.
    EXPECT_EQ(Fila("TMPF945REGALIAS").at("des_ape_nom"), "AUTORES");
}

// Fixture for the write-off form; it adds a snapshot of the eight inputs the before-whom answer
// drives, a row seeder, and a reader of the stored numbers.
class Desmedros : public ConMotor {
protected:
    // The state of an input: enabled, on the button-face colour, its text (a list: its code).
    struct Estado {
        bool enabled;
        bool gris;
        std::string valor;
        bool operator==(const Estado&) const = default;
        // Google Test finds this PrintTo and uses it to print an Estado in failure messages, such
        // as "disabled grey '06'".
        friend void PrintTo(const Estado& e, std::ostream* os) {
            *os << (e.enabled ? "enabled" : "disabled") << (e.gris ? " grey" : " white") << " '" << e.valor << "'";
        }
    };
    using Estados = std::map<std::string, Estado>;
    // Builds the snapshot Actual of two lists and six boxes. A list reads its chosen item: the
    // document kind list keeps the item's first two characters, and the before-whom list keeps its
    // last ten characters, trimmed. A box keeps its text as it is.
    Estados Actual() const {
        Estados e;
        for (const char* combo : {"cboDestruccionEfectuada", "cboTipoDocumento"}) {
            const auto& k = c->Get(combo);
            const std::string item = c->Item(combo, k.indice);
            e[combo] = {k.enabled, k.caraBoton,
                        std::string(combo) == "cboTipoDocumento" ? vb::Left(item, 2) : vb::Trim(vb::Right(item, 10))};
        }
        // The two date boxes are included, so their mask text (kFechaVacia when empty) is part of
        // each expected layout.
        for (const char* caja : {"txtNumDoc", "txtNombres", "txtJuzgado", "mkeFecComKovra", "mkeFecDestrucc",
                                 "txtImporteDesmedro"}) {
            const auto& k = c->Get(caja);
            e[caja] = {k.enabled, k.caraBoton, k.texto};
        }
        return e;
    }
    // A stored write-off of the declarant.
    void Guarda(int numero, int ante, int tipo, const std::string& documento, const std::string& nombre,
                const std::string& juzgado) {
        db().Execute("INSERT INTO TMPF945DESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, "
                     "ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, fec_com_kovra, "
                     "fec_destruccion, mto_desmedro, cnumero) VALUES (6, ?, '2007', '0941', ?, ?, ?, ?, ?, ?, ?, ?, "
                     "'75', '000000')",
                     jet::dbFailOnError,
                     {RucDeclarante(), numero, ante, tipo, documento, nombre, juzgado,
                      vb::Variant(*vb::ParseDate("02/04/2007")), vb::Variant(*vb::ParseDate("09/04/2007"))});
    }
    // Returns the declarant's stored write-off numbers as text, in ascending order; rows of other
    // declarants are filtered out by doc_id_d.
    std::vector<std::string> Numeros() {
        std::vector<std::string> n;
        jet::Recordset rs = db().OpenRecordset("SELECT num_corr_desm FROM TMPF945DESMEDROS WHERE doc_id_d=? ORDER BY "
                                               "num_corr_desm", jet::dbOpenSnapshot, {RucDeclarante()});
        // The snapshot is walked until Eof, taking the first field of each row as text.
        for (; !rs.Eof(); rs.MoveNext()) n.push_back(rs.Field(0).toText());
        return n;
    }
};

// Walks one opening through a sequence of steps. After each step it compares the whole layout and
// the number box's length, and checks that the document description is shown exactly when a kind
// is chosen.
TEST_F(Desmedros, EachChoiceOfBeforeWhomAndTheClearingSetEveryInput) {
    Abre(details::Desmedros());
    const std::string vacia = details::kFechaVacia;
    // abierta is an input that is enabled, white and empty; cerrada is one that is disabled,
    // greyed to the button face, and empty.
    const Estado abierta{true, false, ""};
    const Estado cerrada{false, true, ""};
    // On opening every input is enabled and white, the lists choose nothing, and the two date
    // boxes show the empty date mask.
    const Estados alAbrir = {{"cboDestruccionEfectuada", abierta}, {"cboTipoDocumento", abierta},
                             {"txtNumDoc", abierta}, {"txtNombres", abierta}, {"txtJuzgado", abierta},
                             {"mkeFecComKovra", {true, false, vacia}}, {"mkeFecDestrucc", {true, false, vacia}},
                             {"txtImporteDesmedro", abierta}};
    // The notary's layout: the RUC kind chosen, white and locked; number and name open.
    auto notario = [&](const std::string& numero, const std::string& nombre) {
        // In the notary layout, before-whom shows code 1 and the kind list shows "06" but is
        // disabled while staying white. Number and name keep what was typed, and the court box is
        // closed and empty.
        Estados e = alAbrir;
        e["cboDestruccionEfectuada"].valor = "1";
        e["cboTipoDocumento"] = {false, false, "06"};
        e["txtNumDoc"].valor = numero;
        e["txtNombres"].valor = nombre;
        e["txtJuzgado"] = cerrada;
        return e;
    };
    // In the justice layout, before-whom shows code 2 and the kind list, number and name are
    // closed, grey and empty. Only the court box stays open, with its text.
    auto juez = [&](const std::string& juzgado) {
        Estados e = alAbrir;
        e["cboDestruccionEfectuada"].valor = "2";
        e["cboTipoDocumento"] = cerrada;
        e["txtNumDoc"] = cerrada;
        e["txtNombres"] = cerrada;
        e["txtJuzgado"] = {true, false, juzgado};
        return e;
    };
    // Cleared: nothing chosen before whom, and the notary's layout.
    Estados limpia = notario("", "");
    // After clearing, the layout is the notary's except that before-whom chooses nothing.
    limpia["cboDestruccionEfectuada"].valor = "";
    // A step holds its trace name, the action, the expected layout and the number box's expected
    // maxLength: 0 where no kind fixes a length, 11 in the notary layout.
    struct Paso {
        const char* nombre;
        std::function<void()> hace;
        Estados espera;
        int largoNumero;
    };
    // The steps run in order on one opening, so each expectation depends on the state the previous
    // steps left.
    const std::vector<Paso> pasos = {
        {"Opened", [] {}, alAbrir, 0},
        {"TypedInTheCourtBox", [&] { Hace({{"txtJuzgado", "JUZ"}}); },
         [&] {
             // Typing in the court box before any choice keeps the opening layout, with the court
             // text added.
             Estados e = alAbrir;
             e["txtJuzgado"].valor = "JUZ";
             return e;
         }(),
         0},
        {"Notary", [&] { Hace({{"cboDestruccionEfectuada", "1"}}); }, notario("", ""), 11},
        {"NotaryTyped", [&] { Hace({{"txtNumDoc", RucTercero() + "9"}, {"txtNombres", "notaria"}}); },
         notario(RucTercero(), "NOTARIA"), 11},
        {"Justice", [&] { Hace({{"cboDestruccionEfectuada", "2"}}); }, juez(""), 0},
        {"JusticeTyped", [&] { Hace({{"txtJuzgado", "juzgado 1"}, {"txtNumDoc", "1"}, {"txtNombres", "X"}}); },
         juez("JUZGADO 1"), 0},
        {"NotaryAgain", [&] { Hace({{"cboDestruccionEfectuada", "1"}}); }, notario("", ""), 11},
        {"JusticeThenCleared", [&] {
             // The clearing is tested from a filled justice layout, with a date and an amount
             // typed, to show that LimpiaCampos resets all of them.
             Hace({{"cboDestruccionEfectuada", "2"}, {"txtJuzgado", "J"}, {"mkeFecComKovra", "01/02/2007"},
                   {"txtImporteDesmedro", "5"}});
             m->LimpiaCampos();
         },
         limpia, 11},
        {"NotaryThenCleared", [&] {
             // The same clearing from a notary layout with a typed name reaches the same cleared
             // state.
             Hace({{"cboDestruccionEfectuada", "1"}, {"txtNombres", "N"}});
             m->LimpiaCampos();
         },
         limpia, 11},
    };
    // SCOPED_TRACE labels each failure with the step's name.
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        // The modified flag is read before the step, so the Notary and Justice steps can be shown
        // to leave it unchanged.
        const bool antes = m->Modificado();
        p.hace();
        EXPECT_EQ(Actual(), p.espera);
        EXPECT_EQ(c->Get("txtNumDoc").maxLength, p.largoNumero);
        // The description box is non-blank exactly when the expected kind list holds a code.
        EXPECT_EQ(vb::Trim(c->Texto("txtDescDoc")).empty(), p.espera.at("cboTipoDocumento").valor.empty());
        // Choosing before whom marks nothing; only typing in the court box did.
        if (std::string(p.nombre) == "Notary" || std::string(p.nombre) == "Justice") {
            EXPECT_EQ(m->Modificado(), antes);
        }
    }
    // No step in the sequence raised a box.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The sequence ends with a clearing, so the form is left unmodified.
    EXPECT_FALSE(m->Modificado());
}

TEST_F(Desmedros, ASavedRecordClearsTheFormToTheNotaryLayoutWithTheFocusOnBeforeWhom) {
    Abre(details::Desmedros());
    // A justice-of-the-peace record is saved from the valid steps with a court filled in.
    Hace(Cambia(Valido(details::Desmedros()),
                {{"cboDestruccionEfectuada", "2"}, {"txtJuzgado", "JUZGADO 7"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // After a new save the form clears itself: focus goes to before-whom and nothing is chosen
    // there.
    EXPECT_EQ(c->foco, "cboDestruccionEfectuada");
    EXPECT_EQ(c->ListIndex("cboDestruccionEfectuada"), -1);
    // The cleared form shows the notary layout: kind RUC locked, court closed, number open.
    EXPECT_EQ(vb::Left(c->Item("cboTipoDocumento", c->ListIndex("cboTipoDocumento")), 2), "06");
    EXPECT_FALSE(c->Enabled("cboTipoDocumento"));
    EXPECT_FALSE(c->Enabled("txtJuzgado"));
    EXPECT_TRUE(c->Enabled("txtNumDoc"));
    // Choosing the justice of the peace then closes the notary's boxes again.
    Hace({{"cboDestruccionEfectuada", "2"}});
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_TRUE(c->Enabled("txtJuzgado"));
}

TEST_F(Desmedros, TheRowOfANotaryAndOfAJusticeOfThePeace) {
    Abre(details::Desmedros());
    // The notary's name has trailing blanks, which the row must lose.
    Hace(Cambia(Valido(details::Desmedros()), {{"txtNombres", "NOTARIA CENTRAL  "}}));
    m->CmdGrabar_Click();
    // The second save, in the same opening, is a justice record with a court padded on both sides
    // and an amount with leading zeros.
    Hace(Cambia(Valido(details::Desmedros()),
                {{"cboDestruccionEfectuada", "2"}, {"txtJuzgado", " JUZGADO DE PAZ 3 "}, {"txtImporteDesmedro", "0042"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The notary's record was saved first, so it took number 1.
    const auto notario = Fila("TMPF945DESMEDROS", " WHERE num_corr_desm=1");
    // Columns that both rows share: the declarant's key, the period and form, and the two dates
    // from the valid steps.
    const std::map<std::string, std::string> comun = {
        {"tip_doc_d", "6"}, {"doc_id_d", RucDeclarante()}, {"periodo", "2007"}, {"formulario", "0941"},
        {"fec_com_kovra", "10/03/2007"}, {"fec_destruccion", "20/03/2007"}, {"cnumero", "000000"}};
    // std::map::insert skips keys already present, so each row's own values win over the shared
    // ones.
    auto espera = [&](std::map<std::string, std::string> propias) {
        propias.insert(comun.begin(), comun.end());
        return propias;
    };
    // The notary row stores kind 6, the third party's number, the trimmed name, an empty court and
    // the valid amount 150.
    EXPECT_EQ(notario, espera({{"num_corr_desm", "1"}, {"ind_destruccion", "1"}, {"tip_documento", "6"},
                               {"num_documento", RucTercero()}, {"des_ape_nom", "NOTARIA CENTRAL"},
                               {"id_juzg_paz", ""}, {"mto_desmedro", "150"}}));
    // The justice row stores kind 0, fifteen zeros as the number and an empty name. The court is
    // trimmed on both sides, and "0042" is stored as 42.
    EXPECT_EQ(Fila("TMPF945DESMEDROS", " WHERE num_corr_desm=2"),
              espera({{"num_corr_desm", "2"}, {"ind_destruccion", "2"}, {"tip_documento", "0"},
                      {"num_documento", "000000000000000"}, {"des_ape_nom", ""}, {"id_juzg_paz", "JUZGADO DE PAZ 3"},
                      {"mto_desmedro", "42"}}));
}

TEST_F(Desmedros, EachNewRecordTakesTheNextNumberOfTheDeclaration) {
    // Another declarant's write-offs do not count.
    db().Execute("INSERT INTO TMPF945DESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, "
                 "ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, mto_desmedro, cnumero) "
                 "VALUES (6, ?, '2007', '0941', 9, 2, 0, '000000000000000', '', 'J', '1', '000000')",
                 jet::dbFailOnError, {RucTercero()});
    Abre(details::Desmedros());
    // Each call saves the valid steps in a fresh opening and returns the number the form gave the
    // record.
    auto graba = [&] {
        Abre(details::Desmedros());
        Hace(Valido(details::Desmedros()));
        m->CmdGrabar_Click();
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        return m->Propiedad("sNumDesmedro");
    };
    // With rows 1 and 2 stored, the next save takes 3.
    EXPECT_EQ(graba(), "1");
    EXPECT_EQ(graba(), "2");
    EXPECT_EQ(graba(), "3");
    // Deleting the highest number, 3, leaves 1 and 2, so the next save takes 3 again.
    db().Execute("DELETE * FROM TMPF945DESMEDROS WHERE num_corr_desm=3 AND doc_id_d=?", jet::dbFailOnError,
                 {RucDeclarante()});
    EXPECT_EQ(graba(), "3");
    // Deleting 2 leaves 1 and 3, so the next save takes 4: the number is the highest stored plus
    // one, and gaps stay unfilled.
    db().Execute("DELETE * FROM TMPF945DESMEDROS WHERE num_corr_desm=2 AND doc_id_d=?", jet::dbFailOnError,
                 {RucDeclarante()});
    EXPECT_EQ(graba(), "4");
    EXPECT_EQ(Numeros(), (std::vector<std::string>{"1", "3", "4"}));
    // In one opening as well: the number is taken at each save.
    Abre(details::Desmedros());
    Hace(Valido(details::Desmedros()));
    m->CmdGrabar_Click();
    Hace(Valido(details::Desmedros()));
    m->CmdGrabar_Click();
    EXPECT_EQ(Numeros(), (std::vector<std::string>{"1", "3", "4", "5", "6"}));
}

TEST_F(Desmedros, AModifiedRecordChangesOnlyItsDatesAndAmount) {
    // A notary record, number 1, and a justice record, number 2, are seeded, and the notary row is
    // snapshotted to prove later that it stays untouched.
    Guarda(1, 1, 6, RucTercero(), "NOTARIA", "");
    Guarda(2, 2, 0, "000000000000000", "", "JUZGADO 5");
    const auto notario = Fila("TMPF945DESMEDROS", " WHERE num_corr_desm=1");
    // Modificar opens record 2 by before-whom, kind, document number, court and record number.
    Abre(details::Desmedros(), AccionRegistro::Modificar,
         {{"sIndDestrucc", "2"}, {"sTipDocumento", "0"}, {"sNumDocumento", "000000000000000"},
          {"sIndJuzPaz", "JUZGADO 5"}, {"sNumDesmedro", "2"}});
    EXPECT_EQ(c->Texto("txtJuzgado"), "JUZGADO 5");
    // Kind 0 is not a list item, so nothing is chosen; the fifteen-zero number is shown as an
    // empty box.
    EXPECT_EQ(c->ListIndex("cboTipoDocumento"), -1);
    EXPECT_EQ(c->Texto("txtNumDoc"), "");
    EXPECT_EQ(c->Texto("mkeFecComKovra"), "02/04/2007");
    EXPECT_EQ(c->Texto("mkeFecDestrucc"), "09/04/2007");
    EXPECT_EQ(c->Texto("txtImporteDesmedro"), "75");
    // Every key-like input is locked and greyed, whichever layout the record has.
    for (const char* bloqueado : {"cboDestruccionEfectuada", "cboTipoDocumento", "txtNumDoc", "txtNombres", "txtJuzgado"}) {
        EXPECT_FALSE(c->Enabled(bloqueado)) << bloqueado;
        EXPECT_TRUE(c->Get(bloqueado).caraBoton) << bloqueado;
    }
    // Only the dates and the amount stay open for editing.
    for (const char* abierto : {"mkeFecComKovra", "mkeFecDestrucc", "txtImporteDesmedro"})
        EXPECT_TRUE(c->Enabled(abierto)) << abierto;
    // Loading wrote the dates: Salir asks at once.
    EXPECT_TRUE(m->Modificado());
    // Two backspaces erase the seeded amount "75" before "80" is typed.
    c->Tecla("txtImporteDesmedro", 8);
    c->Tecla("txtImporteDesmedro", 8);
    Hace({{"txtImporteDesmedro", "80"}});
    // The box's text is set directly to an unfilled mask, so the new date is typed into empty
    // positions.
    c->Mut("mkeFecDestrucc").texto = "__/__/____";
    Hace({{"mkeFecDestrucc", "10/04/2007"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // Saving a modified record unloads the form.
    EXPECT_TRUE(c->descargado);
    // Record 2 took the new amount and date but kept its court and kind, and record 1 equals its
    // snapshot.
    auto juez = Fila("TMPF945DESMEDROS", " WHERE num_corr_desm=2");
    EXPECT_EQ(juez.at("mto_desmedro"), "80");
    EXPECT_EQ(juez.at("fec_destruccion"), "10/04/2007");
    EXPECT_EQ(juez.at("id_juzg_paz"), "JUZGADO 5");
    EXPECT_EQ(juez.at("tip_documento"), "0");
    EXPECT_EQ(Fila("TMPF945DESMEDROS", " WHERE num_corr_desm=1"), notario);
    EXPECT_EQ(Filas("TMPF945DESMEDROS"), 2);
    // A notary's record: the kind, number and name shown, locked.
    Abre(details::Desmedros(), AccionRegistro::Modificar,
         {{"sIndDestrucc", "1"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}, {"sIndJuzPaz", ""},
          {"sNumDesmedro", "1"}});
    // A notary record chooses its stored kind, 06, in the locked list.
    EXPECT_EQ(vb::Left(c->Item("cboTipoDocumento", c->ListIndex("cboTipoDocumento")), 2), "06");
    EXPECT_EQ(c->Texto("txtNumDoc"), RucTercero());
    EXPECT_EQ(c->Texto("txtNombres"), "NOTARIA");
    EXPECT_EQ(c->Texto("txtJuzgado"), "");
    // The kind list is greyed in modification even though the notary layout leaves it white in a
    // new record.
    EXPECT_TRUE(c->Get("cboTipoDocumento").caraBoton);
    // The list's other keys must match the row: another notary's document finds nothing.
    Abre(details::Desmedros(), AccionRegistro::Modificar,
         {{"sIndDestrucc", "1"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucDeclarante()}, {"sIndJuzPaz", ""},
          {"sNumDesmedro", "1"}});
    // Nothing loaded: the name is empty and the date keeps its empty mask.
    EXPECT_EQ(c->Texto("txtNombres"), "");
    EXPECT_EQ(c->Texto("mkeFecComKovra"), details::kFechaVacia);
}

TEST_F(Desmedros, AStoredNotaryRecordUnderAnotherKindIsRefusedAsNotRuc) {
    // A notary record is seeded under document kind 1 with an eight-digit number.
    Guarda(1, 1, 1, "12345678", "NOTARIA", "");
    Abre(details::Desmedros(), AccionRegistro::Modificar,
         {{"sIndDestrucc", "1"}, {"sTipDocumento", "1"}, {"sNumDocumento", "12345678"}, {"sIndJuzPaz", ""},
          {"sNumDesmedro", "1"}});
    // Kind 01 is a list item, so the stored kind is chosen in the locked list.
    EXPECT_EQ(vb::Left(c->Item("cboTipoDocumento", c->ListIndex("cboTipoDocumento")), 2), "01");
    // The focus is cleared first, so the test can see whether the refusal moves it.
    c->foco.clear();
    // A notary must be identified by RUC, so saving the record as loaded is refused.
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, "El tipo de documento debe ser RUC.");
    EXPECT_EQ(c->foco, "");   // the kind list is locked: the focus stays
    // The refused save leaves the form open.
    EXPECT_FALSE(c->descargado);
}

// Fixture for the partners form, with a text snapshot of six inputs and a helper that saves the
// valid steps in a new opening.
class Socios : public ConMotor {
protected:
    // Every input: "open"/"closed", "locked", "grey", its text or chosen code.
    std::map<std::string, std::string> Estado() const {
        std::map<std::string, std::string> e;
        for (const char* k : {"CmbTipDoc245", "txtNumDoc", "TxtAccion(10)", "MaskEdBox1", "cboPais260", "MaskEdBox2"}) {
            const auto& x = c->Get(k);
            std::string v = x.enabled ? "open" : "closed";
            if (x.bloqueada) v += " locked";
            if (x.caraBoton) v += " grey";
            if (std::string(k) == "CmbTipDoc245")
                v += x.indice < 0 ? " none" : " [" + vb::Left(x.items[static_cast<size_t>(x.indice)], 2) + "]";
            else if (std::string(k) == "cboPais260")
                v += " " + std::to_string(x.items.size() > 0 ? 1 : 0);
            else
                v += " " + x.texto;
            e[k] = v;
        }
        return e;
    }
    // Saves in a fresh opening after clearing the box record. It returns the last prompt, or ""
    // when the save showed no box.
    std::string Graba(const Pasos& cambios) {
        Abre(details::Socios());
        cajas->Clear();
        Hace(Cambia(Valido(details::Socios()), cambios));
        m->CmdGrabar_Click();
        return cajas->Records().empty() ? "" : cajas->Last().prompt;
    }
};

// For each partner kind and document kind, opens a fresh form, applies the steps, and compares the
// six inputs and the number box's maxLength.
TEST_F(Socios, EachPartnerKindAndDocumentKindSetTheInputs) {
    const std::string v = details::kFechaVacia;
    // A case holds its trace name, the steps, the expected snapshot and the maxLength: 8 for DNI,
    // 11 for RUC, 15 for a foreign company, 16 with the consolidated kind.
    struct Caso {
        const char* nombre;
        Pasos pasos;
        std::map<std::string, std::string> espera;
        int largo;
    };
    // NaturalRuc closes the birth date. Company (02) locks the kind on 06. A foreign company (04)
    // closes and locks the kind on the blank item and opens the country. Consolidated (05) fixes
    // every input, with 01/01/2007 in both dates.
    const std::vector<Caso> casos = {
        {"Natural", {{"cboTipoSocio240", "01"}},
         {{"CmbTipDoc245", "open none"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "open " + v}, {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         0},
        {"NaturalDni", {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "01"}},
         {{"CmbTipDoc245", "open [01]"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "open " + v}, {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         8},
        {"NaturalRuc", {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "06"}},
         {{"CmbTipDoc245", "open [06]"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "closed grey " + v}, {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         11},
        {"NaturalBlankKind", {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "06"}}, {}, 0},
        {"NaturalConsolidatedKind", {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "99"}},
         {{"CmbTipDoc245", "open [99]"}, {"txtNumDoc", "closed grey 000000000000"},
          {"TxtAccion(10)", "closed grey CONSOLIDADO OTROS SOCIOS"}, {"MaskEdBox1", "open " + v},
          {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         16},
        {"Company", {{"cboTipoSocio240", "02"}},
         {{"CmbTipDoc245", "open locked [06]"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "closed grey " + v}, {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         11},
        {"NaturalAbroad", {{"cboTipoSocio240", "03"}},
         {{"CmbTipDoc245", "open none"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "open " + v}, {"cboPais260", "open 1"}, {"MaskEdBox2", "open " + v}},
         0},
        {"CompanyAbroad", {{"cboTipoSocio240", "04"}},
         {{"CmbTipDoc245", "closed locked [  ]"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "closed grey " + v}, {"cboPais260", "open 1"}, {"MaskEdBox2", "open " + v}},
         15},
        {"Consolidated", {{"cboTipoSocio240", "05"}},
         {{"CmbTipDoc245", "open locked [99]"}, {"txtNumDoc", "closed grey 000000000000"},
          {"TxtAccion(10)", "closed grey CONSOLIDADO OTROS SOCIOS"}, {"MaskEdBox1", "closed grey 01/01/2007"},
          {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "closed grey 01/01/2007"}},
         16},
        {"ConsolidatedThenNatural", {{"cboTipoSocio240", "05"}, {"cboTipoSocio240", "01"}},
         {{"CmbTipDoc245", "open [99]"}, {"txtNumDoc", "open "}, {"TxtAccion(10)", "open "},
          {"MaskEdBox1", "open " + v}, {"cboPais260", "closed grey 0"}, {"MaskEdBox2", "open " + v}},
         16},
    };
    // A fresh opening per case keeps one case's state out of the next; each opening starts
    // unmodified.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Abre(details::Socios());
        EXPECT_FALSE(m->Modificado());
        Hace(k.pasos);
        // NaturalBlankKind carries no expected snapshot; it is checked by hand after choosing the
        // list's blank item.
        if (std::string(k.nombre) == "NaturalBlankKind") {
            // The blank item: the number takes 15 and the birth date closes.
            c->Elige("CmbTipDoc245", 0);
            EXPECT_EQ(c->Get("txtNumDoc").maxLength, 15);
            EXPECT_EQ(Estado().at("MaskEdBox1"), "closed grey " + v);
            EXPECT_TRUE(c->Enabled("txtNumDoc"));
            continue;
        }
        // Every other case marks the form modified once its steps are applied.
        EXPECT_EQ(Estado(), k.espera);
        EXPECT_EQ(c->Get("txtNumDoc").maxLength, k.largo);
        EXPECT_TRUE(m->Modificado());
    }
    // Cleared: nothing chosen, the number closed until the next partner kind.
    m->LimpiaCampos();
    EXPECT_EQ(c->ListIndex("CmbTipDoc245"), -1);
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_EQ(c->Get("txtNumDoc").maxLength, 15);
    EXPECT_FALSE(m->Modificado());
    // A partner kind reopens the number box after the clearing.
    Hace({{"cboTipoSocio240", "01"}});
    EXPECT_TRUE(c->Enabled("txtNumDoc"));
}

TEST_F(Socios, PercentagesAreStoredAsTheirValue) {
    // Each typed percentage is stored as its numeric value: "12.50" becomes 12.5, "0.5" becomes
    // .5, "100.0" becomes 100, "080" becomes 80.
    for (const auto& [tecleado, guardado] : std::vector<std::pair<std::string, std::string>>{
             {"12.50", "12.5"}, {"0.5", ".5"}, {"100.0", "100"}, {"080", "80"}}) {
        SCOPED_TRACE(tecleado);
        // The table is emptied per case so that Fila reads the single row just written.
        db().Execute("DELETE * FROM TMPF945SOCIOS", jet::dbFailOnError);
        EXPECT_EQ(Graba({{"TxtValor(265)", tecleado}}), "");
        EXPECT_EQ(Fila("TMPF945SOCIOS").at("porcentaje"), guardado);
    }
    // While typing: above 100 is told at once, the text stays; one point only.
    Abre(details::Socios());
    // Exactly 100 raises nothing.
    Hace({{"TxtValor(265)", "100.0"}});
    EXPECT_TRUE(cajas->Records().empty());
    // "1.5" typed after "100.0" drops its point, since only one is allowed, and leaves "100.015".
    // That is above 100, so a critical box is shown at once, yet the text is kept.
    Hace({{"TxtValor(265)", "1.5"}});
    EXPECT_EQ(c->Texto("TxtValor(265)"), "100.015");
    ASSERT_FALSE(cajas->Records().empty());
    EXPECT_EQ(cajas->Last().prompt, "El Porcentaje no puede ser mayor a 100%.");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
}

TEST_F(Socios, DatesAreCheckedWhileTyped) {
    Abre(details::Socios());
    // A DNI natural partner with a partnership date of 01/03/2000 is set up first, so the birth
    // date is checked against it as typed.
    Hace({{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "01"}, {"MaskEdBox2", "01/03/2000"}});
    EXPECT_TRUE(cajas->Records().empty());
    // A birth after the partnership date: told as it is completed.
    Hace({{"MaskEdBox1", "02/03/2000"}});
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt,
              "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la "
              "fecha de nacimiento.");
    // rechazado names the box whose entry was refused.
    EXPECT_EQ(c->rechazado, "MaskEdBox1");
    // 1899 passes while typed; a date after today does not.
    Abre(details::Socios());
    cajas->Clear();
    // A birth in 1899 and a partnership date in 2008 both pass while typed.
    Hace({{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "01"}, {"MaskEdBox1", "31/12/1899"}, {"MaskEdBox2", "02/01/2008"}});
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The birth box is reset to the empty mask directly, so tomorrow's date is typed into empty
    // positions.
    c->Mut("MaskEdBox1").texto = details::kFechaVacia;
    Hace({{"MaskEdBox1", Manana()}});
    ASSERT_EQ(cajas->Records().size(), 1u);
    // A birth date after today is refused with the generic invalid-date message.
    EXPECT_EQ(cajas->Last().prompt, "La Fecha no es Válida.");
}

TEST_F(Socios, OneRowPerDocumentWhateverThePartnerKind) {
    // The first save of the valid steps writes a row.
    EXPECT_EQ(Graba({}), "");
    // The same document under partner kind 02 is refused: the duplicate check ignores the partner
    // kind.
    EXPECT_EQ(Graba({{"cboTipoSocio240", "02"}}), details::kDatoRegistrado);
    // Consolidated: once.
    EXPECT_EQ(Graba({{"cboTipoSocio240", "05"}}), "");
    EXPECT_EQ(Graba({{"cboTipoSocio240", "05"}}), details::kDatoRegistrado);
    // The consolidated row stores kind 99, twelve zeros, the fixed name, 01/01/2007 in both dates
    // and no country.
    const auto consolidado = Fila("TMPF945SOCIOS", " WHERE tipo_socio='05'");
    EXPECT_EQ(consolidado.at("tipo_doc_socio"), "99");
    EXPECT_EQ(consolidado.at("nro_doc_socio"), "000000000000");
    EXPECT_EQ(consolidado.at("des_nom_razon"), "CONSOLIDADO OTROS SOCIOS");
    EXPECT_EQ(consolidado.at("fec_nac_socio"), "01/01/2007");
    EXPECT_EQ(consolidado.at("fec_cosnt_socio"), "01/01/2007");
    EXPECT_EQ(consolidado.at("cod_pais"), "");
    EXPECT_EQ(Filas("TMPF945SOCIOS"), 2);
}

TEST_F(Socios, AForeignCompanyWithoutDocumentKindIsFoundByItsNumber) {
    // A foreign company gets no document kind; only its number and country are typed.
    const Pasos extranjera = {{"cboTipoSocio240", "04"}, {"txtNumDoc", "X12345"}, {"cboPais260", "9767"}};
    EXPECT_EQ(Graba(extranjera), "");
    const auto fila = Fila("TMPF945SOCIOS");
    // With no kind chosen the stored kind is 0, and the closed birth date is stored without a
    // value, shown by Fila as <null>.
    EXPECT_EQ(fila.at("tipo_doc_socio"), "0");
    EXPECT_EQ(fila.at("cod_pais"), "9767");
    EXPECT_EQ(fila.at("fec_nac_socio"), "<null>");
    // Any row with the number refuses it.
    db().Execute("UPDATE TMPF945SOCIOS SET tipo_doc_socio=7", jet::dbFailOnError);
    EXPECT_EQ(Graba(extranjera), details::kDatoRegistrado);
    // The kind is restored to 0 so that the Modificar opening below finds the row by its keys.
    db().Execute("UPDATE TMPF945SOCIOS SET tipo_doc_socio=0", jet::dbFailOnError);
    // Reopened: the kind shows "00", the country and dates as saved; the save finds the row again.
    Abre(details::Socios(), AccionRegistro::Modificar, {{"sTipoSocio", "04"}, {"sTipoDoc", "0"}, {"sNumDoc", "X12345"}});
    // Stored kind 0 chooses the list's "00" item.
    EXPECT_EQ(vb::Left(c->Item("CmbTipDoc245", c->ListIndex("CmbTipDoc245")), 2), "00");
    EXPECT_EQ(m->Lee("cboPais260", details::Lectura::CodigoFinal), "9767");
    EXPECT_EQ(c->Texto("MaskEdBox2"), "01/03/2000");
    EXPECT_EQ(c->Texto("txtNumDoc"), "X12345");
    // The partner kind, document kind and number are the row's key, so they are locked when
    // modifying.
    for (const char* b : {"cboTipoSocio240", "CmbTipDoc245", "txtNumDoc"}) EXPECT_FALSE(c->Enabled(b)) << b;
    // Loading marks the form modified.
    EXPECT_TRUE(m->Modificado());
    // Typing appends "Z" to the loaded name, as the stored result shows.
    Hace({{"TxtAccion(10)", "Z"}});
    m->CmdGrabar_Click();
    // The save updates the one row and unloads the form.
    EXPECT_TRUE(c->descargado) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945SOCIOS"), 1);
    EXPECT_EQ(Fila("TMPF945SOCIOS").at("des_nom_razon"), "INVERSIONES DEL NORTEZ");
}

TEST_F(Socios, TheSaveThatBringsTheListTo49PartnersClosesTheForm) {
    // g records the declaration's calls in llamadas, and g.filas is the count that FilasLista
    // reports.
    Grabacion g;
    EnDeclaracion(g, [&] {
        // The list reports 48 rows after the first save, so the form stays open.
        g.filas = 48;
        EXPECT_EQ(Graba({}), "");
        EXPECT_FALSE(c->descargado);
        // The row written marks the declaration, then the list is read again.
        EXPECT_EQ(g.llamadas,
                  (std::vector<std::string>{"MarcaCambio", "RefrescaLista dtaSocios", "FilasLista dtaSocios"}));
        // Now the list reports 49, so the next new partner closes the form after its save.
        g.filas = 49;
        // A second partner with another DNI is typed in full into the same opening.
        Hace({{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "01"}, {"txtNumDoc", "87654321"},
              {"TxtAccion(10)", "ANA"}, {"MaskEdBox1", "01/01/1980"}, {"TxtValor(265)", "5"},
              {"MaskEdBox2", "01/01/2000"}});
        m->CmdGrabar_Click();
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_TRUE(c->descargado);
        // The form is closed and ocupadoAlFinal is false; the save added the same three calls, six
        // in all.
        EXPECT_FALSE(c->ocupadoAlFinal);
        EXPECT_EQ(g.llamadas.size(), 6u);
        // Modified partners ask nothing of the list; the row written marks the declaration.
        Abre(details::Socios(), AccionRegistro::Modificar,
             {{"sTipoSocio", "01"}, {"sTipoDoc", "1"}, {"sNumDoc", "87654321"}});
        // A modification adds only MarcaCambio: it neither refreshes nor counts the list.
        m->CmdGrabar_Click();
        EXPECT_TRUE(c->descargado);
        EXPECT_EQ(g.llamadas.size(), 7u);
        EXPECT_EQ(g.llamadas.back(), "MarcaCambio");
    });
    // The two new partners are the only rows; the modification added none.
    EXPECT_EQ(Filas("TMPF945SOCIOS"), 2);
}

// Fixture for the extraordinary-losses form, with a snapshot of its judicial part and helpers to
// save and to read one loss.
class Perdidas : public ConMotor {
protected:
    // The judicial part: each input's enabled flag, colour and value (a list: its index).
    std::map<std::string, std::string> Judicial() const {
        std::map<std::string, std::string> e;
        for (const char* k : {"lblHechoProbado", "OptPerdidaExtraorHecho", "mkeFecResolJudic", "lblFecResolJudic",
                              "cboIdentifJuzgado", "lblIdentifJuzgado"}) {
            const auto& x = c->Get(k);
            std::string v = x.enabled ? "open" : "closed";
            if (x.caraBoton) v += " grey";
            if (!x.texto.empty()) v += " " + x.texto;
            if (x.indice >= 0) v += " #" + std::to_string(x.indice);
            e[k] = v;
        }
        return e;
    }
    // Saves the valid steps, with changes, in a fresh opening; it expects no box and returns the
    // number the loss took.
    std::string Graba(const Pasos& cambios) {
        Abre(details::PerdidasExtraord());
        cajas->Clear();
        Hace(Cambia(Valido(details::PerdidasExtraord()), cambios));
        m->CmdGrabar_Click();
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        return m->Propiedad("sNumPerdida");
    }
    // The number arrives as text and is converted with Val, then passed as a long long parameter.
    std::map<std::string, std::string> Perdida(const std::string& n) {
        return Fila("TMPF945PEREXTRA", " WHERE num_corr_perd=?", {static_cast<long long>(vb::Val(n))});
    }
};

TEST_F(Perdidas, TheAnswersOpenCloseAndClearTheJudicialPart) {
    Abre(details::PerdidasExtraord());
    const std::string vacia = details::kFechaVacia;
    // cerrada is the whole judicial part closed, with the date mask empty and the court list
    // greyed.
    const std::map<std::string, std::string> cerrada = {
        {"lblHechoProbado", "closed"}, {"OptPerdidaExtraorHecho", "closed"},
        {"mkeFecResolJudic", "closed grey " + vacia}, {"lblFecResolJudic", "closed"},
        {"cboIdentifJuzgado", "closed grey"}, {"lblIdentifJuzgado", "closed"}};
    // Returns a copy of a layout with the given controls replaced.
    auto con = [&](std::map<std::string, std::string> e, const std::map<std::string, std::string>& cambios) {
        for (const auto& [k, v] : cambios) e[k] = v;
        return e;
    };
    // pregunta opens only the proven-fact question. probado also answers it Yes (#1) and opens the
    // resolution date and court with their labels.
    const auto pregunta = con(cerrada, {{"lblHechoProbado", "open"}, {"OptPerdidaExtraorHecho", "open"}});
    const auto probado = con(pregunta, {{"OptPerdidaExtraorHecho", "open #1"}, {"mkeFecResolJudic", "open " + vacia},
                                        {"lblFecResolJudic", "open"}, {"cboIdentifJuzgado", "open"},
                                        {"lblIdentifJuzgado", "open"}});
    struct Paso {
        const char* nombre;
        Pasos pasos;
        std::map<std::string, std::string> espera;
    };
    // The steps run on one opening, so each answer is judged from the state left before it.
    const std::vector<Paso> pasos = {
        {"Opened", {}, cerrada},
        {"CoverAnswered", {{"OptPerdidaExtraorIndem", "1"}}, cerrada},
        {"UselessNo", {{"OptPerdExtraorHInutil", "0"}}, pregunta},
        {"ProvenSi", {{"OptPerdidaExtraorHecho", "1"}}, probado},
        {"ResolutionTyped", {{"mkeFecResolJudic", "20/05/2007"}, {"cboIdentifJuzgado", "3"}},
         con(probado, {{"mkeFecResolJudic", "open 20/05/2007"}, {"cboIdentifJuzgado", "open #3"}})},
        {"ProvenNo", {{"OptPerdidaExtraorHecho", "0"}}, con(pregunta, {{"OptPerdidaExtraorHecho", "open #0"}})},
        {"ProvenSiAgain", {{"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "20/05/2007"}},
         con(probado, {{"mkeFecResolJudic", "open 20/05/2007"}})},
        {"UselessSi", {{"OptPerdExtraorHInutil", "1"}}, cerrada},
        {"UselessNoAgain", {{"OptPerdExtraorHInutil", "0"}}, pregunta},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        Hace(p.pasos);
        EXPECT_EQ(Judicial(), p.espera);
    }
    // Clearing closes the judicial part, drops both option answers and leaves the form unmodified.
    m->LimpiaCampos();
    EXPECT_EQ(Judicial(), cerrada);
    EXPECT_EQ(c->Opcion("OptPerdExtraorHInutil"), -1);
    EXPECT_EQ(c->Opcion("OptPerdidaExtraorIndem"), -1);
    EXPECT_FALSE(m->Modificado());
    // The cover answer and the dates mark nothing; a useless-action answer does.
    Hace({{"OptPerdidaExtraorIndem", "0"}, {"mkePerdidaExtraord", "01/02/2007"}});
    EXPECT_FALSE(m->Modificado());
    // A useless-action answer sets the flag.
    Hace({{"OptPerdExtraorHInutil", "1"}});
    EXPECT_TRUE(m->Modificado());
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

TEST_F(Perdidas, TheRowWrittenByTheAnswers) {
    // Columns every loss row shares: the valid loss date 15/05/2007 and the declarant's key.
    const std::map<std::string, std::string> comun = {{"fec_perd_extra", "15/05/2007"}, {"cnumero", "000000"},
                                                     {"doc_id_d", RucDeclarante()}, {"tip_doc_d", "6"},
                                                     {"periodo", "2007"}, {"formulario", "0941"}};
    auto espera = [&](std::map<std::string, std::string> e) {
        e.insert(comun.begin(), comun.end());
        return e;
    };
    // Loss 1 answers cover Yes. With useless action Yes, the proven-fact answer is empty, no
    // resolution date is stored, and only the fortuitous amount, 150, is kept.
    EXPECT_EQ(Graba({{"OptPerdidaExtraorIndem", "1"}}), "1");
    EXPECT_EQ(Perdida("1"), espera({{"num_corr_perd", "1"}, {"ind_perd_cub", "1"}, {"ind_hech_inut", "1"},
                                    {"ind_hech_delic", ""}, {"fec_res_judic", "<null>"}, {"ind_ident_juz", ""},
                                    {"mto_caso_fort", "150"}, {"mto_del_comet", ""}}));
    // Loss 2 answers useless No and proven No, empties the first amount, and types "0070", which
    // is stored as 70.
    EXPECT_EQ(Graba({{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "0"}, {"TxtValor(0)", ""},
                     {"TxtValor(1)", "0070"}}),
              "2");
    EXPECT_EQ(Perdida("2"), espera({{"num_corr_perd", "2"}, {"ind_perd_cub", "0"}, {"ind_hech_inut", "0"},
                                    {"ind_hech_delic", "0"}, {"fec_res_judic", "<null>"}, {"ind_ident_juz", ""},
                                    {"mto_caso_fort", ""}, {"mto_del_comet", "70"}}));
    // Loss 3 answers proven Yes with a resolution date and court 3, which are stored along with
    // the amount 150.
    EXPECT_EQ(Graba({{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "03/06/2007"},
                     {"cboIdentifJuzgado", "3"}}),
              "3");
    EXPECT_EQ(Perdida("3"), espera({{"num_corr_perd", "3"}, {"ind_perd_cub", "0"}, {"ind_hech_inut", "0"},
                                    {"ind_hech_delic", "1"}, {"fec_res_judic", "03/06/2007"}, {"ind_ident_juz", "3"},
                                    {"mto_caso_fort", "150"}, {"mto_del_comet", ""}}));
    // The proven loss opens again as it was saved; loading clicked its answers, so Salir asks.
    Abre(details::PerdidasExtraord(), AccionRegistro::Modificar, {{"sNumPerdida", "3"}});
    EXPECT_EQ(c->Opcion("OptPerdExtraorHInutil"), 0);
    EXPECT_EQ(c->Opcion("OptPerdidaExtraorHecho"), 1);
    EXPECT_EQ(c->Texto("mkeFecResolJudic"), "03/06/2007");
    // Lee with CodigoFinal reads the court's code from the chosen item, here 3.
    EXPECT_EQ(m->Lee("cboIdentifJuzgado", details::Lectura::CodigoFinal), "3");
    EXPECT_TRUE(c->Enabled("cboIdentifJuzgado"));
    EXPECT_TRUE(m->Modificado());
    // The numbers: the highest is taken again after its row is deleted.
    db().Execute("DELETE * FROM TMPF945PEREXTRA WHERE num_corr_perd=3", jet::dbFailOnError);
    // With loss 3 deleted, the highest stored is 2, so the next save takes 3.
    EXPECT_EQ(Graba({}), "3");
    db().Execute("DELETE * FROM TMPF945PEREXTRA WHERE num_corr_perd=2", jet::dbFailOnError);
    // With loss 2 deleted, the highest is 3, so the next save takes 4: gaps are not refilled.
    EXPECT_EQ(Graba({}), "4");
}

TEST_F(Perdidas, TheBlankCourtIsNoCourt) {
    Abre(details::PerdidasExtraord());
    // A proven loss with a resolution date, so that the court is the one input left to check.
    Hace(Cambia(Valido(details::PerdidasExtraord()),
                {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "15/05/2007"}}));
    // Item 0 of the court list is blank.
    EXPECT_EQ(vb::Trim(c->Item("cboIdentifJuzgado", 0)), "");
    // Choosing the blank item counts as choosing no court: the save is refused, the focus goes to
    // the list, and no row is written.
    c->Elige("cboIdentifJuzgado", 0);
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, "Debe seleccionar la identificación del juzgado.");
    EXPECT_EQ(c->foco, "cboIdentifJuzgado");
    EXPECT_EQ(Filas("TMPF945PEREXTRA"), 0);
}

// Fixture for the financial-operations form; its Graba opens a new record under an operation kind
// given as the sIndTipo property.
class Operaciones : public ConMotor {
protected:
    // Saves the valid operation with changes under the kind; the number it took.
    std::string Graba(const std::string& tipo, const Pasos& cambios = {}) {
        Abre(details::Operaciones(), AccionRegistro::Nuevo, {{"sIndTipo", tipo}});
        cajas->Clear();
        Hace(Cambia(Valido(details::Operaciones()), cambios));
        m->CmdGrabar_Click();
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        return m->Propiedad("sCorrContrato");
    }
    // The row is found by operation kind and contract number together, since each kind numbers on
    // its own.
    std::map<std::string, std::string> Operacion(int tipo, int numero) {
        return Fila("TMPF945OPERFIN", " WHERE ind_tipo_oper=? AND correl_cont=?",
                    {static_cast<long long>(tipo), static_cast<long long>(numero)});
    }
};

TEST_F(Operaciones, EachKindNumbersItsOperationsAndOneCounterpartyMayRecur) {
    // Kinds 1 and 2 keep separate counters, so saves alternating between them take 1, 2, 1, 3, 2.
    EXPECT_EQ(Graba("1"), "1");
    EXPECT_EQ(Graba("1"), "2");   // the same counterparty: the next number
    EXPECT_EQ(Graba("2"), "1");
    EXPECT_EQ(Graba("1"), "3");
    EXPECT_EQ(Graba("2"), "2");
    // Every save uses the same valid counterparty, so one document may appear in several
    // operations.
    EXPECT_EQ(Operacion(1, 2).at("num_documento"), RucTercero());
    EXPECT_EQ(Operacion(2, 2).at("ind_tipo_oper"), "2");
    EXPECT_EQ(Filas("TMPF945OPERFIN"), 5);
}

TEST_F(Operaciones, TheTermIsStoredAndBothListsOfTheDeclarationGetItsValueItem) {
    Grabacion g;
    EnDeclaracion(g, [&] {
        // An indefinite term (answer 1) is saved with the years emptied; the others type 5, 0 and
        // 12 years.
        Graba("1", {{"optPlazoDuracion", "1"}, {"txtDuracion", ""}});
        Graba("2", {{"txtDuracion", "5"}});
        Graba("2", {{"txtDuracion", "0"}});
        // Salir's Yes saves, and gives its item as well.
        Abre(details::Operaciones(), AccionRegistro::Nuevo, {{"sIndTipo", "1"}});
        Hace(Cambia(Valido(details::Operaciones()), {{"txtDuracion", "12"}}));
        // Yes to Salir's question saves the record as Grabar would, and unloads the form.
        cajas->Answer(ui::vbYes);
        m->CmdCancelar_Click();
        EXPECT_TRUE(c->descargado) << cajas->Last().prompt;
    });
    // The indefinite operation stores 9999 as its term, and zero years stays 0.
    EXPECT_EQ(Operacion(1, 1).at("plazo_durac"), "9999");
    EXPECT_EQ(Operacion(2, 1).at("plazo_durac"), "5");
    EXPECT_EQ(Operacion(2, 2).at("plazo_durac"), "0");
    EXPECT_EQ(Operacion(1, 2).at("plazo_durac"), "12");
    // Each row written marks the declaration, then gives both lists its item.
    EXPECT_EQ(g.llamadas, (std::vector<std::string>{
                              "MarcaCambio",
                              "AgregaItemValor grdOperAdministradas 10 9999 SI",
                              "AgregaItemValor grdAdmistOperaciones 10 9999 SI",
                              "MarcaCambio",
                              "AgregaItemValor grdOperAdministradas 10 5 NO",
                              "AgregaItemValor grdAdmistOperaciones 10 5 NO",
                              "MarcaCambio",
                              "AgregaItemValor grdOperAdministradas 10 0 NO",
                              "AgregaItemValor grdAdmistOperaciones 10 0 NO",
                              "MarcaCambio",
                              "AgregaItemValor grdOperAdministradas 10 12 NO",
                              "AgregaItemValor grdAdmistOperaciones 10 12 NO",
                          }));
    // With no declaration open the save asks nothing of it.
    Graba("1");
    EXPECT_EQ(g.llamadas.size(), 12u);
}

TEST_F(Operaciones, TheTermAnswerOpensOrClosesTheYears) {
    Abre(details::Operaciones());
    // Answer 0 opens the years box and its label.
    Hace({{"optPlazoDuracion", "0"}, {"txtDuracion", "12"}});
    EXPECT_TRUE(c->Enabled("txtDuracion"));
    EXPECT_TRUE(c->Enabled("lblDuracion"));
    // The flag is read after typing the years, so the next answers can be shown to leave it as it
    // was.
    const bool marcado = m->Modificado();
    // Answer 1 empties the years and closes the box, greyed, along with its label.
    Hace({{"optPlazoDuracion", "1"}});
    EXPECT_EQ(c->Texto("txtDuracion"), "");
    EXPECT_FALSE(c->Enabled("txtDuracion"));
    EXPECT_TRUE(c->Get("txtDuracion").caraBoton);
    EXPECT_FALSE(c->Enabled("lblDuracion"));
    EXPECT_EQ(m->Modificado(), marcado);   // the answers mark nothing
    // Answer 0 reopens the box and removes the grey.
    Hace({{"optPlazoDuracion", "0"}});
    EXPECT_TRUE(c->Enabled("txtDuracion"));
    EXPECT_FALSE(c->Get("txtDuracion").caraBoton);
    // Cleared: no answer, and the years keep their state until the next answer.
    Hace({{"optPlazoDuracion", "1"}});
    // Clearing drops the answer but keeps the years closed from the last answer, and leaves the
    // form unmodified.
    m->LimpiaCampos();
    EXPECT_EQ(c->Opcion("optPlazoDuracion"), -1);
    EXPECT_FALSE(c->Enabled("txtDuracion"));
    EXPECT_FALSE(m->Modificado());
}

TEST_F(Operaciones, AnIndefiniteOperationOpensWithItsAnswerAndItsDocumentLocked) {
    // A kind 2 operation with an indefinite term is stored as number 1.
    Graba("2", {{"optPlazoDuracion", "1"}, {"txtDuracion", ""}});
    // Modificar finds it by kind, contract number, document kind and number.
    Abre(details::Operaciones(), AccionRegistro::Modificar,
         {{"sIndTipo", "2"}, {"sCorrContrato", "1"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}});
    // The indefinite answer is restored, with the years empty and closed.
    EXPECT_EQ(c->Opcion("optPlazoDuracion"), 1);
    EXPECT_EQ(c->Texto("txtDuracion"), "");
    EXPECT_FALSE(c->Enabled("txtDuracion"));
    EXPECT_EQ(c->Texto("txtDesNomRazon"), "BANCO DEL SUR");
    EXPECT_EQ(c->Texto("mkeFecContrato"), "15/06/2007");
    // The counterparty's document is locked when modifying.
    EXPECT_FALSE(c->Enabled("cboTipoDoc"));
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_TRUE(m->Modificado());   // the loaded date marked it
    // Under the other kind the same number names nothing.
    Abre(details::Operaciones(), AccionRegistro::Modificar,
         {{"sIndTipo", "1"}, {"sCorrContrato", "1"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}});
    EXPECT_EQ(c->Texto("txtDesNomRazon"), "");
    EXPECT_EQ(c->Opcion("optPlazoDuracion"), -1);
}

// The vehicles form needs no helpers beyond the shared fixture.
class Vehiculos : public ConMotor {};

TEST_F(Vehiculos, AYearAfter2007IsRefusedAsItsFourthDigitIsTyped) {
    Abre(details::Vehiculos());
    // Three digits leave the year incomplete, so no check runs.
    Hace({{"MkeAnho", "200"}});
    EXPECT_TRUE(cajas->Records().empty());
    // The fourth digit makes 2008, which is after 2007 and refused at once. The text stays "2008"
    // and the box is marked rejected.
    Hace({{"MkeAnho", "8"}});
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "El año no es válido.");
    EXPECT_EQ(cajas->Last().title, "Detalle de Vehículos");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(c->Texto("MkeAnho"), "2008");
    EXPECT_EQ(c->rechazado, "MkeAnho");
    // 1799 passes while typed.
    Abre(details::Vehiculos());
    cajas->Clear();
    // An early year such as 1799 is not refused while typed.
    Hace({{"MkeAnho", "1799"}});
    EXPECT_TRUE(cajas->Records().empty());
    // Choosing a category and typing a year mark nothing: Salir closes at once.
    Hace({{"optCategVeh", "A3"}});
    m->CmdCancelar_Click();
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_TRUE(c->descargado);
}

TEST_F(Vehiculos, ThePercentageAsItIsTyped) {
    struct Caso {
        const char* teclas;
        const char* texto;
    };
    // Above 100 the text becomes "100.00", as "150" and "100.5" show. Whole digits stop at three
    // ("0123" gives "012") and decimals at three ("12.3456" gives "12.345"). A second point and
    // letters are dropped ("1.2.3" gives "1.23", "9a9" gives "99").
    for (const Caso& k : {Caso{"150", "100.00"}, Caso{"0123", "012"}, Caso{"100", "100"}, Caso{"12.345", "12.345"},
                          Caso{"12.3456", "12.345"}, Caso{"1.2.3", "1.23"}, Caso{"9a9", "99"}, Caso{"99.5", "99.5"},
                          Caso{"100.5", "100.00"}}) {
        SCOPED_TRACE(k.teclas);
        Abre(details::Vehiculos());
        Hace({{"txtSaldo", k.teclas}});
        EXPECT_EQ(c->Texto("txtSaldo"), k.texto);
        // Each case's typing marks the form modified.
        EXPECT_TRUE(m->Modificado());
    }
    // Shown "##0.#0" on leaving, "###.#0" on entering.
    Abre(details::Vehiculos());
    // Typing ".5" and leaving the box shows "0.50"; entering shows ".50" again, and the box then
    // takes 6 characters.
    Hace({{"txtSaldo", ".5"}});
    c->Enfoca("txtMarca");
    EXPECT_EQ(c->Texto("txtSaldo"), "0.50");
    c->Enfoca("txtSaldo");
    EXPECT_EQ(c->Texto("txtSaldo"), ".50");
    EXPECT_EQ(c->Get("txtSaldo").maxLength, 6);
    c->Enfoca("txtMarca");
    // An emptied percentage stays empty when the box is left, in the opening where it was typed
    // and in a fresh one.
    Hace({{"txtSaldo", ""}});
    c->Enfoca("txtMarca");
    Abre(details::Vehiculos());
    c->Enfoca("txtSaldo");
    c->Enfoca("txtMarca");
    EXPECT_EQ(c->Texto("txtSaldo"), "");
}

TEST_F(Vehiculos, EachAcceptedVehicleShowsInTheDeclarationsList) {
    Grabacion g;
    EnDeclaracion(g, [&] {
        Abre(details::Vehiculos());
        // The year and percentage are emptied; a vehicle saves without them.
        Hace(Cambia(Valido(details::Vehiculos()), {{"MkeAnho", ""}, {"txtSaldo", ""}}));
        m->CmdGrabar_Click();
        // A new vehicle marks the declaration and refreshes the vehicles list, but the form stays
        // open and clears, leaving the year mask blank.
        EXPECT_EQ(g.llamadas, (std::vector<std::string>{"MarcaCambio", "RefrescaLista dtaVehiculos"}));
        EXPECT_FALSE(c->descargado);
        EXPECT_EQ(c->Texto("MkeAnho"), "____");
        // The same plate under another category is another vehicle.
        Hace(Cambia(Valido(details::Vehiculos()), {{"optCategVeh", "A3"}}));
        m->CmdGrabar_Click();
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_EQ(g.llamadas.size(), 4u);
        // Salir's Yes saves (and marks) without refreshing: the list refreshes when the form
        // closes.
        Hace(Cambia(Valido(details::Vehiculos()), {{"optCategVeh", "A4"}}));
        cajas->Answer(ui::vbYes);
        m->CmdCancelar_Click();
        EXPECT_TRUE(c->descargado);
        // Salir's save adds only MarcaCambio.
        EXPECT_EQ(g.llamadas, (std::vector<std::string>{"MarcaCambio", "RefrescaLista dtaVehiculos", "MarcaCambio",
                                                        "RefrescaLista dtaVehiculos", "MarcaCambio"}));
        // Modified: accepted, refreshed, closed.
        Abre(details::Vehiculos(), AccionRegistro::Modificar, {{"sCategoria", "A3"}, {"sPlaca", "ABC-123"}});
        EXPECT_EQ(c->Opcion("optCategVeh"), 1);
        EXPECT_FALSE(c->Enabled("optCategVeh"));
        EXPECT_FALSE(c->Enabled("txtPlaca"));
        EXPECT_EQ(c->Texto("txtSaldo"), "25");
        // Loading does not mark the form.
        EXPECT_FALSE(m->Modificado());   // loaded under bCargando
        Hace({{"txtMarca", "X"}});
        // Modifying adds a mark and a refresh, seven calls in all, and closes the form.
        m->CmdGrabar_Click();
        EXPECT_TRUE(c->descargado);
        EXPECT_EQ(g.llamadas.size(), 7u);
    });
    // The A2 row keeps its emptied year and percentage as empty columns and has semana 0.
    const auto a2 = Fila("TMPF945VEHIC", " WHERE cod_categ='A2'");
    EXPECT_EQ(a2.at("anho_adquisic"), "");
    EXPECT_EQ(a2.at("por_deprec"), "");
    EXPECT_EQ(a2.at("semana"), "0");
    EXPECT_EQ(a2.at("des_placa"), "ABC-123");
    // Typing "X" appended to the loaded brand of A3, whose year is 2005.
    EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE cod_categ='A3'").at("des_marca"), "TOYOTAX");
    EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE cod_categ='A3'").at("anho_adquisic"), "2005");
    EXPECT_EQ(Filas("TMPF945VEHIC"), 3);
}

// The rentals form needs no helpers beyond the shared fixture.
class Alquileres : public ConMotor {};

TEST_F(Alquileres, AKeyInTheNumberBoxBeforeAnyKindIsDroppedAndSendsTheFocusToTheKindList) {
    Abre(details::Alquileres());
    // A digit typed before any document kind is refused. It is not added to the box, and the focus
    // moves to the kind list.
    c->Tecla("txtNumDoc", '1');
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Tipo de Documento Inválido");
    EXPECT_EQ(cajas->Last().title, "Registro de Detalle de Alquileres");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(c->Texto("txtNumDoc"), "");
    EXPECT_EQ(c->foco, "CmbTipDoc245");
}

TEST_F(Alquileres, ChoosingAKindMarksTheFormModifiedAndMovesToTheNumber) {
    Abre(details::Alquileres());
    EXPECT_FALSE(m->Modificado());
    // Choosing kind 07 marks the form, moves the focus to the number and allows it 12 characters.
    Hace({{"CmbTipDoc245", "07"}});
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(c->foco, "txtNumDoc");
    EXPECT_EQ(c->Get("txtNumDoc").maxLength, 12);
    // A passport number takes letters, upper-cased.
    Hace({{"txtNumDoc", "ab12"}});
    EXPECT_EQ(c->Texto("txtNumDoc"), "AB12");
    // Cancel to Salir's save question keeps the form open.
    cajas->Answer(ui::vbCancel);
    m->CmdCancelar_Click();
    EXPECT_EQ(cajas->Last().prompt, details::kPreguntaGuardar);
    EXPECT_FALSE(c->descargado);
}

TEST_F(Alquileres, TheNameIsTrimmedWhenItsBoxLosesTheFocus) {
    Abre(details::Alquileres());
    // The trailing blanks survive while the box has the focus.
    Hace({{"txtNombresAlquiler", "ARRENDADORA  "}});
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARRENDADORA  ");
    // Moving the focus away trims the name.
    c->Enfoca("txtMontoAnual");
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARRENDADORA");
}

TEST_F(Alquileres, OneNumberUnderTwoKindsIsTwoRows) {
    Abre(details::Alquileres());
    // The same number under kinds 07 and 01 gives two rows, because the document kind is part of
    // the key.
    Hace(Cambia(Valido(details::Alquileres()), {{"CmbTipDoc245", "07"}, {"txtNumDoc", "12345678"}}));
    m->CmdGrabar_Click();
    Hace(Cambia(Valido(details::Alquileres()), {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945ALQUILER"), 2);
}

TEST_F(Alquileres, AStoredKindThatIsNotInTheListSelectsNothingAndIsRefusedOnSaving) {
    // A row with document kind 5 is seeded directly.
    db().Execute("INSERT INTO TMPF945ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc, "
                 "des_nom_razon, mto_alquiler, cnumero) VALUES (6, ?, '2007', '0941', 5, 'X1', 'ARR', '10', '000000')",
                 jet::dbFailOnError, {RucDeclarante()});
    // Modificar finds the row by kind and number even though kind 5 has no list item.
    Abre(details::Alquileres(), AccionRegistro::Modificar, {{"sTipoDoc", "5"}, {"sNumDoc", "X1"}});
    // Kind 5 is not in the list, so nothing is chosen; the other values still load.
    EXPECT_EQ(c->ListIndex("CmbTipDoc245"), -1);
    EXPECT_EQ(c->Texto("txtNumDoc"), "X1");
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARR");
    // Loaded under bCargando: nothing marked the form.
    EXPECT_FALSE(m->Modificado());
    m->CmdGrabar_Click();
    // The save is refused because no kind is chosen, and the form stays open.
    EXPECT_EQ(cajas->Last().prompt, "Tipo de Documento Inválido");
    EXPECT_EQ(c->foco, "");   // the kind list is locked: the focus stays
    EXPECT_FALSE(c->descargado);
}

}  // namespace
}  // namespace pruebas
