#include "tabelor/shell/description.h"

#include "tabelor/shell/configuration.h"
#include "tabelor/shell/startup.h"

namespace tabelor {

shell::ProgramDescription programDescription() {
    shell::ProgramDescription d;
    d.name = "tabelor";
    d.versionLine = bannerVersionLine();
    d.usage = {"[OPÇÃO]...", "[OPÇÃO]... [--] ARQUIVO..."};
    d.summary =
        "Gera tabelas de filtros passa-baixas normalizados, simétricos e antimétricos,\n"
        "com qualquer aproximação entre as de Butterworth e de Cauer: otimiza a função\n"
        "característica, calcula F(s), P(s), E(s), os polos e os zeros, realiza cada\n"
        "filtro em escada LC duplamente terminada e em treliças LC, lista, salva,\n"
        "traça gráficos e desnormaliza.\n"
        "\n"
        "Sem ARQUIVO, mostra o seu menu de comandos de uma tecla. Com ARQUIVO, roda\n"
        "sem perguntas (modo \"batch\"): lê cada arquivo de especificações, calcula a\n"
        "tabela e substitui o arquivo pela tabela completa.";
    d.takesFiles = true;
    d.options.push_back({"json", "", "com ARQUIVO: escreve também cada tabela em JSON (ARQUIVO.json)", true});
    d.environment = shell::environmentSettings(true);
    d.exitStatuses = shell::exitStatuses({.driverMessage = true, .batchMode = true});
    d.closing = std::string(configurationFileName) +
                ", na pasta corrente, guarda os parâmetros do programa.\n"
                "Manual completo: man tabelor";
    return d;
}

}  // namespace tabelor
