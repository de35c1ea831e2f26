// Quorvane.exe beside the testbed table, both as their own processes, with windows of a third
// program laid over the table: a standard dialog, windows of other toolkits' classes, and the
// program's own about box. Over what the game is read from or clicked in, such a window stops
// all reading and pressing until it goes; over the rest of the browser window it changes
// nothing. Also how soon play resumes after a long freeze or cover, and where the main dialog
// may stand over a browser window.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"
#include "toolkit/GdiHandles.h"

namespace {

const int kIdAutoPlay = 1003;
const int kIdAbout = 32774;
const char* const kTablePlace = " --pos 250,20 --size 900,760";
const char* const kQuickSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n";
const char* const kCoveredText = "Game is covered";
// Where a window waits until it is laid over the table: off the table, the dialog and the
// pointer's rest.
const RECT kParked = {650, 780, 950, 880};
// At speed 1 an auto-play pass on the party table comes every (500 + 100) ms. The first press
// after a freeze or a cover ends comes within two passes at the default speed, 3 s; at speed 1
// that leaves room for the refusal of a page that has only just answered again, and for passes
// that a busy machine delays.
const DWORD kFirstPressMs = 3000;
const DWORD kPassMs = 600;
const DWORD kMonitorMs = 500;

// The window is the one seen at the middle of the rectangle (right and bottom exclusive).
bool IsSeenAt(HWND hWnd, const RECT& rc)
{
    const POINT pt = {(rc.left + rc.right - 1) / 2, (rc.top + rc.bottom - 1) / 2};
    return GetAncestor(WindowFromPoint(pt), GA_ROOT) == hWnd;
}

std::string Describe(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) +
           "," + std::to_string(rc.bottom) + ")";
}

// A window of another program, OtherProgram.exe, for as long as the object lives.
class OtherWindow
{
public:
    OtherWindow() = default;
    ~OtherWindow() { Close(); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    // Starts the program with a window of the kind over rc (screen pixels, right and bottom
    // exclusive) and waits until it is seen there. False when it does not come up.
    bool Open(const std::string& kind, const RECT& rc, bool bTopmost = true)
    {
        std::string commandLine = "\"" + OwnFolder() + "OtherProgram.exe\" " + kind + " " +
                                  std::to_string(rc.left) + " " + std::to_string(rc.top) + " " +
                                  std::to_string(rc.right) + " " + std::to_string(rc.bottom) +
                                  (bTopmost ? " topmost" : "");
        if (!StartTestProcess(commandLine, nullptr, m_process))
            return false;
        const char* pszTitle = kind == "browser" ? "New Tab - Other Browser" : "Other program";
        WaitUntil(
            [&] {
                m_hWnd = FindProcessWindow(m_process.dwProcessId, nullptr, pszTitle);
                return m_hWnd != nullptr;
            },
            20000);
        return m_hWnd && WaitUntil([&] { return IsSeenAt(m_hWnd, rc); }, 10000);
    }

    // Moves the window over rc, as its program would, and waits until it is seen there.
    bool MoveTo(const RECT& rc)
    {
        SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return WaitUntil([&] { return IsSeenAt(m_hWnd, rc); }, 5000);
    }

    // Closes the window and waits for its program to end.
    void Close()
    {
        EndTestProcess(m_process, m_hWnd, 5000);
        m_hWnd = nullptr;
    }

    HWND Handle() const { return m_hWnd; }

private:
    PROCESS_INFORMATION m_process = {}; // owned handles
    HWND m_hWnd = nullptr;              // not owned: the program's window
};

// Whether the main dialog's status slot 0 shows the text. The slot is painted, not a control:
// the text is drawn once more, in the dialog's font and place, over a picture of the slot taken
// from the screen, and only where the slot shows that text already does no pixel turn darker.
bool ShowsStatus(HWND hDialog, const char* pszText)
{
    RECT rcClient;
    GetClientRect(hDialog, &rcClient);
    // The slot hangs from the client area's bottom-left corner.
    const RECT rcSlot = {9, rcClient.bottom - 21, rcClient.right - 75, rcClient.bottom - 4};
    const int nWidth = rcSlot.right - rcSlot.left, nHeight = rcSlot.bottom - rcSlot.top;
    POINT origin = {rcSlot.left, rcSlot.top};
    ClientToScreen(hDialog, &origin);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    WindowDC screen(nullptr);
    MemoryDC memory(screen);
    void* pBits = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
    GdiObject<HFONT> font(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                      "Arial"));
    if (!bitmap.Get() || !font.Get())
        return false;
    SelectedObject selectedBitmap(memory, bitmap);
    SelectedObject selectedFont(memory, font);
    BitBlt(memory, 0, 0, nWidth, nHeight, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* pPixels = static_cast<const uint8_t*>(pBits);
    const std::vector<uint8_t> before(pPixels, pPixels + nWidth * nHeight * 4);
    // The slot's band is light: a picture that failed, or a slot under another window, shows no text.
    size_t nLight = 0;
    for (size_t i = 0; i < before.size(); i += 4)
        nLight += before[i] > 128 && before[i + 1] > 128 && before[i + 2] > 128;
    if (nLight * 4 < before.size() / 2)
        return false;

    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    RECT rcText = {0, 0, nWidth, nHeight};
    DrawTextA(memory, pszText, -1, &rcText, DT_SINGLELINE);
    GdiFlush();
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] - pPixels[i] > 96)
            return false;
    }
    return true;
}

// Quorvane.exe with quick settings beside the party table, in a game.
class CoveredTable : public ::testing::Test
{
protected:
    // The table taken to the first roll of a game, and the program started beside it, with the
    // game found and the page fitted to it.
    void StartAtTheTable(const std::string& arguments)
    {
        ASSERT_TRUE(m_table.Start(arguments + kTablePlace));
        MovePointerSteadily(kRestPoint);
        ASSERT_TRUE(m_assistant.Start(kQuickSettings));
        for (const char* pszAction : {"join", "notice-ok", "start-game"})
            ASSERT_TRUE(m_table.ClickTarget(pszAction)) << m_table.Tail(8);
        // Auto-play takes only once the game is found.
        ASSERT_TRUE(SwitchAutoPlay(true, 30000)) << m_table.Tail(8);
        ASSERT_TRUE(SwitchAutoPlay(false, 5000));
        ASSERT_TRUE(WaitUntil(
            [&] {
                RECT rc;
                GetClientRect(m_table.Page(), &rc);
                return rc.right == 848 && rc.bottom == 600;
            },
            20000))
            << "the page was not fitted to the game";
        WaitForQuietTable();
    }

    // Presses Auto-play until it is in the state. The command goes to the dialog, since its
    // button is disabled while a modal box of the program is open.
    bool SwitchAutoPlay(bool bOn, DWORD dwTimeoutMs = 5000)
    {
        const HWND hDialog = m_assistant.Dialog();
        for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs;) {
            if (m_assistant.IsAutoPlayOn() == bOn)
                return true;
            SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(kIdAutoPlay, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(hDialog, kIdAutoPlay)));
            m_assistant.WaitForAutoPlay(bOn, 1000);
        }
        return m_assistant.IsAutoPlayOn() == bOn;
    }

    // Until the table has logged nothing for a while: the last press has been played.
    void WaitForQuietTable()
    {
        size_t nLines = m_table.Lines().size();
        for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 10000;) {
            Sleep(800);
            const size_t nNow = m_table.Lines().size();
            if (nNow == nLines)
                return;
            nLines = nNow;
        }
    }

    // Dice on the table: the test rolls when the turn has not begun.
    void RollWhenNoDice()
    {
        ASSERT_FALSE(m_table.WaitFor("game over", 0, 0)) << "the game ended before the test did";
        const RECT rcDie = TargetOnScreen("die");
        if (!IsRectEmpty(&rcDie))
            return;
        const size_t nLines = m_table.Lines().size();
        ASSERT_TRUE(m_table.ClickTarget("roll")) << m_table.Tail(8);
        ASSERT_TRUE(m_table.WaitForEvent("roll ", nLines, 5000)) << m_table.Tail(8);
    }

    RECT FrameRect() const
    {
        RECT rc;
        GetWindowRect(m_table.Frame(), &rc);
        return rc;
    }

    RECT PageRect() const
    {
        RECT rc;
        GetWindowRect(m_table.Page(), &rc);
        return rc;
    }

    // The game's anchor on the screen.
    POINT Anchor() const
    {
        POINT anchor = {0, 0};
        std::sscanf(LogValue(m_table.Last("screen "), "anchor").c_str(), "%ld,%ld", &anchor.x, &anchor.y);
        const RECT rcFrame = FrameRect();
        return {rcFrame.left + anchor.x, rcFrame.top + anchor.y};
    }

    // The rectangle from the anchor (inclusive offsets) on the screen, right and bottom exclusive.
    RECT FromAnchor(int nLeft, int nTop, int nRight, int nBottom) const
    {
        const POINT a = Anchor();
        return {a.x + nLeft, a.y + nTop, a.x + nRight + 1, a.y + nBottom + 1};
    }

    // The first target of the action on the screen, right and bottom exclusive; empty for none.
    RECT TargetOnScreen(const char* pszAction) const
    {
        const RECT rcFrame = FrameRect();
        for (const TableTarget& target : m_table.Targets()) {
            if (target.action == pszAction)
                return {rcFrame.left + target.rc.left, rcFrame.top + target.rc.top,
                        rcFrame.left + target.rc.right + 1, rcFrame.top + target.rc.bottom + 1};
        }
        return {};
    }

    // Auto-play switched on under a cover that lies over the game: the status says so, nothing
    // is pressed anywhere for five passes, and the cover still lies over the table.
    void ExpectNoPlayUnder(HWND hCover, const RECT& rc)
    {
        EXPECT_TRUE(WaitUntil([&] { return ShowsStatus(m_assistant.Dialog(), kCoveredText); }, 5000))
            << "the status does not say that the game is covered";
        const size_t nClicks = CountClicks(m_table);
        InputLog input;
        ASSERT_TRUE(SwitchAutoPlay(true)) << m_table.Tail(8);
        Sleep(5 * kPassMs);
        EXPECT_EQ(CountPresses(input), 0) << "pressed while covered";
        EXPECT_EQ(CountClicks(m_table), nClicks) << m_table.Tail(4);
        ASSERT_TRUE(IsSeenAt(hCover, rc)) << "the cover no longer lies over the table";
    }

    // Once the cover has gone the table is played again; then auto-play stops.
    void ExpectPlayAgain(size_t nClicks)
    {
        EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > nClicks; }, 8000))
            << "no play once the cover went";
        EXPECT_TRUE(WaitUntil([&] { return !ShowsStatus(m_assistant.Dialog(), kCoveredText); }, 3000))
            << "the status still says that the game is covered";
        ASSERT_TRUE(SwitchAutoPlay(false));
        WaitForQuietTable();
    }

    // The program's about box, opened from its menu and laid over rc as the user would drag it;
    // null when it does not come.
    HWND OpenAboutBoxOver(const RECT& rc)
    {
        PostMessageA(m_assistant.Dialog(), WM_COMMAND, kIdAbout, 0);
        HWND hAbout = nullptr;
        WaitUntil(
            [&] {
                hAbout =
                    FindProcessWindow(GetProcessId(m_assistant.Process()), "#32770", "About Korvo Pellow");
                return hAbout && IsWindowVisible(hAbout);
            },
            10000);
        if (!hAbout)
            return nullptr;
        SetWindowPos(hAbout, nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return WaitUntil([&] { return IsSeenAt(hAbout, rc); }, 5000) ? hAbout : nullptr;
    }

    TableProcess m_table;
    AssistantProcess m_assistant;
};

// Another program's standard dialog (every message box is one), or a window of a Qt or WPF
// program, over a die or the card hides what the game shows there: read, it would be taken for
// the game, and a press would go through it. The program's own about box hides it just as well.
TEST_F(CoveredTable, AnyWindowOverWhatTheGameReadsStopsPlayUntilItGoes)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable("--room regular --seed 41"));
    const struct
    {
        const char* pszKind; // "about": the program's own about box
        const char* pszTarget;
    } kCovers[] = {
        {"dialog", "die"}, {"dialog", "cell"}, {"qt", "die"},    {"qt", "cell"},
        {"wpf", "die"},    {"wpf", "cell"},    {"about", "die"},
    };
    for (const auto& c : kCovers) {
        SCOPED_TRACE(std::string(c.pszKind) + " over a " + c.pszTarget);
        ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
        RECT rc = TargetOnScreen(c.pszTarget);
        ASSERT_FALSE(IsRectEmpty(&rc)) << m_table.Tail(4);
        InflateRect(&rc, 4, 4);
        const size_t nClicks = CountClicks(m_table);
        if (std::string(c.pszKind) == "about") {
            const HWND hAbout = OpenAboutBoxOver(rc);
            ASSERT_TRUE(hAbout) << "no about box over the table";
            ASSERT_NO_FATAL_FAILURE(ExpectNoPlayUnder(hAbout, rc));
            PostMessageA(hAbout, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hAbout); }, 5000));
        } else {
            OtherWindow cover;
            ASSERT_TRUE(cover.Open(c.pszKind, rc));
            ASSERT_NO_FATAL_FAILURE(ExpectNoPlayUnder(cover.Handle(), rc));
            cover.Close();
        }
        ASSERT_NO_FATAL_FAILURE(ExpectPlayAgain(nClicks));
    }
}

// Over the browser's own strips, the page beside and below the game, and the window's frame,
// a window hides nothing that the game is read from or clicked in.
TEST_F(CoveredTable, AWindowBesideWhatTheGameReadsLetsPlayGoOn)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable("--room regular --seed 42"));
    const RECT rcFrame = FrameRect(), rcPage = PageRect();
    const POINT a = Anchor();
    const struct
    {
        const char* pszName;
        RECT rc; // screen, right and bottom exclusive
    } kPlaces[] = {
        {"the address bar", {rcFrame.left + 100, rcPage.top - 30, rcFrame.left + 600, rcPage.top - 6}},
        // Left of the felt, which begins 90 pixels left of the anchor.
        {"the page beside the game", {rcPage.left + 8, a.y - 300, a.x - 110, a.y - 40}},
        // Below the felt, which ends 100 pixels below the anchor.
        {"the page below the game", {a.x - 80, a.y + 104, a.x + 500, rcPage.bottom - 4}},
        {"the frame's right edge", {rcFrame.right - 1, rcFrame.top, rcFrame.right, rcFrame.bottom}},
        {"the frame's bottom edge", {rcFrame.left, rcFrame.bottom - 1, rcFrame.right, rcFrame.bottom}},
    };
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.pszName);
        ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
        OtherWindow window;
        ASSERT_TRUE(window.Open("plain", place.rc)) << Describe(place.rc);
        const size_t nClicks = CountClicks(m_table);
        ASSERT_TRUE(SwitchAutoPlay(true)) << m_table.Tail(8);
        EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > nClicks; }, 8000))
            << "no play with a window over " << place.pszName;
        ASSERT_TRUE(SwitchAutoPlay(false));
        WaitForQuietTable();
    }
}

// A refused press does not lengthen the wait for the next: when a page that stopped answering
// right after a roll answers again, or a dialog that lay over it for as long goes, the first
// press comes within two passes; and a frozen page is not pressed again and again.
TEST_F(CoveredTable, PlayResumesWithinTwoPassesOfALongFreezeOrCover)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable("--room regular --seed 43"));
    OtherWindow dialog;
    ASSERT_TRUE(dialog.Open("dialog", kParked));
    const DWORD dwLengthMs = 20000;
    for (bool bFreeze : {true, false}) {
        SCOPED_TRACE(bFreeze ? "a frozen page" : "a dialog over the dice and the card");
        // Dice, card, roll button and marks; the anchor below them stays clear.
        const RECT rcCover = FromAnchor(-20, -312, 525, -15);
        ASSERT_TRUE(SwitchAutoPlay(true)) << m_table.Tail(8);
        const size_t nLines = m_table.Lines().size();
        ASSERT_TRUE(m_table.WaitFor("roll ", nLines, 60000)) << m_table.Tail(8);
        // The page shows the new dice when it stops answering.
        UpdateWindow(m_table.Page());
        if (bFreeze)
            ASSERT_NE(SuspendThread(m_table.MainThread()), static_cast<DWORD>(-1));
        else
            ASSERT_TRUE(dialog.MoveTo(rcCover));
        InputLog input;
        Sleep(dwLengthMs);
        const int nPresses = CountPresses(input);
        if (bFreeze)
            ResumeThread(m_table.MainThread());
        else
            ASSERT_TRUE(dialog.MoveTo(kParked));
        input.Clear();
        const DWORD dwEnd = GetTickCount();
        WaitUntil([&] { return CountPresses(input) > 0; }, 15000);
        const DWORD dwFirstMs = GetTickCount() - dwEnd;

        EXPECT_LE(nPresses, bFreeze ? 1 : 0) << "presses in " << dwLengthMs << " ms";
        EXPECT_LE(dwFirstMs, kFirstPressMs) << "the first press came " << dwFirstMs << " ms after the end";
        ASSERT_TRUE(SwitchAutoPlay(false));
        WaitForQuietTable();
    }
}

// The dialog keeps off what the game is read from and clicked in, and nothing more: beside the
// game, where the user put it, it stays.
TEST_F(CoveredTable, TheDialogMovesOffWhatTheGameReadsOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable("--room regular --seed 44"));
    const HWND hDialog = m_assistant.Dialog();
    RECT rcDialog;
    GetWindowRect(hDialog, &rcDialog);
    const SIZE size = {rcDialog.right - rcDialog.left, rcDialog.bottom - rcDialog.top};
    const auto put = [&](POINT pt) {
        SetWindowPos(hDialog, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rc;
        GetWindowRect(hDialog, &rc);
        return rc;
    };

    // Over the dice it moves off them (and proves that its passes run).
    const RECT rcDice = FromAnchor(130, -307, 508, -71);
    const RECT rcOverDice = put({rcDice.left + 20, rcDice.top + 10});
    EXPECT_TRUE(WaitUntil(
        [&] {
            GetWindowRect(hDialog, &rcDialog);
            return !EqualRect(&rcDialog, &rcOverDice);
        },
        10000))
        << "the dialog stays over the dice";
    RECT rcOverlap;
    EXPECT_FALSE(IntersectRect(&rcOverlap, &rcDialog, &rcDice)) << Describe(rcDialog);

    // Over the page left of the felt (which begins 90 pixels left of the anchor), and partly
    // beside the browser, it stays.
    const RECT rcBeside = put({PageRect().left + 180 - size.cx, Anchor().y - 320});
    Sleep(8 * kMonitorMs);
    GetWindowRect(hDialog, &rcDialog);
    EXPECT_TRUE(EqualRect(&rcDialog, &rcBeside))
        << "moved from " << Describe(rcBeside) << " to " << Describe(rcDialog);
}

// Over a browser that shows no game the dialog has nothing to keep off: it stays where the user
// put it.
TEST(AssistantBesideABrowser, TheDialogStaysWhereTheUserPutsItOverAPageWithNoGame)
{
    OtherWindow browser;
    ASSERT_TRUE(browser.Open("browser", RECT{250, 20, 1150, 780}, false));
    SetForegroundWindow(browser.Handle());
    MovePointerSteadily(kRestPoint);
    AssistantProcess assistant;
    ASSERT_TRUE(assistant.Start(""));
    const HWND hDialog = assistant.Dialog();
    // The browser is the window it watches, and it searches it for the game.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return ShowsStatus(hDialog, "Searching for game area") ||
                   ShowsStatus(hDialog, "searching for game area");
        },
        10000))
        << "the program does not search the browser";

    SetWindowPos(hDialog, nullptr, 450, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rcPut, rcNow;
    GetWindowRect(hDialog, &rcPut);
    Sleep(8 * kMonitorMs);
    GetWindowRect(hDialog, &rcNow);
    EXPECT_TRUE(EqualRect(&rcNow, &rcPut)) << "moved from " << Describe(rcPut) << " to " << Describe(rcNow);
    EXPECT_TRUE(assistant.Stop());
}

} // namespace
