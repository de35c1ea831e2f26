// The demonstration run by scripts/demo: Quorvane.exe plays one game on the testbed table,
// both as their own processes, as a user would see them. The table's log says what each of
// the assistant's clicks did; at the end the final score is read from the screen.
//
// Arguments: the table's (default "--room regular --seed 1").

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"

namespace {

const DWORD kGameTimeoutMs = 600000;

// The events of the log worth a line: what was clicked and what the click did.
bool IsEvent(const std::string& line)
{
    for (const char* prefix : {"click ", "roll ", "hold ", "release ", "score ", "ignored", "game over"}) {
        if (StartsWith(line, prefix))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += std::string(i > 1 ? " " : "") + argv[i];
    if (arguments.empty())
        arguments = "--room regular --seed 1";
    const bool bSolo = arguments.find("--solo") != std::string::npos;

    TableProcess table;
    if (!table.Start(arguments + " --pos 250,20 --size 900,760")) {
        std::printf("the testbed table did not start\n");
        return 1;
    }
    MovePointerSteadily(kRestPoint);
    AssistantProcess assistant;
    if (!assistant.Start("[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n")) {
        std::printf("Quorvane.exe did not start\n");
        return 1;
    }
    std::printf("Quorvane.exe is up beside the table (%s); pressing Auto-play.\n", arguments.c_str());
    if (!assistant.SwitchAutoPlayOn(30000)) {
        std::printf("the assistant did not find the game\n");
        return 1;
    }

    size_t nShown = 0;
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < kGameTimeoutMs; Sleep(100)) {
        const std::vector<std::string> lines = table.Lines();
        for (; nShown < lines.size(); ++nShown) {
            if (IsEvent(lines[nShown]))
                std::printf("  %s\n", lines[nShown].c_str());
        }
        std::fflush(stdout);
        if (table.WaitFor("game over", 0, 0) && !assistant.IsAutoPlayOn())
            break;
    }
    const TableGameLog log(table.Lines());
    if (log.nFinal < 0) {
        std::printf("the game did not end\n");
        return 1;
    }

    GameScreen screen;
    for (int i = 0; i < 10 && !screen.IsGameFound(); ++i)
        screen.LocateGame();
    g_bSoloLayout = bSolo;
    std::printf("Auto-play stopped at the end of the game: %zu cells scored, %zu moves refused.\n",
                log.cells.size(), log.refused.size());
    std::printf("Final score read from the screen: %d (the table's own count: %d)\n", screen.ReadScore(),
                log.nFinal);
    assistant.Stop();
    return 0;
}
