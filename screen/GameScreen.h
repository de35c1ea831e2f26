#pragma once
// The screen model of the game: the browser window that shows it, the anchor point from
// which every position on the game screen is measured, and the regions derived from it.
// Every coordinate is in game-window coordinates: relative to the top-left corner of the
// game window's outer rectangle, pixel (0, 0) of the last capture g_hGameCapture.

#include <windows.h>

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "screen/ScreenLayout.h"
#include "screen/TableReading.h"
#include "screen/TextRecog.h"

class AreaImage;

class GameScreen
{
public:
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    HWND GetWindow() const { return m_hWnd; }
    POINT GetAnchor() const { return POINT{m_nAnchorX, m_nAnchorY}; }
    const RECT& GetRegion(int nRegion) const { return m_rcRegions[nRegion]; }
    // The game window's outer rectangle when g_hGameCapture was taken; empty when it failed.
    const RECT& GetCaptureRect() const { return m_rcCapture; }

    // Where the located game's current screen is read from or clicked in, each area on its own,
    // in screen coordinates (right and bottom exclusive) as last captured, within the window's
    // client area. Empty while the game is not located.
    std::vector<RECT> GetReadAreas() const;
    // The last analysis found other windows over those areas and read nothing.
    bool IsCovered() const { return !m_vecCovers.empty(); }
    bool IsCoveredBy(HWND hWnd) const;
    // The page shows what it will show until the window moves again: the window has kept its
    // rectangle for a second and two analyses since then read the same table, or it has kept it
    // for five seconds whatever they read. A frame taken earlier may show the page where it was,
    // or a page not yet drawn in its new layout.
    bool IsSettled() const { return m_bSettled; }

    // The last locate lost the game because other windows lay over its anchor: the window search
    // turned the game window down for it, or the anchor was not found where it was last found in
    // that window. The game window, the windows over the anchor's place, topmost first, and that
    // place on the screen (right and bottom exclusive). Null and empty when the anchor was not hidden.
    struct AnchorCover
    {
        HWND hGame = nullptr;   // not owned
        std::vector<HWND> over; // not owned
        RECT rcAnchor = {};
    };
    const AnchorCover& GetAnchorCover() const { return m_anchorCover; }
    bool IsAnchorCovered() const { return !m_anchorCover.over.empty(); }

    bool HasWindow() const { return m_hWnd != nullptr; }
    bool IsGameFound() const { return m_hWnd && m_nAnchorX && m_nAnchorY; }
    bool IsGameForeground() const { return IsGameFound() && GetForegroundWindow() == m_hWnd; }
    void ActivateGameWindow() const { SetForegroundWindow(m_hWnd); }

    // Picks the game window among the top-level windows; once the anchor is known, only a
    // window that owns the anchor's screen pixel. False, with no window, when none qualifies.
    bool FindGameWindow();
    // Finds the game window, adjusts its browser, captures it once and finds the anchor
    // and the screen kind; true when the anchor was found. While the primary mouse button
    // is held it reads nothing and answers as the last call did.
    bool LocateGame();
    // Lays the regions and the roll point out from the anchor in the current layout.
    void InitRegions();

    // The state detectors: 'X' when the art of their state position shows, else '.'.
    // Those of positions 13, 18, 19, 26 and 27 move their region onto what they found.
    char DetectStartButton();
    char DetectFlag13();
    char DetectFlag14();
    char DetectFlag15();
    char DetectFlag16();
    char DetectFlag17();
    char DetectFlag18();
    char DetectFlag19();
    char DetectPlayButton();
    char DetectFlag24();
    char DetectOkButton();
    char DetectOkDialog();
    char DetectTableMarker();
    char DetectRollMark3();
    char DetectSoloRollMark3();
    char DetectRollMark2();
    char DetectSoloRollMark2();
    char DetectRollButton();
    char DetectSoloRollButton();
    char DetectTurnStart();
    char DetectRollMark1();
    char DetectSoloRollMark1();
    char DetectVariant();
    char DetectInk37();

    // One reading of the game from a single capture: the state string, with the dice in
    // g_vecScreenDice, the open cells in g_slotsScreen and the snapshots for the panel.
    StateString Analyse();
    void SnapshotRegion(int nLeft, int nTop, int nRight, int nBottom);
    void SnapshotFlaggedRegions(StateString state);

    // Party table: both areas read into g_vecScreenDice, rolling dice first; the tan set
    // when position 36 of the state shows the variant marker.
    void ReadDiceTable(const StateString& state);
    // One die of an area image with the party or the tan set: its value, 0 when none. The
    // die found is framed in the image so that the next call finds the next one.
    static int ReadDieParty(AreaImage& area, bool bHeld);
    static int ReadDieClassic(AreaImage& area, bool bHeld);
    static int CountHeldDice();

    // Single-player table: the rolling area replaces g_vecScreenDice, then the held area
    // is appended to it.
    void ReadDiceSolo();
    void ReadHeldDiceSolo();

    // The open cells of the score card into g_slotsScreen; position 36 selects the six-row card.
    void ReadScoreCard(const StateString& state);

    // The number in the result area of the layout on screen; 0 when no digit is read.
    int ReadScore();

    // Clicks the targets of the codes in order while auto-play is on, the user keeps off
    // the mouse and the game stays in front, pausing GetStepPauseMs between clicks; a code
    // that names no region in use clicks nothing. A click that would not land on the game
    // as it was captured, and a hint click without a hint, end the list. True when at least
    // one press was sent: a list stopped or refused before its first press asked nothing of
    // the game.
    bool PlayActions(const ActionList& actions);
    // The pause between two auto-play clicks, ms: (g_nStepDelay + 100) x g_nPlaySpeed.
    static DWORD GetStepPauseMs();

protected:
    HWND m_hWnd; // not owned: the game's browser window, or null
    TextRecog m_textRecog;
    int m_nAnchorX; // (0, 0): the anchor is not found
    int m_nAnchorY;
    RECT m_rcRegions[kRegionCount]; // inclusive; undefined before the first InitRegions
    RECT m_rcCapture;               // screen coordinates
    std::vector<HWND> m_vecCovers;  // not owned: the windows over the read areas, topmost first
    bool m_bSettled;
    DWORD m_dwStillSince;                      // when the window was first captured at its current rectangle
    std::optional<TableReading> m_lastReading; // of the last analysis since then
    AnchorCover m_anchorCover;
    HWND m_hAnchorWnd;  // not owned: the window in which the anchor was last found, or null
    POINT m_ptAnchorMatch; // the match that found it there, game-window coordinates

private:
    // After a full analysis that read state: whether the page has settled since the window last
    // moved or changed size.
    void CheckSettled(const StateString& state);
    // Records the windows over the anchor's place around ptScreen in hGame, if any.
    void RecordAnchorCover(HWND hGame, POINT ptScreen);
    bool FindAnchor(const RECT& rcArea, int nWindowWidth);
    // The search of one template list with one tolerance over an area; the first template
    // found gives its centre. Leaves g_nMatchTolerance at nTolerance.
    bool FindFirstTemplate(const std::vector<WORD>& ids, int nTolerance, const RECT& rcArea,
                           POINT& ptFound) const;
    // A template detector of the common form over region nRegion; the second form gives the match.
    char DetectInRegion(const std::vector<WORD>& ids, int nTolerance, int nRegion) const;
    char DetectInRegion(const std::vector<WORD>& ids, int nTolerance, int nRegion, POINT& ptFound) const;
    // The party table's result marker (gold, silver or bronze) with its art beside it.
    // Leaves g_nMatchTolerance at the marker's tolerance.
    bool FindTableMarker(const RECT& rcArea, POINT& p) const;
    // The dark band and orange mark that stand beside the party table's result marker at p.
    bool HasTableMarkerArt(POINT p) const;
    void MoveRegion(int nRegion, POINT p, const RECT& rcOffsets);
};
