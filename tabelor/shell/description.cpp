/*
 * Fills in the description from which tabelor's command line is explained and its options are
 * declared. programDescription() sets plain fields of one structure: name and version, usage
 * forms, summary, option table, the check of the whole line, environment, exit statuses and
 * closing text. The help text and the option entries sit side by side, so a change to an option
 * usually touches the summary or the usage lines too. The texts are in Portuguese, as the user
 * reads them.
 */
#include "tabelor/shell/description.h"

#include "tabelor/shell/bench_options.h"
#include "tabelor/shell/configuration.h"
#include "tabelor/shell/startup.h"

namespace tabelor {

shell::ProgramDescription programDescription() {
    shell::ProgramDescription d;
    d.name = "tabelor";
    d.versionLine = bannerVersionLine();
    // One usage line for each way of running: the key menu without files, batch mode with files,
    // and the minimum order query, which takes three values and no file.
    d.usage = {"[OPÇÃO]...", "[OPÇÃO]... [--] ARQUIVO...", "--order AMAX AMIN WS [--json]"};
    // Adjacent literals join into one string, so the line breaks are only the \n written here; the
    // last line has none.
    d.summary =
        "Gera tabelas de filtros passa-baixas normalizados, simétricos e antimétricos,\n"
        "com qualquer aproximação entre as de Butterworth e de Cauer: otimiza a função\n"
        "característica, calcula F(s), P(s), E(s), os polos e os zeros, realiza cada\n"
        "filtro em escada LC duplamente terminada e em treliças LC, lista, salva,\n"
        "traça gráficos e desnormaliza.\n"
        "\n"
        "Sem ARQUIVO, mostra o seu menu de comandos de uma tecla. Com ARQUIVO, roda\n"
        "sem perguntas (modo \"batch\"): lê cada arquivo de especificações, calcula a\n"
        "tabela e substitui o arquivo pela tabela completa. Com uma resposta\n"
        "(--lowpass, --highpass, --bandpass, --bandstop), escreve ao lado da tabela\n"
        "a \"netlist\" SPICE de cada escada desnormalizada (ARQUIVO-N.cir, N o filtro).\n"
        "\n"
        "Com --order, diz a ordem mínima de cada aproximação para Amax, Amin e a\n"
        "borda da banda de rejeição ws (a borda passante em 1) e a atenuação que ela\n"
        "atinge em ws.";
    d.takesFiles = true;
    // Each entry gives the option's name without dashes, the placeholder for its values, empty
    // when it takes none, and its help text. Where an option takes more than one value the last
    // number is their count, which must agree with the placeholder: 2 for "F0 BW", 3 for "AMAX
    // AMIN WS".
    d.options = {
        {"json", "", "com ARQUIVO: também cada tabela em JSON (ARQUIVO.json);\n"
                     "com --order, a resposta em JSON"},
        {"lowpass", "F", "com ARQUIVO: cada escada em passa-baixas, w = 1 em F\n"
                         "hertz (F como 1000, 1k, 10.7M ou 2G)", true},
        {"highpass", "F", "com ARQUIVO: em passa-altas, de corte F hertz", true},
        {"bandpass", "F0 BW", "com ARQUIVO: em passa-faixa de centro F0 (média\n"
                              "geométrica) e largura BW entre as bordas de Amax, hertz", true, 2},
        {"bandstop", "F0 BW", "com ARQUIVO: em rejeita-faixa de centro F0 e largura BW", true, 2},
        {"impedance", "R", "a impedância das terminações, em ohms (padrão 50)", true},
        {"series-first", "", "a forma T: primeiro elemento em série (dual da pi)", true},
        {"eseries", "SÉRIE", "E12, E24, E48 ou E96: L e C arredondados na \"netlist\"\n"
                             "(os exatos em comentário)", true},
        {"order", "AMAX AMIN WS", "a ordem mínima de cada aproximação para ws, e termina", false, 3},
    };
    // The function is stored here, not called: it judges the options together, which the table of
    // single entries cannot express.
    d.checkLine = benchOptionsProblem;
    d.environment = shell::environmentSettings(true);
    d.exitStatuses = shell::exitStatuses({.driverMessage = true, .batchMode = true});
    // The file name is made a std::string first, so that + can join it to the literal, and the
    // help names the same file as the constant.
    d.closing = std::string(configurationFileName) +
                ", na pasta corrente, guarda os parâmetros do programa.\n"
                "Manual completo: man tabelor";
    return d;
}

}  // namespace tabelor
