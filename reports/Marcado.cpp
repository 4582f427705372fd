/*
 * Writes and reads the report markup. The free functions build each record line, such as
 * "pPos|...", "pCuadro|..." or a tag line; data texts lose their separators and are converted to
 * Windows-1252. EscritorReporte appends these lines with CR LF to a file it creates only if none
 * exists, inside a folder whose permissions it sets. A writer must call Abre or AbreRuta before
 * any Escribe call, then end with Cierra, or with Descarta to remove a partial file; the
 * destructor only closes. Reading loads the whole file, splits it on line feeds, decodes non-ASCII
 * lines, and turns each line into an Item through Token, Campos and LeeNumero.
 */
#include "reports/Marcado.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"
#include "vb/vb.h"

namespace reports {

namespace fs = std::filesystem;

namespace {

std::string Numero(int n) { return std::to_string(n); }

// The data text as the file may hold it: no field separator, no line end.
std::string TextoSeguro(std::string_view texto) {
    std::string limpio(texto);
    // The swap is done on the UTF-8 bytes before conversion: "|", CR and LF are single bytes that
    // never occur inside a multibyte UTF-8 sequence, so no character is split.
    for (char& c : limpio)
        if (c == '|' || c == '\r' || c == '\n') c = ' ';
    return vb::ToWindows1252(limpio);
}

}  // namespace

bool NombreReporteValido(std::string_view nombre) {
    // Twelve characters are eight digits plus ".PRN", compared case-sensitively: "00000042.PRN"
    // passes, while "0000042.PRN" (eleven) and "00000042.prn" fail.
    if (nombre.size() != 12 || nombre.substr(8) != ".PRN") return false;
    // Only ASCII '0' to '9' pass, so the name can hold no path separator or "..".
    return std::all_of(nombre.begin(), nombre.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

fs::path RutaReporte(const std::string& carpeta, const std::string& nombre) {
    // The name is checked before joining, so a rejected name never yields a path outside
    // `carpeta`.
    if (!NombreReporteValido(nombre)) throw ErrorArchivo(52, "Nombre de reporte no válido: " + nombre);
    return fs::path(carpeta) / nombre;
}

void PreparaCarpetaReportes(const std::string& carpeta) {
    std::error_code ec;
    // The error_code form keeps a stat failure from throwing; that case simply falls through to
    // mkdir.
    if (!fs::is_directory(carpeta, ec)) {
        // EEXIST is accepted because another process may create the folder between the check and
        // mkdir; if the name is held by a non-folder, the O_DIRECTORY open below fails instead.
        if (::mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST)
            throw ErrorArchivo(75, "No se pudo crear la carpeta de reportes " + carpeta + ": " + std::strerror(errno));
    }
    struct stat st {};
    // The folder is opened once and then checked and changed through that descriptor, so fstat and
    // fchmod act on the same object even if the path is replaced meanwhile.
    const files::PrivateFd dir(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen() || ::fstat(dir.Get(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw ErrorArchivo(75, "No existe la carpeta de reportes " + carpeta);
    // The reports hold a company's whole tax data: the folder is its owner's alone, or its owner's
    // and the group's in an installation shared with a group.
    if (st.st_uid == ::geteuid()) {
        const mode_t modo = files::ModeFor(dir.Get(), carpeta, true);
        // The 07777 mask also compares the setuid, setgid and sticky bits. For example, a folder
        // at 0750 is changed when ModeFor gives 0700, and fchmod runs only when the modes differ.
        if ((st.st_mode & 07777) != modo) ::fchmod(dir.Get(), modo);
    }
}

// A total below 1 is written as 1: TagHojas(0) gives "<!nHojas!>1<!/nHojas!>", and TagHojas(3)
// gives "<!nHojas!>3<!/nHojas!>".
std::string TagHojas(int total) { return "<!nHojas!>" + Numero(total < 1 ? 1 : total) + "<!/nHojas!>"; }

std::string LineaPos(int x, int y, std::string_view texto, bool negrita, double tamano, int hoja) {
    // The bool becomes the text "True" or "False"; LeeLinea compares it without regard to case.
    return LineaPos(x, y, texto, std::string_view(negrita ? "True" : "False"), tamano, hoja);
}

std::string LineaPos(int x, int y, std::string_view texto, std::string_view negrita, double tamano, int hoja) {
    std::string l = "pPos|";
    // Each field, the last included, is followed by "|", so Campos finds it whole. For example,
    // (300, 700, "A|B", true, 10, 0) gives "pPos|300|700|A B|True|10|0|".
    l += Numero(x) + "|" + Numero(y) + "|" + TextoSeguro(texto) + "|" + TextoSeguro(negrita) + "|";
    l += vb::CStr(tamano) + "|" + Numero(hoja) + "|";
    return l;
}

std::string LineaCuadro(int x1, int y1, int x2, int y2, int hoja) {
    // Only integers go in, so no field is cleaned. For example, (150, 650, 11400, 1000, 2) gives
    // "pCuadro|150|650|11400|1000|2|".
    return "pCuadro|" + Numero(x1) + "|" + Numero(y1) + "|" + Numero(x2) + "|" + Numero(y2) + "|" + Numero(hoja) + "|";
}

// ---- writer ------------------------------------------------------------------------------------

ErrorArchivo ErrorGrabacion(const fs::path& ruta, int error) {
    // The same errno chooses both the error number and the cause text, and the message names
    // `ruta`.
    return ErrorArchivo(files::DescribeWriteError(error).number, files::WriteFailureText(ruta, error));
}

EscritorReporte::~EscritorReporte() {
    // The result of fclose is ignored here, so data lost at this close goes unreported; only
    // Cierra reports it.
    if (archivo_) std::fclose(archivo_);
}

void EscritorReporte::Abre(const std::string& carpeta, const std::string& nombre) {
    // The name is validated before the folder is prepared, so a bad name creates or changes no
    // folder.
    const fs::path ruta = RutaReporte(carpeta, nombre);
    PreparaCarpetaReportes(carpeta);
    AbreRuta(ruta);
}

void EscritorReporte::AbreRuta(const fs::path& ruta, const fs::path& nombre) {
    // A writer holds one file at a time, so a second open before Cierra or Descarta raises 55.
    if (archivo_) throw ErrorArchivo(55, "Archivo ya está abierto");
    const fs::path nombrada = nombre.empty() ? ruta : nombre;
    // O_EXCL fails on any existing entry, a symbolic link included, so no existing file is written
    // over. The 0600 mode passes through the umask, and the fchmod below then sets ModeFor's mode.
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // An existing file gives 58 and names `ruta` itself, not the name meant for messages.
        if (errno == EEXIST) throw ErrorArchivo(58, "El archivo ya existe: " + ruta.string());
        throw ErrorGrabacion(nombrada, errno);
    }
    // The owner's alone, or also the group's in an installation shared with a group.
    ::fchmod(fd, files::ModeFor(fd, ruta, false));
    struct stat st {};
    // The device and inode of the file just made let Descarta remove only that file; if fstat
    // fails, an empty FileId is kept.
    hecho_ = ::fstat(fd, &st) == 0 ? files::FileId{st.st_dev, st.st_ino} : files::FileId{};
    archivo_ = ::fdopen(fd, "wb");
    if (!archivo_) {
        ::close(fd);
        throw ErrorArchivo(75, "No se pudo abrir el archivo " + ruta.string());
    }
    static thread_local char buffer[1 << 16];
    // With full buffering, lines collect in 64 KiB and reach the file in large writes, so a failed
    // write may only show at a later fwrite or at Cierra.
    std::setvbuf(archivo_, buffer, _IOFBF, sizeof buffer);
    // The path and message name are set only once the file is open.
    ruta_ = ruta;
    nombre_ = nombrada;
}

void EscritorReporte::linea(const std::string& bytes) {
    if (!archivo_) throw ErrorArchivo(52, "El archivo del reporte no está abierto");
    // errno is cleared so that a short write which sets no errno reports 0 instead of an older
    // value.
    errno = 0;
    // Every record ends in CR LF; LeeArchivo splits on the LF and strips the CR.
    if (std::fwrite(bytes.data(), 1, bytes.size(), archivo_) != bytes.size() || std::fwrite("\r\n", 1, 2, archivo_) != 2)
        throw ErrorGrabacion(nombre_, errno);
}

void EscritorReporte::EscribePos(int x, int y, std::string_view texto, bool negrita, double tamano, int hoja) {
    linea(LineaPos(x, y, texto, negrita, tamano, hoja));
}

void EscritorReporte::EscribePos(int x, int y, std::string_view texto, std::string_view negrita, double tamano,
                                 int hoja) {
    linea(LineaPos(x, y, texto, negrita, tamano, hoja));
}

void EscritorReporte::EscribeCuadro(int x1, int y1, int x2, int y2, int hoja) {
    linea(LineaCuadro(x1, y1, x2, y2, hoja));
}

// This is the only raw record: a text "pNuevaHoja" sent through EscribePos becomes a pPos record
// and breaks no page.
void EscritorReporte::EscribeNuevaHoja() { linea(std::string(kNuevaHoja)); }

// Tag lines are cleaned too, so a "|" or line end inside a tag value becomes a blank.
void EscritorReporte::EscribeLineaRep(std::string_view texto) { linea(TextoSeguro(texto)); }

void EscritorReporte::Cierra() {
    if (!archivo_) return;
    std::FILE* f = archivo_;
    // archivo_ is cleared before anything can throw, so after a failure the writer counts as
    // closed and a second Cierra returns at once.
    archivo_ = nullptr;
    errno = 0;
    // fclose runs even when the flush fails, so the descriptor is always released; the flush's
    // errno takes precedence. For example, a flush failing with ENOSPC raises that cause, whatever
    // fclose then reports.
    const bool bien = std::fflush(f) == 0 && !std::ferror(f);
    int error = bien ? 0 : errno;
    const bool cerrado = std::fclose(f) == 0;
    // fclose's errno is used only when the flush succeeded.
    if (!cerrado && bien) error = errno;
    if (!bien || !cerrado) throw ErrorGrabacion(nombre_, error);
}

void EscritorReporte::Descarta() {
    if (archivo_) {
        std::fclose(archivo_);
        archivo_ = nullptr;
    }
    // ruta_ survives Cierra, so a Descarta after a failed Cierra still removes the incomplete
    // file, but only while it is still the file this writer made.
    if (!ruta_.empty()) files::RemoveIfSame(ruta_, hecho_);
}

// ---- reader ------------------------------------------------------------------------------------

namespace {

bool TerminaEn(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// The first token and where the rest of the line begins.
std::string_view Token(std::string_view linea, std::size_t& resto) {
    // The prefix grows one character at a time until the first end marker. "pPos|300|..." gives
    // "pPos" with the rest at 5; "<!font!>Courier New<!/font!>" gives "<!font!>" with the rest at
    // 8; "pNuevaHoja" gives the whole word with the rest at 10.
    for (std::size_t i = 1; i <= linea.size(); ++i) {
        const std::string_view t = linea.substr(0, i);
        if (t.back() == '|') {
            resto = i;
            return t.substr(0, i - 1);
        }
        // The "aHoja" end lets "pNuevaHoja" count even when text follows it directly.
        if (TerminaEn(t, "!>") || TerminaEn(t, "aHoja")) {
            resto = i;
            return t;
        }
    }
    // A line with no marker is all token and has no rest; an empty line gives an empty token.
    resto = linea.size();
    return linea;
}

// The fields after the record word: each ends before the next "|" (a missing one is empty).
std::vector<std::string_view> Campos(std::string_view resto, std::size_t cuantos) {
    std::vector<std::string_view> campos;
    std::size_t pos = 0;
    // Exactly `cuantos` fields are returned, and any beyond them are ignored. For example,
    // "300|700|" with 6 gives "300", "700" and then four empty fields, because pos moves past the
    // end once no "|" remains.
    while (campos.size() < cuantos) {
        if (pos > resto.size()) {
            campos.emplace_back();
            continue;
        }
        const std::size_t fin = resto.find('|', pos);
        if (fin == std::string_view::npos) {
            campos.push_back(resto.substr(pos));
            pos = resto.size() + 1;
        } else {
            campos.push_back(resto.substr(pos, fin - pos));
            pos = fin + 1;
        }
    }
    return campos;
}

std::string ValorTag(std::string_view resto, std::string_view cierre) {
    const std::size_t fin = resto.find(cierre);
    // Without the closing tag, the value is the rest of the line.
    return std::string(fin == std::string_view::npos ? resto : resto.substr(0, fin));
}

}  // namespace

std::string PrimerToken(std::string_view linea) {
    std::size_t resto = 0;
    return vb::Trim(Token(linea, resto));
}

int LeeNumero(std::string_view campo) {
    const double v = vb::RoundHalfEven(vb::Val(campo));
    // The negated test also sends a NaN to -32768. For example, "12.5" gives 12, "13.5" gives 14
    // and "40000" gives 32767.
    if (!(v >= -32768.0)) return -32768;
    if (v > 32767.0) return 32767;
    return static_cast<int>(v);
}

long long LeeColor(std::string_view valor) {
    std::string v(valor);
    // The last character is dropped whatever it is.
    if (!v.empty()) v.pop_back();   // the closing "&"
    if (v.size() < 2 || v[0] != '&' || (v[1] != 'H' && v[1] != 'h')) return -1;
    long long n = 0;
    std::size_t i = 2;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else break;
        // The bound is checked after each digit, so n stays at most 16 * 0xFFFFFFFF + 15 and
        // cannot overflow. For example, "&H00FFFFC0&" reads as 16777152.
        n = n * 16 + d;
        if (n > 0xFFFFFFFFLL) return -1;
    }
    // Reading stops at the first non-hex character; with no hex digit after "&H", the result is
    // -1.
    return i == 2 ? -1 : n;
}

Item LeeLinea(std::string_view linea) {
    Item item;
    std::size_t inicio = 0;
    const std::string token = vb::Trim(Token(linea, inicio));
    const std::string_view resto = linea.substr(inicio);
    // The token is trimmed but the rest is not: Fuente and Hojas values keep their blanks, while
    // Color and Orientacion are trimmed.
    if (token == "<!font!>") {
        item.clase = Clase::Fuente;
        item.valor = ValorTag(resto, "<!/font!>");
    } else if (token == "<!nHojas!>") {
        item.clase = Clase::Hojas;
        item.valor = ValorTag(resto, "<!/nHojas!>");
    } else if (token == "<!Color!>") {
        item.clase = Clase::Color;
        item.valor = vb::Trim(ValorTag(resto, "<!/Color!>"));
    } else if (token == "<!Orientacion!>") {
        item.clase = Clase::Orientacion;
        item.valor = vb::Trim(ValorTag(resto, "<!/Orientacion!>"));
    } else if (token == "pPos" || token == "pPosVerti") {
        item.clase = token == "pPos" ? Clase::Pos : Clase::PosVerti;
        // Campos always yields six fields, so short records read their missing numbers as 0 and
        // empty texts.
        const auto c = Campos(resto, 6);
        item.x = LeeNumero(c[0]);
        item.y = LeeNumero(c[1]);
        item.texto = std::string(c[2]);
        // Any value other than "true", in any case, reads as false, so both "false" and "False"
        // do.
        item.negrita = vb::EqualsNoCase(vb::Trim(c[3]), "True");
        // The size goes through LeeNumero, so a written 8.5 is read as 8.
        item.tamano = LeeNumero(c[4]);
        item.hoja = LeeNumero(c[5]);
    } else if (token == "pCuadro") {
        item.clase = Clase::Cuadro;
        const auto c = Campos(resto, 5);
        item.x = LeeNumero(c[0]);
        item.y = LeeNumero(c[1]);
        item.x2 = LeeNumero(c[2]);
        item.y2 = LeeNumero(c[3]);
        item.hoja = LeeNumero(c[4]);
    } else if (token == "pNuevaHoja") {
        item.clase = Clase::NuevaHoja;
    }
    // An unknown or empty line stays a Clase::Ninguna item with every field at its default.
    return item;
}

std::vector<Item> LeeArchivo(const fs::path& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) throw ErrorArchivo(53, "Archivo no encontrado: " + ruta.string());
    std::ostringstream todo;
    todo << in.rdbuf();
    const std::string bytes = todo.str();
    std::vector<Item> items;
    // One item per 40 bytes is only a capacity guess; it affects allocation, not the result.
    items.reserve(bytes.size() / 40 + 1);
    std::size_t pos = 0;
    // The loop stops once pos reaches the end, so a final line feed adds no empty item, but a
    // blank line in the middle yields a Ninguna item.
    while (pos < bytes.size()) {
        std::size_t fin = bytes.find('\n', pos);
        if (fin == std::string::npos) fin = bytes.size();
        std::string_view l(bytes.data() + pos, fin - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        // Pure ASCII lines are copied as they are, and only the others are decoded from
        // Windows-1252.
        bool ascii = std::all_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        items.push_back(LeeLinea(ascii ? std::string(l) : vb::FromWindows1252(l)));
        pos = fin + 1;
    }
    return items;
}

}  // namespace reports
