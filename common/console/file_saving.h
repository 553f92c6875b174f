#pragma once
// Saving a text file without ever leaving it half written: the text goes to a
// hidden temporary beside the file (".NAME.PID.tmp"), which is flushed to disk
// and then renamed over it, keeping an existing file's permissions. A save
// that fails leaves the old file as it was and removes its temporary; one
// that a killed run left behind is removed by the next save of that name.
// A name that is a symbolic link keeps its link: the file it points to is
// replaced. A name that is not a regular file (a device such as /dev/null, a
// FIFO) is written directly. Where no temporary can be made beside an existing
// file (a folder the user may not write), the save is refused and the file
// left as it was: written in place, a failed write or a kill would leave a
// partial file. A name at the length limit takes a short temporary (".~PID.tmp").

#include "common/console/file_reading.h"
#include "common/console/textfile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// "[*] Erro ao gravar NAME: REASON".
void reportSaveFailure(const std::string& name, const std::string& reason);

/// One save in progress: writer() takes the text, commit() puts it in place.
/// Destroyed without a successful commit, it removes its temporary.
class FileSave {
public:
    /// Starts the save. With mustStillBe, the name must still lead to the file
    /// of that identity when the save is committed (batch mode replaces exactly
    /// the file it read): a name that now leads elsewhere, or is a link that
    /// was not one then, leaves everything alone.
    explicit FileSave(const std::string& path, std::optional<FileIdentity> mustStillBe = std::nullopt);
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    TextFileWriter& writer() { return *writer_; }
    /// Whether the save has already failed (its temporary could not be made, a write failed).
    bool failed() const { return !failure_.empty() || writer_->error() != 0; }
    /// Empty on success; otherwise the reason shown after "Erro ao gravar NAME: ".
    std::string commit();

private:
    std::string failureReason() const;
    void removeTemporary();
    std::string path_;
    std::string target_;     ///< the file replaced (a link's target)
    std::string temporary_;  ///< empty when writing directly
    std::optional<FileIdentity> mustStillBe_;
    std::unique_ptr<TextFileWriter> writer_;
    std::string failure_;
    bool committed_ = false;
};

/// Saves the text write() produces (mustStillBe as for FileSave); a failure is
/// reported and false returned.
bool saveTextFile(const std::string& path, const std::function<void(TextFileWriter&)>& write,
                  std::optional<FileIdentity> mustStillBe = std::nullopt);
