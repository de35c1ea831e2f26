/*
 * Reads the testbed table's last logged screen and compares it with the analysis's globals,
 * expecting the logged positions adjusted the way the analysis adjusts them. Dice and cells are
 * compared as sorted word lists, so their order does not matter. The other helpers retry a bounded
 * number of times, and TablePlayer's per-turn counters choose its next click.
 */
#include "tests/screen/TableTruth.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "testbed/TableGame.h"
#include "toolkit/Wait.h"

namespace {

// Splits a log line on whitespace and drops its first word, so "dice 3:held:1,2" gives just
// "3:held:1,2".
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    stream >> word; // the line's name
    while (stream >> word)
        words.push_back(word);
    return words;
}

// The state the analysis should return for the truth: the positions shown, with the
// single-player dice screen's roll marks completed as the analysis completes them.
StateString ExpectedState(const TableTruth& truth, int nHeldDice)
{
    // Starts from the empty state and marks each position in the comma-separated list with 'X'; a
    // "-" entry marks nothing.
    StateString state = g_strEmptyState;
    std::istringstream shows(truth.shows);
    std::string position;
    while (std::getline(shows, position, ',')) {
        if (position != "-")
            state.SetAt(std::atoi(position.c_str()), 'X');
    }
    // The menu shows every variant's button; the analysis looks for its own variant's only.
    if (truth.nKind == ScreenSoloVariants) {
        const int kVariantPositions[] = {15, 14, 24}; // Classic, Tournament, Challenge
        // g_nGameMode picks the variant whose mark stays: with mode 1, positions 15 and 24 are
        // cleared and 14 is kept.
        for (int nMode = 0; nMode < 3; nMode++) {
            if (nMode != g_nGameMode)
                state.SetAt(kVariantPositions[nMode], '.');
        }
    }
    if (truth.nKind == ScreenSoloDice) {
        // A roll button at 32 with none of the roll marks 35, 31 and 30 is expected to read as
        // mark 30 as well.
        if (state[32] == 'X' && state[35] != 'X' && state[31] != 'X' && state[30] != 'X')
            state.SetAt(30, 'X');
        // With all five dice held, the expected state shows mark 30 alone and clears 35 and 31.
        if (nHeldDice == 5 && state[30] != 'X') {
            state.SetAt(30, 'X');
            state.SetAt(35, '.');
            state.SetAt(31, '.');
        }
    }
    return state;
}

std::string DiceText(std::vector<std::string> dice)
{
    std::sort(dice.begin(), dice.end());
    std::string text;
    for (const std::string& die : dice)
        text += " " + die;
    return text;
}

} // namespace

TableTruth LastTruth(const TableProcess& table)
{
    std::vector<std::string> lines = table.Lines();
    TableTruth truth;
    // Walks back to the newest "screen " line that already has the dice and cells lines after it;
    // when no line qualifies, the default truth with kind -1 is returned.
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].compare(0, 7, "screen ") != 0 || i + 2 >= lines.size())
            continue;
        truth.name = LogValue(lines[i], "name");
        truth.nKind = std::atoi(LogValue(lines[i], "kind").c_str());
        truth.bSolo = LogValue(lines[i], "solo") == "1";
        std::sscanf(LogValue(lines[i], "anchor").c_str(), "%ld,%ld", &truth.anchor.x, &truth.anchor.y);
        truth.shows = LogValue(lines[i], "shows");
        truth.dice = lines[i + 1];
        truth.cells = lines[i + 2];
        break;
    }
    return truth;
}

std::vector<std::string> Differences(const TableTruth& truth, const StateString& state)
{
    std::vector<std::string> differences;
    if (g_nScreenKind != truth.nKind)
        differences.push_back("kind " + std::to_string(g_nScreenKind) + ", shown " +
                              std::to_string(truth.nKind));
    if (g_bSoloLayout != truth.bSolo)
        differences.push_back(std::string("layout ") + (g_bSoloLayout ? "single player" : "party"));
    const std::vector<std::string> truthDice = Words(truth.dice);
    const int nHeld =
        static_cast<int>(std::count_if(truthDice.begin(), truthDice.end(), [](const std::string& d) {
            return d.find(":held:") != std::string::npos;
        }));
    const StateString expected = ExpectedState(truth, nHeld);
    if (state != expected)
        differences.push_back("state " + std::string(state) + ", shown " + std::string(expected));

    // Dice count on every party screen and on the single-player dice screen; cells count only on
    // the party table and the dice screen.
    const bool bTable = !truth.bSolo && truth.nKind == ScreenPartyTable;
    if (!truth.bSolo || truth.nKind == ScreenSoloDice) {
        std::vector<std::string> read;
        for (const Dice& die : g_vecScreenDice) {
            char text[48];
            std::snprintf(text, sizeof(text), "%d:%s:%d,%d", die.value, die.held ? "held" : "free", die.x,
                          die.y);
            read.push_back(text);
        }
        if (DiceText(read) != DiceText(truthDice))
            differences.push_back("dice" + DiceText(read) + ", shown" + DiceText(truthDice));
    }
    if (bTable || truth.nKind == ScreenSoloDice) {
        std::vector<std::string> read;
        for (int cat = 0; cat < Yslots::CategoryCount; cat++) {
            if (g_slotsScreen.IsOpen(cat))
                read.push_back(std::string(CategoryName(cat)) + ":" + std::to_string(g_slotsScreen[cat].x) +
                               "," + std::to_string(g_slotsScreen[cat].y));
        }
        if (DiceText(read) != DiceText(Words(truth.cells)))
            differences.push_back("cells" + DiceText(read) + ", shown" + DiceText(Words(truth.cells)));
    }
    return differences;
}

bool FitTablePage(GameScreen& screen, TableProcess& table)
{
    // Each size takes a call that sees the window stand still after the last one.
    for (int i = 0; i < 16; ++i) {
        screen.LocateGame();
        WaitPumping(100);
        // Makes up to 16 locator calls, each followed by 100 ms of pumping, until the page's last
        // logged size is 848 by 600.
        if (table.Last("page size=") == "page size=848,600")
            return true;
    }
    return false;
}

void SettleTable(TableProcess& table, size_t nLinesBefore)
{
    // A zero timeout only checks whether an opponent turn began after the click; only then does it
    // wait up to two seconds for that turn to end.
    if (table.WaitFor("opponent turn", nLinesBefore, 0)) {
        table.WaitFor("opponent done", nLinesBefore, 2000);
        // The table logs the end of the turn before it repaints.
        WaitPumping(100);
    }
    UpdateWindow(table.Page());
}

bool AnalyseSettled(GameScreen& screen, StateString& state)
{
    for (int i = 0; i < 8; i++) {
        state = screen.Analyse();
        if (screen.IsGameFound())
            return true;
    }
    return false;
}

std::string TablePlayer::ClickNext(TableProcess& table)
{
    // Dialog buttons come first, tried in this fixed order, and the first one present is clicked.
    for (const char* pszAction : {"join", "notice-ok", "start-game", "table-ok", "new-game", "solo-start",
                                  "play", "play-again", "continue"}) {
        if (table.ClickTarget(pszAction))
            return pszAction;
    }
    if (table.ClickTarget("variant", m_nVariant))
        return "variant";
    // One toggle per roll: on turn 0 it toggles die 1 after the first roll, then die 2 after both
    // the second and the third.
    if (m_nToggles < m_nRolls && table.ClickTarget("die", (m_nTurns + std::min(m_nRolls, 2)) % 5)) {
        m_nToggles++;
        return "die";
    }
    if (m_nRolls < 3 && table.ClickTarget("roll")) {
        m_nRolls++;
        return "roll";
    }
    const std::vector<TableTarget> targets = table.Targets();
    const TableTarget* pCell = nullptr;
    for (const TableTarget& target : targets) {
        // On odd turns every later cell replaces pCell, leaving the last; on even turns the first
        // one stays.
        if (target.action == "cell" && (!pCell || m_nTurns % 2 == 1))
            pCell = &target;
    }
    if (pCell) {
        table.ClickAt({(pCell->rc.left + pCell->rc.right) / 2, (pCell->rc.top + pCell->rc.bottom) / 2});
        m_nRolls = m_nToggles = 0;
        m_nTurns++;
        return "cell";
    }
    return "";
}
