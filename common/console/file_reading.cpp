/*
 * Opens a text file, checks it through the open descriptor and reads it into memory, wording
 * failures in Portuguese for the user. readWholeFile tests type and size before it reads any
 * content; a refusal returns early, and the owned descriptor closes on the way out. On success the
 * descriptor moves into the result, along with the device and inode taken from that same open
 * file, so the identity belongs to the bytes that were read.
 */
#include "common/console/file_reading.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

FileReading refused(std::string reason) {
    FileReading reading;
    reading.outcome = FileReading::Outcome::refused;
    reading.reason = std::move(reason);
    return reading;
}

bool onlyBlanks(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Reads up to one byte past the limit, so that a file that grew after fstat is still caught.
bool readAll(int fd, std::string& content, int& error) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        // True here means only that reading stopped without an error: the content may exceed the
        // limit by up to one buffer, so the caller must check the size again.
        if (content.size() > maxReadableFileSize) return true;
    }
}

std::string tooLarge() { return "grande demais (limite de " + std::to_string(maxReadableFileSize >> 20) + " MB)"; }

}  // namespace

OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
    // Without this test, a self-assignment would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

OwnedDescriptor::~OwnedDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int OwnedDescriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::string fileErrorReason(int error) {
    switch (error) {
    // Worded for creating a file, where a missing folder is the usual cause; readWholeFile reports
    // ENOENT from open as a missing file and does not come here with it.
    case ENOENT: return "pasta inexistente";
    case ENOTDIR: return "parte do caminho näo é uma pasta";
    case EISDIR: return "é uma pasta";
    case EACCES:
    case EPERM: return "acesso negado";
    case ENOSPC:
    case EDQUOT: return "disco cheio";
    case EROFS: return "disco protegido contra gravaçäo";
    case EFBIG: return "limite de tamanho de arquivo excedido";
    case EIO: return "erro de entrada e saída no disco";
    case ENAMETOOLONG: return "nome longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENOMEM: return "memória insuficiente";
    case EBUSY:
    case ETXTBSY: return "arquivo em uso";
    case EEXIST: return "o arquivo já existe";
    case EXDEV: return "o arquivo está em outro disco";
    case EINVAL: return "nome ou operaçäo inválida neste sistema de arquivos";
    case EAGAIN: return "recurso temporariamente indisponível";
    case ENXIO:
    case ENODEV: return "dispositivo inexistente";
    case EINTR: return "operaçäo interrompida";
    case ESTALE: return "arquivo de rede indisponível";
    case EOPNOTSUPP: return "operaçäo näo suportada pelo sistema de arquivos";
    case EOVERFLOW: return "arquivo grande demais";
    default: break;
    }
    // Whatever else the system says, in its words: never a bare number.
    return std::string("falha do sistema (") + std::strerror(error) + ")";
}

std::string fileErrorReason(int error, const std::string& path) {
    if (error != ENOENT) return fileErrorReason(error);
    // The folder may be there and take no new file (/proc): only a folder
    // that is missing is one.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.txt" has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return "a pasta näo aceita arquivos novos";
    return fileErrorReason(error);
}

std::string shownFileName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return shown;
}

FileReading readWholeFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    OwnedDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return FileReading{};
        if (error == ENXIO) return refused("näo é um arquivo comum");  // a socket
        return refused(fileErrorReason(error));
    }
    struct stat info {};
    // Asking the descriptor rather than the path keeps these checks on the opened file, even if
    // the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return refused(fileErrorReason(errno));
    // Opening a folder read-only succeeds, so it has to be caught here.
    if (S_ISDIR(info.st_mode)) return refused("é uma pasta");
    if (!S_ISREG(info.st_mode)) return refused("näo é um arquivo comum");
    if (static_cast<std::size_t>(info.st_size) > maxReadableFileSize) return refused(tooLarge());
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    FileReading reading;
    int error = 0;
    if (!readAll(fd.get(), reading.content, error)) return refused(fileErrorReason(error));
    if (reading.content.size() > maxReadableFileSize) return refused(tooLarge());
    // Removed before the blank test, so a file holding nothing but the mark is refused as empty.
    if (reading.content.starts_with(byteOrderMark)) reading.content.erase(0, byteOrderMark.size());
    if (onlyBlanks(reading.content)) return refused("vazio");

    struct stat name {};
    reading.outcome = FileReading::Outcome::read;
    // lstat looks at the name itself, where fstat described the file behind it; if the name has
    // vanished by now, it counts as no link.
    reading.identity = {info.st_dev, info.st_ino, ::lstat(path.c_str(), &name) == 0 && S_ISLNK(name.st_mode)};
    reading.descriptor = std::move(fd);
    return reading;
}
