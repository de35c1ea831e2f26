/*
 * Holds the two game tables the cover tests use, and turns their anchor-relative rectangles and
 * the table's click targets into rectangles on the screen. Each conversion reads the frame
 * window's position afresh, and reads the anchor from the table's last "screen " report, so the
 * results follow the window if it has moved. Inclusive offsets become right- and bottom-exclusive
 * screen rectangles by adding one to the right and bottom edges.
 */
#include "tests/screen/CoverPlaces.h"

#include <cstdio>

const CoverTable kPartyCoverTable = {
    "Party",
    "--room regular",
    {"join", "notice-ok", "start-game"},
    {-90, -362, 530, 100},
    {130, -307, 508, -71},
    {62, -280, 124, -80},
};

const CoverTable kSoloCoverTable = {
    "SinglePlayer", "--solo classic", {"play"}, {-172, -9, 414, 394}, {11, 10, 395, 331}, {-64, 20, -14, 330},
};

// Begins with a space so it can be appended directly after a table's own arguments.
const char* const kCoverTablePlace = " --pos 250,20 --size 900,760";

namespace {

RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

} // namespace

POINT AnchorOnScreen(const TableProcess& table)
{
    POINT anchor = {0, 0};
    // The anchor is reported relative to the frame window; if no anchor parses, it stays 0,0 and
    // the frame's own top-left comes back.
    std::sscanf(LogValue(table.Last("screen "), "anchor").c_str(), "%ld,%ld", &anchor.x, &anchor.y);
    const RECT rcFrame = WindowRect(table.Frame());
    return {rcFrame.left + anchor.x, rcFrame.top + anchor.y};
}

RECT FromAnchor(const TableProcess& table, const RECT& rc)
{
    const POINT a = AnchorOnScreen(table);
    // Example: an anchor on the screen at 400,500 and the between offsets {62,-280,124,-80} give
    // {462,220,525,421}.
    return {a.x + rc.left, a.y + rc.top, a.x + rc.right + 1, a.y + rc.bottom + 1};
}

RECT TargetOnScreen(const TableProcess& table, const char* pszAction, int nMargin)
{
    const RECT rcFrame = WindowRect(table.Frame());
    for (const TableTarget& target : table.Targets()) {
        if (target.action == pszAction)
            return {rcFrame.left + target.rc.left - nMargin, rcFrame.top + target.rc.top - nMargin,
                    rcFrame.left + target.rc.right + 1 + nMargin,
                    rcFrame.top + target.rc.bottom + 1 + nMargin};
    }
    return {};
}

std::vector<CoverPlace> PlacesBesideTheGame(const TableProcess& table, const CoverTable& cover)
{
    const RECT rcFrame = WindowRect(table.Frame()), rcPage = WindowRect(table.Page());
    const RECT rcGame = FromAnchor(table, cover.game);
    // Each place keeps 4 pixels clear of the game and of the page's edges, and the two frame edges
    // are strips one pixel wide.
    return {
        {"the title bar, tab row and address bar above the game",
         {rcGame.left, rcFrame.top, rcGame.right, rcPage.top}},
        {"the page above the game", {rcGame.left, rcPage.top, rcGame.right, rcGame.top - 4}},
        {"the page left of the game", {rcPage.left + 4, rcGame.top, rcGame.left - 4, rcGame.bottom}},
        {"the page below the game", {rcGame.left, rcGame.bottom + 4, rcGame.right, rcPage.bottom - 4}},
        {"the page between the card and the dice", FromAnchor(table, cover.between)},
        {"the frame's right edge", {rcFrame.right - 1, rcFrame.top, rcFrame.right, rcFrame.bottom}},
        {"the frame's bottom edge", {rcFrame.left, rcFrame.bottom - 1, rcFrame.right, rcFrame.bottom}},
    };
}
