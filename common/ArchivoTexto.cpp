#include "common/ArchivoTexto.h"

#include <fcntl.h>
#include <unistd.h>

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
}  // namespace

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
    primera_ = otro.primera_;
    utf8_ = otro.utf8_;
    lineas_ = otro.lineas_;
    estado_ = otro.estado_;
    cruda_ = std::move(otro.cruda_);
    return *this;
}

Lectura ArchivoLineas::Abre(const std::filesystem::path& ruta) {
    *this = ArchivoLineas();
    fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return estado_ = Lectura::NoSeAbre;
    estado_ = Lectura::Leido;
    bloque_.resize(kBloque);
    // A LF is never part of a character of several bytes: the file is valid UTF-8 exactly when
    // each of its lines is.
    while (leeCruda(cruda_)) {
        ++lineas_;
        if (utf8_ && !vb::IsUtf8(cruda_)) utf8_ = false;
    }
    if (estado_ != Lectura::Leido) {
        lineas_ = 0;
        return estado_;
    }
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
    primera_ = true;
}

bool ArchivoLineas::leeCruda(std::string& linea) {
    linea.clear();
    if (fd_ < 0 || estado_ != Lectura::Leido) return false;
    for (;;) {
        if (posicion_ == llenos_) {
            if (agotado_) return !linea.empty();
            const ssize_t leidos = ::read(fd_, bloque_.data(), bloque_.size());
            if (leidos < 0) {
                if (errno == EINTR) continue;
                estado_ = Lectura::FallaAlLeer;
                linea.clear();
                return false;
            }
            posicion_ = 0;
            llenos_ = static_cast<std::size_t>(leidos);
            // A last line without its end counts; nothing after the last line end adds a line.
            if (leidos == 0) {
                agotado_ = true;
                return !linea.empty();
            }
        }
        const char* inicio = bloque_.data() + posicion_;
        const auto* fin = static_cast<const char*>(std::memchr(inicio, '\n', llenos_ - posicion_));
        if (fin) {
            linea.append(inicio, static_cast<std::size_t>(fin - inicio));
            posicion_ += static_cast<std::size_t>(fin - inicio) + 1;
            return true;
        }
        linea.append(inicio, llenos_ - posicion_);
        posicion_ = llenos_;
    }
}

bool ArchivoLineas::Lee(std::string& linea) {
    if (!leeCruda(cruda_)) {
        linea.clear();
        return false;
    }
    std::string_view bytes = cruda_;
    if (primera_ && utf8_ && bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    primera_ = false;
    linea = utf8_ ? std::string(bytes) : vb::FromWindows1252(bytes);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return true;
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
