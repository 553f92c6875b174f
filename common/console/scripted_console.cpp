/*
 * Runs the console kit against an in-memory device, with a termination hook that throws, for as
 * long as a ScriptedConsole lives. Key bytes come out of a string; written bytes wait in the
 * terminal layer's buffer until a flush moves them to the device, so reading or clearing the
 * output flushes first. Nested consoles must be destroyed in reverse order, since each puts back
 * the device and hook it found.
 */
#include "common/console/scripted_console.h"

#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/screen.h"
#include "common/console/screen_writer.h"
#include "common/console/terminal.h"
#include "common/console/termination.h"
#include "common/console/termination_table.h"

class ScriptedConsole::Device final : public terminal::Device {
public:
    Device(std::string keys, ScriptedConsoleOptions options) : keys_(std::move(keys)), options_(options) {}

    void write(std::string_view bytes) override { output_.append(bytes); }
    int readByte(int timeoutMs) override {
        // Checked before a byte is taken: with resizeAt_ 3, the new width appears when the fourth
        // byte is asked for.
        if (position_ == resizeAt_) options_.columns = resizedColumns_;
        // The cast keeps bytes from 0x80 up positive; a signed 0xFF would read as -1, which is
        // noByteYet.
        if (position_ < keys_.size()) return static_cast<unsigned char>(keys_[position_++]);
        // A terminal that stays silent only times out; a blocking read sees the end.
        return options_.terminalInput && timeoutMs >= 0 ? terminal::noByteYet : terminal::inputEnded;
    }
    bool byteWaiting() override { return position_ < keys_.size(); }
    bool inputIsTerminal() const override { return options_.terminalInput; }
    bool outputIsTerminal() const override { return options_.terminalOutput; }
    int columns() const override { return options_.columns; }
    int rows() const override { return options_.rows; }

    std::string keys_;
    size_t position_ = 0;
    std::string output_;
    ScriptedConsoleOptions options_;
    size_t resizeAt_ = std::string::npos;
    int resizedColumns_ = 80;
};

namespace {

// endProgram flushes its message before calling the hook, so output() still holds it after the
// throw.
[[noreturn]] void throwTermination(int code) { throw ConsoleTerminated{code}; }

void resetKit() {
    keys::reset();
    screen::reset();
    terminal::noteAlternateScreen(false);
}

}  // namespace

ScriptedConsole::ScriptedConsole(std::string keys, ScriptedConsoleOptions options)
    : device_(new Device(std::move(keys), options)) {
    previousDevice_ = terminal::installDevice(device_);
    previousHook_ = reinterpret_cast<void*>(termination::setHook(throwTermination));
    resetKit();
}

ScriptedConsole::~ScriptedConsole() {
    // installDevice flushes into the outgoing device, so unread output is dropped first.
    terminal::discardPending();
    terminal::installDevice(static_cast<terminal::Device*>(previousDevice_));
    termination::setHook(reinterpret_cast<termination::Hook>(previousHook_));
    resetKit();
    delete device_;
}

std::string ScriptedConsole::output() {
    terminal::flush();
    return device_->output_;
}

void ScriptedConsole::clearOutput() {
    terminal::flush();
    device_->output_.clear();
}

void ScriptedConsole::addKeys(const std::string& keys) { device_->keys_ += keys; }

void ScriptedConsole::resizeAfter(size_t bytesRead, int columns) {
    device_->resizeAt_ = bytesRead;
    device_->resizedColumns_ = columns;
}

size_t ScriptedConsole::keysLeft() const { return device_->keys_.size() - device_->position_; }
