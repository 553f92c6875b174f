#include "tabelor/shell/batch.h"

#include "common/console/console.h"
#include "common/console/textfile.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/shell/json_table.h"
#include "tabelor/shell/specfile.h"
#include "tabelor/shell/table_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabelor {

namespace {

constexpr int usageErrorStatus = 64;  // EX_USAGE

/// The file a rename must replace: the target of a symbolic link, so that the
/// link itself stays.
std::filesystem::path replacedFile(const std::string& path) {
    std::error_code error;
    std::filesystem::path file(path);
    if (std::filesystem::is_symlink(file, error)) {
        std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
        if (!error) return target;
    }
    return file;
}

/// A new empty file beside target, with target's permissions; its name.
std::string createTemporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) terminateWithFileError(errno);
    struct stat info {};
    mode_t mode = ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0 || ::close(fd) != 0) {
        int error = errno;
        ::unlink(pattern.c_str());
        terminateWithFileError(error);
    }
    return pattern;
}

/// The rename is on disk only once the folder is: flush the folder too.
void flushFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // the data is safe; only the rename's durability is left to the system
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void replaceWithTableFile(const std::string& path, const FilterTable& table, const Parameters& params,
                          bool tableComputed) {
    const std::filesystem::path target = replacedFile(path);
    const std::string temporary = createTemporaryBeside(target);
    {
        TextFileWriter file(temporary);
        writeTableContents(file, table, params, tableComputed);
        file.flushToDisk();
        file.close();
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        terminateWithFileError(error);
    }
    flushFolder(target);
}

void refuseJsonWithoutFiles() {
    highlightOut << "[*] A opçäo --json pede arquivos de especificaçöes";
    highlightOut.endLine();
    terminateProgram(usageErrorStatus);
}

void runBatch(const std::vector<std::string>& files, TabelorState& state, bool writeJson) {
    highlightOut.lineFeed();
    highlightOut << "[Modo \"batch\"]";
    highlightOut.lineFeed();
    highlightOut.endLine();
    for (const std::string& file : files) {
        state.fileName = file;
        // A missing file, or one the reader refuses, is never overwritten: batch
        // mode ends there and the command loop takes over.
        if (readSpecificationFile(file, state.table, state.tableComputed) != SpecReadResult::ok) return;
        computeTable(state.table, state.params, state.tableComputed, Attendance::unattended);
        replaceWithTableFile(file, state.table, state.params, state.tableComputed);
        if (writeJson) writeJsonTable(state, file);
    }
    terminateProgram(0);
}

}  // namespace tabelor
