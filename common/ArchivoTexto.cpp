#include "common/ArchivoTexto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/PrivateFiles.h"
#include "vb/vb.h"

namespace common {

bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas) {
    std::string contenido;
    for (const auto& l : lineas) {
        contenido += vb::ToWindows1252(l);
        contenido += "\r\n";
    }
    return files::ReplacePrivateFile(archivo, contenido);
}

namespace {
constexpr std::size_t kBloque = 65536;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// True when every byte is ASCII, eight at a time: most lines of an import file are, and they are
// UTF-8 without a closer look.
bool Ascii(std::string_view s) {
    std::uint64_t o = 0;
    const char* p = s.data();
    std::size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        o |= w;
    }
    for (; n > 0; ++p, --n) o |= static_cast<unsigned char>(*p);
    return (o & 0x8080808080808080ULL) == 0;
}

std::uint64_t Palabra(const void* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint64_t Mezcla(std::uint64_t h, std::uint64_t w) { return (std::rotl(h, 5) ^ w) * 0x517CC1B727220A95ULL; }

std::string_view SinCr(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    return bytes;
}
}  // namespace

void ArchivoLineas::Huella::Suma(const char* p, std::size_t n) {
    bytes += n;
    if (enEspera > 0) {
        const std::size_t toma = std::min(n, sizeof espera - enEspera);
        std::memcpy(espera + enEspera, p, toma);
        enEspera += toma;
        p += toma;
        n -= toma;
        if (enEspera < sizeof espera) return;
        h = Mezcla(h, Palabra(espera));
        enEspera = 0;
    }
    for (; n >= 8; p += 8, n -= 8) h = Mezcla(h, Palabra(p));
    std::memcpy(espera, p, n);
    enEspera = n;
}

std::uint64_t ArchivoLineas::Huella::Valor() const {
    std::uint64_t v = h;
    if (enEspera > 0) {
        unsigned char resto[8] = {};
        std::memcpy(resto, espera, enEspera);
        v = Mezcla(v, Palabra(resto));
    }
    return Mezcla(v, bytes);
}

ArchivoLineas::ArchivoLineas() = default;

ArchivoLineas::~ArchivoLineas() {
    if (fd_ >= 0) ::close(fd_);
}

ArchivoLineas::ArchivoLineas(ArchivoLineas&& otro) noexcept { *this = std::move(otro); }

ArchivoLineas& ArchivoLineas::operator=(ArchivoLineas&& otro) noexcept {
    if (this == &otro) return *this;
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(otro.fd_, -1);
    bloque_ = std::move(otro.bloque_);
    posicion_ = otro.posicion_;
    llenos_ = otro.llenos_;
    agotado_ = otro.agotado_;
    primeraPasada_ = otro.primeraPasada_;
    lineasPasada_ = otro.lineasPasada_;
    utf8_ = otro.utf8_;
    lineas_ = otro.lineas_;
    estado_ = otro.estado_;
    cruda_ = std::move(otro.cruda_);
    huella_ = otro.huella_;
    selloInicial_ = otro.selloInicial_;
    huellaPrimera_ = otro.huellaPrimera_;
    bytesPrimera_ = otro.bytesPrimera_;
    return *this;
}

ArchivoLineas::Sello ArchivoLineas::sello() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return {};
    return {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
            static_cast<long long>(st.st_mtim.tv_nsec)};
}

Lectura ArchivoLineas::Abre(const std::filesystem::path& ruta, const Revision& revisa) {
    *this = ArchivoLineas();
    // Opened without waiting (a FIFO or a device put where the file was would hold the open, or
    // the first read, until something wrote to it), and read only when it is a regular file.
    fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) return estado_ = Lectura::NoSeAbre;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return estado_ = Lectura::FallaAlLeer;
    if (S_ISDIR(st.st_mode)) return estado_ = Lectura::FallaAlLeer;   // its read would fail
    if (!S_ISREG(st.st_mode)) return estado_ = Lectura::NoSeAbre;
    const int banderas = ::fcntl(fd_, F_GETFL);
    if (banderas < 0 || ::fcntl(fd_, F_SETFL, banderas & ~O_NONBLOCK) != 0) return estado_ = Lectura::FallaAlLeer;
    estado_ = Lectura::Leido;
    selloInicial_ = sello();
    bloque_.resize(kBloque);
    // A LF is never part of a character of several bytes: the file is valid UTF-8 exactly when
    // each of its lines is.
    while (leeCruda(cruda_)) {
        ++lineas_;
        if (utf8_ && !Ascii(cruda_) && !vb::IsUtf8(cruda_)) utf8_ = false;
        if (revisa && !revisa(SinCr(cruda_))) {
            estado_ = Lectura::Detenida;
            break;
        }
    }
    if (estado_ != Lectura::Leido) {
        if (estado_ != Lectura::Detenida) lineas_ = 0;
        return estado_;
    }
    primeraPasada_ = false;
    Rebobina();
    return estado_;
}

void ArchivoLineas::Rebobina() {
    if (fd_ < 0 || estado_ != Lectura::Leido) return;
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        estado_ = Lectura::FallaAlLeer;
        return;
    }
    posicion_ = llenos_ = 0;
    agotado_ = false;
    lineasPasada_ = 0;
    huella_ = Huella();
}

void ArchivoLineas::finDePasada() {
    const bool igual = primeraPasada_
        // the first pass read what the file held when it was opened, and the file held still
        ? static_cast<long long>(huella_.bytes) == selloInicial_.tamano && sello() == selloInicial_
        : huella_.bytes == bytesPrimera_ && huella_.Valor() == huellaPrimera_ && sello() == selloInicial_;
    if (primeraPasada_) {
        huellaPrimera_ = huella_.Valor();
        bytesPrimera_ = huella_.bytes;
    }
    if (!igual) estado_ = Lectura::Cambiado;
}

bool ArchivoLineas::leeCruda(std::string& linea) {
    linea.clear();
    if (fd_ < 0 || estado_ != Lectura::Leido) return false;
    for (;;) {
        if (posicion_ == llenos_) {
            if (agotado_) return false;
            const ssize_t leidos = ::read(fd_, bloque_.data(), bloque_.size());
            if (leidos < 0) {
                if (errno == EINTR) continue;
                estado_ = Lectura::FallaAlLeer;
                linea.clear();
                return false;
            }
            posicion_ = 0;
            llenos_ = static_cast<std::size_t>(leidos);
            huella_.Suma(bloque_.data(), llenos_);
            if (leidos == 0) {
                agotado_ = true;
                finDePasada();
                // A last line without its end counts; nothing after the last line end adds a line,
                // and neither does a byte-order mark alone.
                const bool hayLinea = !linea.empty() && !(lineasPasada_ == 0 && linea == kBom);
                if (estado_ != Lectura::Leido || !hayLinea) {
                    linea.clear();
                    return false;
                }
                ++lineasPasada_;
                return true;
            }
        }
        const char* inicio = bloque_.data() + posicion_;
        const auto* fin = static_cast<const char*>(std::memchr(inicio, '\n', llenos_ - posicion_));
        const std::size_t trozo = fin ? static_cast<std::size_t>(fin - inicio) : llenos_ - posicion_;
        // The bound counts the line without its end: a CR may follow the bound's last byte, and
        // only when nothing but the LF (or the end of the file) comes after it.
        const bool larga = linea.size() + trozo > kLargoMaximoLinea + 1 ||
                           (linea.size() + trozo == kLargoMaximoLinea + 1 &&
                            (trozo > 0 ? inicio[trozo - 1] : linea.back()) != '\r');
        if (larga) {
            // Every line of the first pass was within the bound: a longer one now is a change.
            estado_ = primeraPasada_ ? Lectura::LineaLarga : Lectura::Cambiado;
            linea.clear();
            return false;
        }
        linea.append(inicio, trozo);
        posicion_ += trozo + (fin ? 1 : 0);
        if (fin) {
            ++lineasPasada_;
            return true;
        }
    }
}

bool ArchivoLineas::Lee(std::string& linea) {
    if (!leeCruda(cruda_)) {
        linea.clear();
        return false;
    }
    std::string_view bytes = cruda_;
    if (lineasPasada_ == 1 && utf8_ && bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    bytes = SinCr(bytes);
    if (utf8_) linea.assign(bytes);
    else linea = vb::FromWindows1252(bytes);
    return true;
}

Lectura ArchivoLineas::Termina() {
    while (leeCruda(cruda_)) {
    }
    return estado_;
}

std::vector<std::string> LineasDeTexto(std::string_view bytes) { return PartirLineas(vb::DecodeExternal(bytes)); }

std::vector<std::string> PartirLineas(std::string_view texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea(texto.substr(inicio, fin - inicio));
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(std::move(linea));
        inicio = fin + 1;
    }
    return lineas;
}

}  // namespace common
