// Start-up of the kit and every way the program ends: the termination codes
// and their Portuguese messages, arithmetic failures through floating-point
// traps, exhausted memory, the interrupt key.

#include "common/console/file_reading.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/screen_writer.h"
#include "common/console/terminal.h"
#include "common/console/termination.h"
#include "common/console/termination_table.h"

#include <cfenv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int codeDriverNotFound = 1;
constexpr int codeDivisionByZero = 200;
constexpr int codeInternalError = 201;
constexpr int codeStackOverflow = 202;
constexpr int codeHeapOverflow = 203;
constexpr int codeOverflow = 205;
constexpr int codeInvalidOperation = 207;
constexpr int codeInterrupted = 255;

constexpr int trappedExceptions = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

std::string driverNotFoundMessage;
termination::Hook hook = nullptr;
bool terminating = false;

// Any other code is a system error number (a failed file operation): its words.
std::string systemErrorMessage(int code) { return "Erro do sistema: " + fileErrorReason(code); }

// The common end: text mode, the message in high intensity, two line ends, exit.
[[noreturn]] void endProgram(int code, const std::string& message, const std::string& preface,
                             bool showMessage = true) {
    if (terminating && hook == nullptr) {
        // A failure while ending (a picture hook, a write): end at once.
        terminal::restore();
        _exit(code & 0xFF);
    }
    terminating = true;
    // Nothing in the message path may trap again.
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    // A computation tried with its messages held back may be what ends the program.
    screen::stopHoldingOutput();
    if (code != 0 && showMessage) {
        // In a transcript nothing is cleared: the message starts on a line of its own.
        if (!terminal::controlEnabled() && whereX() > 1) plainOut.endLine();
        textMode80();
        if (!preface.empty()) {
            highlightOut << preface;
            plainOut.endLine();
        }
        highVideo();
        plainOut << message;
        plainOut.endLine();
        plainOut.endLine();
    }
    terminal::flush();
    if (hook != nullptr) {
        terminating = false;
        hook(code);
    }
    terminal::restore();
    std::exit(code & 0xFF);
}

// Synchronous: the faulting instruction is in the program's own arithmetic,
// so the ordinary end (text mode, message) is safe to run from here.
void onArithmeticFault(int, siginfo_t* info, void*) {
#if defined(__x86_64__) || defined(__i386__)
    // Pending x87 exceptions would trap again at the next FPU instruction.
    asm volatile("fnclex");
#endif
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    int code = codeInvalidOperation;
    switch (info->si_code) {
    case FPE_INTDIV:
    case FPE_FLTDIV: code = codeDivisionByZero; break;
    case FPE_INTOVF:
    case FPE_FLTOVF: code = codeOverflow; break;
    default: code = codeInvalidOperation; break;
    }
    terminateProgram(code);
}

void writeFromSignal(const char* bytes, size_t size) {
    [[maybe_unused]] const ssize_t written = ::write(1, bytes, size);
}

// The end from an asynchronous signal: async-signal-safe calls only (raw
// writes, tcsetattr). On a terminal: close any image string the graphics layer
// was sending, leave the alternate screen, clear, high intensity, the message.
[[noreturn]] void endFromSignal(int code, const char* message) {
    if (terminal::controlEnabled()) {
        static constexpr char textMode[] = "\x1b\\\x1b[?1049l\x1b[2J\x1b[H\x1b[97m";
        writeFromSignal(textMode, sizeof textMode - 1);
        writeFromSignal(message, std::strlen(message));
        writeFromSignal("\r\n\r\n", 4);
    } else {
        if (!terminal::sendBusy()) {
            const std::string_view pending = terminal::pendingOutput();
            writeFromSignal(pending.data(), pending.size());
            const std::string_view progress = terminal::pendingReplaceable();
            writeFromSignal(progress.data(), progress.size());
        }
        if (whereX() > 1) writeFromSignal("\n", 1);
        writeFromSignal(message, std::strlen(message));
        writeFromSignal("\n\n", 2);
    }
    terminal::restoreForSignal();
    _exit(code);
}

// Asynchronous: when the program waits for a key the reader ends it (the full
// end, a picture on screen left too); otherwise it ends from here.
void onInterrupt(int) {
    terminal::requestInterrupt();
    if (terminal::waitingForInput()) return;
    endFromSignal(codeInterrupted, "Interrompido");
}

// Stack overflow is told from other faults by the address: within the stack's
// reach below its top. Other faults keep their usual end (core dump), after
// the terminal is restored.
std::uintptr_t stackTop = 0;
std::uintptr_t stackReach = 0;

[[maybe_unused]] void onMemoryFault(int signal, siginfo_t* info, void*) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (signal == SIGSEGV && stackTop != 0 && address < stackTop && stackTop - address <= stackReach)
        endFromSignal(codeStackOverflow, "\"Stack overflow\"");
    terminal::restoreForSignal();
    std::signal(signal, SIG_DFL);
    raise(signal);
}

[[maybe_unused]] void onAbort(int) {
    terminal::restoreForSignal();
    std::signal(SIGABRT, SIG_DFL);
    raise(SIGABRT);
}

void installMemoryFaultHandlers() {
#if !defined(__SANITIZE_ADDRESS__)
    // The handler needs a stack of its own: the program's is the one that ran out.
    static std::vector<char> alternateStack(std::max<size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    if (sigaltstack(&stack, nullptr) != 0) return;
    int local = 0;
    stackTop = reinterpret_cast<std::uintptr_t>(&local) + 64 * 1024;  // main's frame and above
    rlimit limit{};
    const std::uintptr_t guard = 1024 * 1024;
    stackReach = getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                     ? static_cast<std::uintptr_t>(limit.rlim_cur) + guard
                     : 64 * guard;
    for (int signal : {SIGSEGV, SIGBUS}) {
        struct sigaction action {};
        action.sa_sigaction = onMemoryFault;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(signal, &action, nullptr);
    }
    struct sigaction abortAction {};
    abortAction.sa_handler = onAbort;
    sigemptyset(&abortAction.sa_mask);
    sigaction(SIGABRT, &abortAction, nullptr);
#endif
}

void onMemoryExhausted() { terminateProgram(codeHeapOverflow); }

void installSignal(int signal, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    sigaction(signal, &action, nullptr);
}

}  // namespace

namespace termination {

std::string messageFor(int code) {
    switch (code) {
    case codeDriverNotFound:
        if (!driverNotFoundMessage.empty()) return driverNotFoundMessage;
        return "Gráfico impossível sem terminal nem pasta de PNG";
    case codeInternalError: return "Erro interno: limite violado";
    case 106: return "Formato numérico impróprio";
    case codeDivisionByZero: return "Divisäo por zero";
    case codeStackOverflow: return "\"Stack overflow\"";
    case codeHeapOverflow: return "\"Heap overflow\"";
    case codeOverflow: return "\"Overflow\"";
    case codeInvalidOperation: return "Operaçäo numérica inválida";
    case codeInterrupted: return "Interrompido";
    default: break;
    }
    return systemErrorMessage(code);
}

void setTexts(const TerminationTexts& texts) { driverNotFoundMessage = texts.driverNotFound; }

Hook setHook(Hook replacement) {
    Hook previous = hook;
    hook = replacement;
    return previous;
}

}  // namespace termination

void consoleInit(const TerminationTexts& texts) {
    termination::setTexts(texts);
    terminal::enterRawMode();
    std::set_new_handler(onMemoryExhausted);
    // A file that reaches the size limit is a failed write (EFBIG) that the save
    // reports, not the end of the program and of the work in it.
    std::signal(SIGXFSZ, SIG_IGN);
    installSignal(SIGFPE, onArithmeticFault);
    installMemoryFaultHandlers();
    struct sigaction interrupt {};
    interrupt.sa_handler = onInterrupt;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, nullptr);
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(trappedExceptions);
}

void terminateProgram(int code) { endProgram(code, termination::messageFor(code), ""); }

void terminateWithStatus(int status) { endProgram(status, "", "", false); }

void internalError(std::string_view message) {
    endProgram(codeInternalError, termination::messageFor(codeInternalError),
               "[*] Erro interno: " + std::string(message));
}
