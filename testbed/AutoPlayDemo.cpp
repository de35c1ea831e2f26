// Starts the testbed table in a party room and lets the assistant's screen reader and move
// engine play one whole game on it, printing one line per auto-play pass and the final score
// read from the screen.
//
//     QuorvaneAutoPlayDemo [regular|fast|wild|classic]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/Globals.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "testbed/AutoPlay.h"
#include "toolkit/Wait.h"

namespace {

const int kMaxPasses = 1000;
const DWORD kTableStartMs = 20000;

std::string TablePath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    dir.erase(dir.find_last_of("\\/") + 1);
    return dir + "QuorvaneTable.exe";
}

// The table's own log is not wanted here: the passes tell the story.
bool StartTable(const char* room, PROCESS_INFORMATION& process)
{
    std::string commandLine = "\"" + TablePath() + "\" --room " + room + " --log NUL";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    return CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != FALSE;
}

// The locator resizes a newly found page, which moves the game, so the game counts as found
// once two readings in a row agree on where it is.
bool WaitForGame(GameScreen& screen)
{
    POINT ptLast = {-1, -1};
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < kTableStartMs; WaitPumping(100)) {
        if (!screen.LocateGame())
            continue;
        POINT ptAnchor = screen.GetAnchor();
        if (ptAnchor.x == ptLast.x && ptAnchor.y == ptLast.y)
            return true;
        ptLast = ptAnchor;
    }
    return false;
}

// Under Wine a synthetic click can be pulled back to where the pointer rested when it rested
// on the window clicked, so the pointer waits on the bare desktop below the table.
void RestPointerBeside(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    SetCursorPos(rc.left, std::min<int>(rc.bottom + 40, GetSystemMetrics(SM_CYSCREEN) - 1));
    WaitPumping(200);
}

std::string ShownPositions(const StateString& state)
{
    std::string shown;
    for (int i = 0; i < state.GetLength(); ++i) {
        if (state[i] == 'X')
            shown += (shown.empty() ? "" : ",") + std::to_string(i);
    }
    return shown.empty() ? "-" : shown;
}

std::string DiceText(const std::vector<Dice>& dice)
{
    std::string text;
    for (const Dice& die : dice) {
        text += die.value == Dice::kWild ? "W" : std::to_string(die.value);
        text += die.held ? "* " : "  ";
    }
    return text.empty() ? "-" : text;
}

// What the click of the pass meant on the table.
std::string ActionText(const AutoPlayPass& pass)
{
    if (pass.actions.empty())
        return pass.bGameOver ? "game over" : "wait";
    int nCode = pass.actions.front();
    if (nCode != Engine::kClickHint)
        return "button " + std::to_string(nCode);
    if (pass.ptClick.x == g_ptRoll.x && pass.ptClick.y == g_ptRoll.y)
        return "roll";
    for (const Dice& die : pass.dice) {
        if (die.x == pass.ptClick.x && die.y == pass.ptClick.y)
            return std::string(die.held ? "release " : "keep ") + std::to_string(die.value);
    }
    return "score cell";
}

} // namespace

int main(int argc, char** argv)
{
    const char* room = argc > 1 ? argv[1] : "regular";
    const char* const kRooms[] = {"regular", "fast", "wild", "classic"};
    if (std::find_if(std::begin(kRooms), std::end(kRooms),
                     [room](const char* name) { return std::strcmp(name, room) == 0; }) == std::end(kRooms)) {
        std::fprintf(stderr, "usage: QuorvaneAutoPlayDemo [regular|fast|wild|classic]\n");
        return 2;
    }
    PROCESS_INFORMATION table = {};
    if (!StartTable(room, table)) {
        std::fprintf(stderr, "cannot start %s\n", TablePath().c_str());
        return 1;
    }
    GameScreen screen;
    Engine engine;
    int nResult = 1;
    if (WaitForGame(screen)) {
        RestPointerBeside(screen.GetWindow());
        g_nPlaySpeed = 1;
        g_bAlwaysPlayAgain = false;
        std::printf("Auto-play in the %s room of the testbed table:\n", room);
        int nPass = 0;
        AutoPlay autoPlay(screen, engine);
        int nGames = autoPlay.Run(1, kMaxPasses, [&nPass](const AutoPlayPass& pass) {
            std::printf("%4d  shows %-22s dice %-18s %-12s", ++nPass, ShownPositions(pass.state).c_str(),
                        DiceText(pass.dice).c_str(), ActionText(pass).c_str());
            if (pass.ptClick.x >= 0)
                std::printf(" at %ld,%ld", pass.ptClick.x, pass.ptClick.y);
            std::printf("\n");
            std::fflush(stdout);
            return true;
        });
        if (nGames == 1) {
            std::printf("Final score read from the screen: %d\n", screen.ReadScore());
            nResult = 0;
        } else {
            std::printf("The game did not end within %d passes.\n", kMaxPasses);
        }
    } else {
        std::fprintf(stderr, "the table's game was not found on the screen\n");
    }
    if (screen.HasWindow())
        PostMessageA(screen.GetWindow(), WM_CLOSE, 0, 0);
    if (WaitForSingleObject(table.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(table.hProcess, 1);
    CloseHandle(table.hProcess);
    CloseHandle(table.hThread);
    return nResult;
}
