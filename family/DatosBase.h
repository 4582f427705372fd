#pragma once
// The rows and files the family's base installation brings: the code catalogues that the
// programs read and taxdbup does not write, the message texts, the users, the demo taxpayers,
// the help file and the list of submission tables. Data only; Instalacion.h writes it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace family {

// A row of the code catalogue PARAM.
struct Parametro {
    std::string numero;      // catalogue number, "030"
    std::string argumento;   // code within the catalogue
    std::string funcion;     // fixed-width record
    std::string correl;      // three-digit sequence text, or empty
};

// A message text of the table ERROR.
struct Mensaje {
    std::string_view codigo;   // four digits, "0039"
    std::string_view texto;
};

// A user of the table CLAVES: Tipo "0" sees every taxpayer.
struct Usuario {
    std::string_view usuario;
    std::string_view tipo;
};

// A taxpayer of the register CONT.
struct Contribuyente {
    int tipDoc;                 // kind of document, 6 the taxpayer number
    std::string_view docId;
    std::string_view usuario;   // the user who registered the taxpayer
    std::string_view nombre;
};

// A box row of a stored declaration of the demo (DET): the box number and its stored text.
struct CasillaDemo {
    std::string_view casilla;   // three digits, "146"
    std::string_view valor;     // i_valor
};

// The partner row of a stored declaration of the demo (F945SOCIOS); an empty date or country
// is stored as Null.
struct SocioDemo {
    std::string_view tipoSocio;    // partner kind of catalogue "841", "01"
    int tipoDoc;                   // kind of document, 1 the identity card, 6 the taxpayer number
    std::string_view nroDoc;
    std::string_view nombre;
    std::string_view nacimiento;   // "dd/mm/yyyy" or empty
    std::string_view pais;         // country code or empty
    std::string_view porcentaje;   // share of the capital
    std::string_view desde;        // "dd/mm/yyyy": date the partner joined
};

// A stored declaration of the demo, as the declaration form stores it when its questions are
// answered and it is saved consistent: its header row (CAB) with the payment and the
// rectification, every box row the save writes (the typed boxes, the boxes the calculations
// fill and the answers and system boxes), and its partner row. The submission summary prints
// boxes 146, 180, 165 and 181.
struct DeclaracionDemo {
    std::string_view docId;       // a demo taxpayer (document type 6)
    std::string_view periodo;     // "2007"
    std::string_view fecha;       // CAB.fec_pro, "dd/mm/yyyy"
    std::string_view efectivo;    // CAB.Efectivo (" " when paid by cheque)
    std::string_view cheque;      // CAB.Cheque (" " when paid in cash)
    std::string_view banco;       // CAB.bcolibrad
    std::string_view nroCheque;   // CAB.nrocheque
    std::string_view rectifica;   // CAB.Rectifica
    std::span<const CasillaDemo> casillas;
    SocioDemo socio;
};

// The user the demo installation signs on as (KZ000.INI SysUser).
inline constexpr std::string_view kUsuarioDemo = "DEMO";

// The catalogue rows of the base database, in catalogue order: departments "030", provinces
// "031", districts "001", banks "004", document kinds "044", box definitions "140", UIT
// values "404", the retention rate "916", countries "976" and the minimum wage "982".
const std::vector<Parametro>& ParametrosBase();

std::span<const Mensaje> MensajesBase();
std::span<const Usuario> UsuariosBase();
std::span<const Contribuyente> ContribuyentesDemo();
// Two stored declarations, consistent: one paid in cash, one rectifying and paid by cheque.
std::span<const DeclaracionDemo> DeclaracionesDemo();

// The plain-text stand-in of the help file "taxdesk.hlp": topics begun by "[topic N]".
std::string_view TextoAyuda();

// The list of submission tables "env941.txt": lines of 13 fields, each ended by "|", CR LF.
std::string ListaEnvio();

// A trial balance as the accounting writes it for the first demo taxpayer, for the trial-balance
// import to read: the folder it lies in under the system folder, its name, and its lines (seven
// fields each ended by "|", CR LF), balance and result accounts and one line the import rejects.
inline constexpr std::string_view kCarpetaImportacion = "Importar";
std::string_view NombreBalanceDemo();
std::string_view BalanceDemo();

}  // namespace family
