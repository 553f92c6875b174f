/*
 * Sorts the argument words, in one pass from left to right, into operands and options, and stops
 * at the first bad word with the error set; what was gathered before it stays in the result.
 * Option names are resolved against the program's table and the standard one, then stored in full,
 * so the lookups must be given full names, not prefixes.
 */
#include "common/shell/command_line.h"

#include <algorithm>

namespace shell {

namespace {

constexpr CommandLineOption standardTable[] = {
    {"help", "", "mostra esta ajuda e termina"},
    {"version", "", "mostra a versão e termina"},
};

/// The options a word names: the one it spells out, else every one it begins.
std::vector<const CommandLineOption*> candidates(std::span<const CommandLineOption> own, std::string_view word) {
    // An exact match returns at once and drops prefixes already collected, so a name that begins a
    // longer one stays usable. The pointers lead into the tables, which must outlive them.
    std::vector<const CommandLineOption*> found;
    for (std::span<const CommandLineOption> table : {own, standardOptions()})
        for (const CommandLineOption& option : table) {
            if (option.name == word) return {&option};
            if (option.name.starts_with(word)) found.push_back(&option);
        }
    return found;
}

std::string ambiguity(std::string_view word, const std::vector<const CommandLineOption*>& found) {
    std::string text = "opção ambígua: --" + std::string(word) + " (";
    for (std::size_t i = 0; i < found.size(); ++i) text += (i ? ", --" : "--") + std::string(found[i]->name);
    return text + ")";
}

}  // namespace

std::span<const CommandLineOption> standardOptions() { return standardTable; }

bool ParsedCommandLine::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(), [&](const GivenOption& o) { return o.name == name; });
}

std::string ParsedCommandLine::value(std::string_view name) const {
    // Searched from the end, so a repeated option overrides its earlier uses.
    for (auto o = options.rbegin(); o != options.rend(); ++o)
        if (o->name == name) return o->value;
    return {};
}

std::vector<std::string> ParsedCommandLine::values(std::string_view name) const {
    for (auto o = options.rbegin(); o != options.rend(); ++o)
        if (o->name == name) return o->values;
    return {};
}

ParsedCommandLine parseCommandLine(std::span<const CommandLineOption> options, std::span<const std::string> args) {
    ParsedCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // An empty word also lands here, as an operand.
        if (optionsEnded || word == "-" || !word.starts_with('-')) {
            line.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (!word.starts_with("--")) {
            line.error = "opção desconhecida: " + word;
            return line;
        }
        const std::string_view body = std::string_view(word).substr(2);
        const std::size_t equals = body.find('=');
        // Without "=", equals is npos and substr takes the whole body.
        const std::string_view spelled = body.substr(0, equals);
        // An empty name, as in "--=x", would be a prefix of every option; it is treated as unknown
        // instead of ambiguous.
        const std::vector<const CommandLineOption*> found =
            spelled.empty() ? std::vector<const CommandLineOption*>{} : candidates(options, spelled);
        if (found.empty()) {
            line.error = "opção desconhecida: --" + std::string(spelled);
            return line;
        }
        if (found.size() > 1) {
            line.error = ambiguity(spelled, found);
            return line;
        }
        const CommandLineOption& option = *found.front();
        GivenOption given{std::string(option.name), {}, {}};
        if (option.valueName.empty()) {
            if (equals != std::string_view::npos) {
                line.error = "a opção --" + given.name + " não aceita valor";
                return line;
            }
        } else {
            // "--name=" counts as giving one value, the empty string.
            if (equals != std::string_view::npos) given.values.emplace_back(body.substr(equals + 1));
            // Words are taken unexamined, even those starting with "-". With a valueCount of 2,
            // "--name=1 2" gets "1" from the "=" and "2" here.
            while (static_cast<int>(given.values.size()) < option.valueCount && i + 1 < args.size())
                given.values.push_back(args[++i]);
            if (static_cast<int>(given.values.size()) < option.valueCount) {
                line.error = "a opção --" + given.name +
                             (option.valueCount == 1 ? " exige um valor (" : " exige " + std::to_string(option.valueCount) + " valores (") +
                             std::string(option.valueName) + ")";
                return line;
            }
            // Relies on a valueCount of at least 1, which guarantees a first element.
            given.value = given.values.front();
        }
        line.options.push_back(std::move(given));
    }
    return line;
}

}  // namespace shell
