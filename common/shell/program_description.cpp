/*
 * Supplies the texts that a program's help is built from. Two functions assemble the lists of
 * environment settings and exit statuses, leaving out entries that do not apply to the program,
 * and a third fills a whole description for the interactive approximation programs from them. The
 * lists are returned by value, so a caller can extend its own copy. Their order here is the order
 * in which the help shows them.
 */
#include "common/shell/program_description.h"

namespace shell {

std::vector<HelpEntry> environmentSettings(bool detectsDriver) {
    std::vector<HelpEntry> settings = {
        {"FILTER_GRAPHICS", "como os gráficos são mostrados: auto (padrão), sixels, kitty,\n"
                            "iterm, symbols ou png (nada no terminal, só arquivos PNG)"},
        {"FILTER_PNG_DIR", "pasta que recebe cada gráfico mostrado como PNG numerado\n"
                           "(0001.png, 0002.png, ...), criada se não existir; com png, a\n"
                           "pasta corrente"},
    };
    // Added between the graphics settings and the general ones, so the driver's variable stands
    // with its group when it is present.
    if (detectsDriver) settings.push_back({"FILTER_DRIVER", "cga ou vga: força o \"driver\" gráfico detectado"});
    settings.push_back({"TPBGI", "pasta dos arquivos de \"driver\" gráfico (lida, sem uso aqui)"});
    settings.push_back({"NO_COLOR", "definida e não vazia: nenhum código de cor é escrito"});
    settings.push_back({"TERM", "dumb: nenhuma sequência de controle, a saída como transcrito;\n"
                                "com COLORTERM e as variáveis do terminal, o tipo de imagem\n"
                                "dos gráficos (auto)"});
    return settings;
}

// Keeps the statuses in ascending order. The default set gives 0, 1, 64 and then 200 to 255;
// batchMode puts 65 and 74 in between.
std::vector<HelpEntry> exitStatuses(const ExitStatusSet& set) {
    std::vector<HelpEntry> statuses = {{"0", "fim normal"}};
    // Status 1 is listed in either case; the flag only selects which message is quoted for it.
    statuses.push_back({"1", set.driverMessage
                                 ? "gráfico pedido sem terminal nem pasta de PNG («\"Driver\"\n"
                                   "gráfico näo encontrado»)"
                                 : "gráfico pedido sem terminal nem pasta de PNG («Gráfico impossível\n"
                                   "sem terminal nem pasta de PNG»)"});
    statuses.push_back({"64", "linha de comando recusada (uma opção desconhecida, por exemplo)"});
    if (set.batchMode) {
        statuses.push_back({"65", "modo \"batch\": alguma tabela não foi calculada (um arquivo\n"
                                  "inexistente ou recusado, ou uma rede que falha a verificação,\n"
                                  "conta assim)"});
        statuses.push_back({"74", "modo \"batch\": todas calculadas, mas alguma não pôde ser gravada"});
    }
    statuses.insert(statuses.end(), {
                                        {"200", "divisão por zero"},
                                        {"201", "erro interno (índice fora dos limites)"},
                                        {"202", "\"Stack overflow\""},
                                        {"203", "\"Heap overflow\": memória esgotada"},
                                        {"205", "\"Overflow\" numa operação numérica"},
                                        {"207", "operação numérica inválida"},
                                        {"255", "interrompido (Ctrl-C, ou o fim da entrada)"},
                                    });
    return statuses;
}

ProgramDescription approximationProgram(std::string name, std::string_view versionLine, std::string summary) {
    ProgramDescription d;
    // The parameter is moved from here, so the closing line below has to read d.name.
    d.name = std::move(name);
    // Copied into the description's own string, so the view need not outlive the call.
    d.versionLine = versionLine;
    d.usage = {"[OPÇÃO]..."};
    // The empty line makes the sentence on interactive use a paragraph of its own.
    d.summary = std::move(summary) + "\n\nO programa é interativo: mostra o seu menu de comandos de uma tecla.";
    // takesFiles keeps its default of false and no options are added, so such a program accepts
    // just the standard options and refuses an operand.
    d.environment = environmentSettings(false);
    d.exitStatuses = exitStatuses({});
    d.closing = "Manual completo: man " + d.name;
    return d;
}

}  // namespace shell
