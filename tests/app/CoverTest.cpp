// Quorvane.exe beside the testbed table, both as their own processes, on the party table and the
// single-player dice table, with windows laid over the table: windows of a third program (a
// standard dialog, windows of other toolkits' classes), the program's own about box and its main
// dialog. Over what the game is read from or clicked in, such a window stops all reading and
// pressing until it goes; over the rest of the browser window it changes nothing. The main dialog
// steps off the game where it hides it, its anchor included, and nowhere else. Also how soon play
// resumes after a long freeze or cover.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/screen/CoverPlaces.h"
#include "tests/screen/HeldButton.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"
#include "toolkit/GdiHandles.h"

namespace {

const int kIdAutoPlay = 1003;
const int kIdAbout = 32774;
const char* const kQuickSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n";
const char* const kCoveredText = "Game is covered";
// Where a window waits until it is laid over the table: off the table, the dialog and the
// pointer's rest.
const RECT kParked = {650, 780, 950, 880};
// At speed 1 an auto-play pass on the party table comes every (500 + 100) ms. The first press
// after a freeze or a cover ends comes within two passes at the default speed, 3 s; at speed 1
// that leaves room for the refusal of a page that has only just answered again.
const DWORD kFirstPressMs = 3000;
const DWORD kPassMs = 600;
const DWORD kMonitorMs = 500;
// A dialog put over the game's anchor leaves it within this time.
const DWORD kStepOffMs = 3000;

// The top-level window seen at the middle of the rectangle (right and bottom exclusive).
HWND SeenAt(const RECT& rc)
{
    const POINT pt = {(rc.left + rc.right - 1) / 2, (rc.top + rc.bottom - 1) / 2};
    return GetAncestor(WindowFromPoint(pt), GA_ROOT);
}

bool IsSeenAt(HWND hWnd, const RECT& rc)
{
    return SeenAt(rc) == hWnd;
}

// What is seen there instead, for a failure's message.
std::string DescribeSeenAt(const RECT& rc)
{
    char szClass[128] = "";
    char szTitle[128] = "";
    const HWND hWnd = SeenAt(rc);
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    return std::string("seen there: class \"") + szClass + "\" titled \"" + szTitle + "\"";
}

std::string Describe(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) +
           "," + std::to_string(rc.bottom) + ")";
}

RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) != FALSE;
}

// The dialog, put at rcPut, stays there for eight monitor passes.
void ExpectStays(HWND hDialog, const RECT& rcPut, const char* pszWhere)
{
    RECT rcNow = rcPut;
    EXPECT_FALSE(WaitUntil(
        [&] {
            rcNow = WindowRect(hDialog);
            return !EqualRect(&rcNow, &rcPut);
        },
        8 * kMonitorMs))
        << "moved from " << pszWhere << " " << Describe(rcPut) << " to " << Describe(rcNow);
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
        // Under Wine the window that auto-play has just activated can come out above a topmost
        // window that opened a moment before; a program that keeps its window on top raises it
        // again.
        return m_hWnd && WaitUntil(
                             [&] {
                                 if (IsSeenAt(m_hWnd, rc))
                                     return true;
                                 SetWindowPos(m_hWnd, bTopmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                                              SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                                 return false;
                             },
                             10000);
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

// Windows drags a window whole by default; Wine draws an outline unless told otherwise. A whole
// window shows where the drag has taken it before the button is let go.
class WholeWindowDrag
{
public:
    WholeWindowDrag()
    {
        SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &m_bBefore, 0);
        SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, SPIF_SENDCHANGE);
    }
    ~WholeWindowDrag() { SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, m_bBefore, nullptr, SPIF_SENDCHANGE); }
    WholeWindowDrag(const WholeWindowDrag&) = delete;
    WholeWindowDrag& operator=(const WholeWindowDrag&) = delete;

private:
    BOOL m_bBefore = FALSE;
};

// Quorvane.exe with quick settings beside the table, in a game.
class CoveredTable : public ::testing::Test
{
protected:
    // The table taken to the game and the program started beside it, with the game found and
    // the page fitted to it.
    void StartAtTheTable(const CoverTable& table, int nSeed, const std::string& settings = "")
    {
        ASSERT_TRUE(m_table.Start(std::string(table.arguments) + " --seed " + std::to_string(nSeed) +
                                  kCoverTablePlace));
        MovePointerSteadily(kRestPoint);
        ASSERT_TRUE(m_assistant.Start(kQuickSettings + settings));
        for (const char* pszAction : table.toTheGame)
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
        return WaitUntil(
            [&] {
                if (m_assistant.IsAutoPlayOn() == bOn)
                    return true;
                SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(kIdAutoPlay, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(hDialog, kIdAutoPlay)));
                return m_assistant.WaitForAutoPlay(bOn, 1000);
            },
            dwTimeoutMs);
    }

    // Until the table has logged nothing for two passes: a press on its way when auto-play went
    // off has been played.
    void WaitForQuietTable()
    {
        size_t nLines = m_table.Lines().size();
        DWORD dwSince = GetTickCount();
        WaitUntil(
            [&] {
                const size_t nNow = m_table.Lines().size();
                if (nNow != nLines) {
                    nLines = nNow;
                    dwSince = GetTickCount();
                }
                return GetTickCount() - dwSince >= Deadline(2 * kPassMs);
            },
            10000);
    }

    // Dice on the table: the test rolls when the turn has not begun.
    void RollWhenNoDice()
    {
        ASSERT_FALSE(m_table.WaitFor("game over", 0, 0)) << "the game ended before the test did";
        const RECT rcDie = TargetOnScreen(m_table, "die", 0);
        if (!IsRectEmpty(&rcDie))
            return;
        const size_t nLines = m_table.Lines().size();
        ASSERT_TRUE(m_table.ClickTarget("roll")) << m_table.Tail(8);
        ASSERT_TRUE(m_table.WaitForEvent("roll ", nLines, 5000)) << m_table.Tail(8);
    }

    RECT DialogRect() const { return WindowRect(m_assistant.Dialog()); }

    // Puts the dialog's top-left corner at pt as another program does, a window tool or the
    // keyboard's move: brought to the front, then moved. Where it was put (the program may have
    // moved it since); empty when it could not be put there.
    RECT PutDialog(POINT pt)
    {
        SetForegroundWindow(m_assistant.Dialog());
        return MoveDialog(pt, 0);
    }

    // Moves the dialog's top-left corner to pt where it stands in the z-order (under Wine a window
    // put after another program's window may show above it); as PutDialog.
    RECT MoveDialog(POINT pt, UINT nFlags = SWP_NOZORDER)
    {
        const RECT rc = DialogRect();
        if (!SetWindowPos(m_assistant.Dialog(), HWND_TOP, pt.x, pt.y, 0, 0,
                          SWP_NOSIZE | SWP_NOACTIVATE | nFlags))
            return {};
        return {pt.x, pt.y, pt.x + rc.right - rc.left, pt.y + rc.bottom - rc.top};
    }

    // Brings the dialog back in front of the table without taking the foreground from it. Under
    // Wine the table's window, once activated, shows above other programs' windows, topmost ones
    // too, while the z-order keeps them above it.
    void ShowDialogInFront()
    {
        // The table has handled its activation.
        SendMessageA(m_table.Frame(), WM_NULL, 0, 0);
        SetWindowPos(m_assistant.Dialog(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // Drags the dialog by its title bar with the mouse, as the user does, until its top-left
    // corner is at pt. The dialog where the drag left it while the button was still held: no
    // program moves it from under the user's hand.
    RECT DragDialog(POINT pt)
    {
        const HWND hDialog = m_assistant.Dialog();
        const RECT rc = DialogRect();
        // Right of the caption's icon, left of its buttons.
        POINT grip = {rc.left + 80, rc.top};
        while (grip.y < rc.top + 40 &&
               SendMessageA(hDialog, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)) != HTCAPTION)
            ++grip.y;
        WholeWindowDrag wholeWindow;
        MovePointerSteadily(grip);
        RECT rcHeld = {};
        {
            HeldButton button;
            const int nSteps = 10;
            for (int i = 1; i <= nSteps; ++i)
                MovePointerSteadily(
                    {grip.x + (pt.x - rc.left) * i / nSteps, grip.y + (pt.y - rc.top) * i / nSteps});
            WaitUntil(
                [&] {
                    rcHeld = DialogRect();
                    return rcHeld.left == pt.x && rcHeld.top == pt.y;
                },
                2000);
        }
        MovePointerSteadily(kRestPoint);
        return rcHeld;
    }

    // The game's anchor and the place around it where it is looked for while it is tracked.
    RECT AnchorPlace() const
    {
        const POINT a = AnchorOnScreen(m_table);
        return {a.x - 25, a.y - 25, a.x + 26, a.y + 26};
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
        EXPECT_FALSE(WaitUntil([&] { return CountPresses(input) > 0; }, 5 * kPassMs))
            << "pressed while covered";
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

    // Auto-play is switched on (if it is not yet) and plays the table; then it stops.
    void ExpectPlay()
    {
        const size_t nClicks = CountClicks(m_table);
        ASSERT_TRUE(SwitchAutoPlay(true, 10000)) << "auto-play refused\n" << m_table.Tail(8);
        EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > nClicks; }, 8000)) << "no play\n"
                                                                                     << m_table.Tail(8);
        ASSERT_TRUE(SwitchAutoPlay(false));
        WaitForQuietTable();
    }

    void ExpectDialogStays(const RECT& rcPut, const char* pszWhere) const
    {
        ExpectStays(m_assistant.Dialog(), rcPut, pszWhere);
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

// The same on the party table and on the single-player dice table.
class CoveredTables : public CoveredTable, public ::testing::WithParamInterface<const CoverTable*>
{
protected:
    void StartAtTheTable(int nSeed, const std::string& settings = "")
    {
        CoveredTable::StartAtTheTable(*GetParam(), nSeed, settings);
    }
};

// Another program's standard dialog (every message box is one), or a window of a Qt or WPF
// program, over a die or the card hides what the game shows there: read, it would be taken for
// the game, and a press would go through it. The program's own about box hides it just as well.
TEST_P(CoveredTables, AnyWindowOverWhatTheGameReadsStopsPlayUntilItGoes)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(41));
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
        const RECT rc = TargetOnScreen(m_table, c.pszTarget, 4);
        ASSERT_FALSE(IsRectEmpty(&rc)) << m_table.Tail(4);
        const size_t nClicks = CountClicks(m_table);
        if (std::string(c.pszKind) == "about") {
            const HWND hAbout = OpenAboutBoxOver(rc);
            ASSERT_TRUE(hAbout) << "no about box over the table";
            ASSERT_NO_FATAL_FAILURE(ExpectNoPlayUnder(hAbout, rc));
            PostMessageA(hAbout, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hAbout); }, 5000));
        } else {
            OtherWindow cover;
            ASSERT_TRUE(cover.Open(c.pszKind, rc)) << DescribeSeenAt(rc);
            ASSERT_NO_FATAL_FAILURE(ExpectNoPlayUnder(cover.Handle(), rc));
            cover.Close();
        }
        ASSERT_NO_FATAL_FAILURE(ExpectPlayAgain(nClicks));
    }
}

// Over the browser's own strips, the page around the game and between what is read of it, and
// the window's frame, a window hides nothing that the game is read from or clicked in.
TEST_P(CoveredTables, AWindowBesideWhatTheGameReadsLetsPlayGoOn)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(42));
    for (const CoverPlace& place : PlacesBesideTheGame(m_table, *GetParam())) {
        SCOPED_TRACE(place.name);
        ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
        OtherWindow window;
        ASSERT_TRUE(window.Open("plain", place.rc)) << Describe(place.rc) << ", " << DescribeSeenAt(place.rc);
        ASSERT_NO_FATAL_FAILURE(ExpectPlay());
    }
}

// The main dialog laid over the game, on the party table and the single-player table.
using DialogOverTables = CoveredTables;

// The dialog put over the game's anchor, where the game is found, would leave the game unfound
// for as long as it lay there: it steps beside the game, and the game is played on. Whoever put
// it there, and whether auto-play runs or not.
TEST_P(DialogOverTables, TheDialogOverTheAnchorStepsOffAndTheGameIsPlayedOn)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(43));
    const struct
    {
        const char* name;
        bool bDragged;
        bool bAutoPlay;
    } kDrops[] = {
        {"put there by another program", false, false},
        {"put there by another program while auto-play runs", false, true},
        {"dragged there with the mouse", true, false},
    };
    for (const auto& drop : kDrops) {
        SCOPED_TRACE(drop.name);
        ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
        if (drop.bAutoPlay) {
            ASSERT_TRUE(SwitchAutoPlay(true));
        }
        const RECT rcAnchor = AnchorPlace();
        // The anchor well inside the dialog.
        const POINT pt = {rcAnchor.left - 40, rcAnchor.top - 30};
        const RECT rcDropped = drop.bDragged ? DragDialog(pt) : PutDialog(pt);
        ASSERT_TRUE(rcDropped.left == pt.x && rcDropped.top == pt.y)
            << "the dialog went to " << Describe(rcDropped);
        const size_t nClicks = CountClicks(m_table);
        RECT rcDialog = rcDropped;
        EXPECT_TRUE(WaitUntil(
            [&] {
                rcDialog = DialogRect();
                return !Overlap(rcDialog, rcAnchor);
            },
            kStepOffMs))
            << "the dialog stays over the anchor " << Describe(rcDialog);
        if (drop.bAutoPlay) {
            EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > nClicks; }, 8000))
                << "no play once the dialog stepped off\n"
                << m_table.Tail(8);
            ASSERT_TRUE(SwitchAutoPlay(false));
            WaitForQuietTable();
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectPlay());
        }
    }
}

// Another program's window over the game's anchor hides the game: the status says so, nothing is
// clicked, and the dialog, which that window hides where it lies over the anchor's place too, is
// not what covers the game: it stays. Once the window goes the game is played again.
TEST_P(DialogOverTables, AnotherWindowOverTheAnchorCoversTheGameAndLeavesTheDialogBeneathIt)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(44));
    ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
    const RECT rcAnchor = AnchorPlace();
    RECT rcOver = rcAnchor;
    InflateRect(&rcOver, 15, 15);
    ASSERT_TRUE(SwitchAutoPlay(true));
    ShowDialogInFront();
    // The window opens above the dialog, which is then put over the anchor's place beneath it.
    OtherWindow other;
    ASSERT_TRUE(other.Open("dialog", rcOver)) << DescribeSeenAt(rcOver);
    const RECT rcPut = MoveDialog({rcAnchor.left + 5, rcAnchor.top + 5});
    ASSERT_TRUE(IsSeenAt(other.Handle(), rcAnchor));
    ASSERT_NO_FATAL_FAILURE(ExpectNoPlayUnder(other.Handle(), rcOver));
    const size_t nClicks = CountClicks(m_table);
    EXPECT_TRUE(ShowsStatus(m_assistant.Dialog(), kCoveredText))
        << "the status does not say why nothing is played";
    ExpectDialogStays(rcPut, "beneath the other window");
    other.Close();
    ASSERT_NO_FATAL_FAILURE(ExpectPlayAgain(nClicks));
}

// The dialog keeps off what the game is read from and clicked in, and nothing more: beside the
// game, where the user put it, it stays; below the game window, or beneath another window, it
// hides nothing and stays too. Not always on top, as the options allow.
TEST_P(DialogOverTables, TheDialogMovesOffWhatTheGameReadsOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(45, "[GENERAL]\nAlwaysOnTop:=0\n"));
    ASSERT_NO_FATAL_FAILURE(RollWhenNoDice());
    const RECT rcDice = FromAnchor(m_table, GetParam()->dice);
    const POINT ptOverDice = {rcDice.left + 20, rcDice.top + 10};

    // Over the dice it moves off them (and proves that its passes run).
    const RECT rcOverDice = PutDialog(ptOverDice);
    RECT rcDialog = rcOverDice;
    EXPECT_TRUE(WaitUntil(
        [&] {
            rcDialog = DialogRect();
            return !EqualRect(&rcDialog, &rcOverDice);
        },
        10000))
        << "the dialog stays over the dice";
    EXPECT_FALSE(Overlap(rcDialog, rcDice)) << Describe(rcDialog);

    // Over the page left of the game, and partly beside the browser, it stays.
    const RECT rcGame = FromAnchor(m_table, GetParam()->game);
    const POINT ptBeside = {rcGame.left - 10 - (rcDialog.right - rcDialog.left), rcGame.top};
    ExpectDialogStays(PutDialog(ptBeside), "beside the game");

    // Over the dice below the game window, brought in front of it beside the game: the game is
    // played over it.
    SetWindowPos(m_table.Frame(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const RECT rcBelow = MoveDialog(ptOverDice);
    ASSERT_TRUE(IsSeenAt(m_table.Frame(), rcDice)) << "the dialog is not below the game window";
    ASSERT_NO_FATAL_FAILURE(ExpectPlay());
    ExpectDialogStays(rcBelow, "below the game window");

    // Over the dice beneath another program's window, which covers the game: it stays until the
    // window goes, and then it lies over the dice.
    PutDialog(ptBeside);
    RECT rcOther = rcBelow;
    InflateRect(&rcOther, 10, 10);
    OtherWindow other;
    ASSERT_TRUE(other.Open("dialog", rcOther)) << DescribeSeenAt(rcOther);
    const RECT rcBeneath = MoveDialog(ptOverDice);
    ASSERT_TRUE(IsSeenAt(other.Handle(), rcBeneath)) << "the dialog is not beneath the other window";
    ExpectDialogStays(rcBeneath, "beneath another window");
    other.Close();
    EXPECT_TRUE(WaitUntil([&] { return !Overlap(DialogRect(), rcDice); }, 10000))
        << "the dialog stays over the dice once the other window has gone";
}

std::string TableName(const ::testing::TestParamInfo<const CoverTable*>& info)
{
    return info.param->name;
}

INSTANTIATE_TEST_SUITE_P(Tables, CoveredTables, ::testing::Values(&kPartyCoverTable, &kSoloCoverTable),
                         TableName);
INSTANTIATE_TEST_SUITE_P(Tables, DialogOverTables, ::testing::Values(&kPartyCoverTable, &kSoloCoverTable),
                         TableName);

// A refused press does not lengthen the wait for the next: when a page that stopped answering
// right after a roll answers again, or a dialog that lay over it for as long goes, the first
// press comes within two passes; and a frozen page is not pressed again and again.
TEST_F(CoveredTable, PlayResumesWithinTwoPassesOfALongFreezeOrCover)
{
    ASSERT_NO_FATAL_FAILURE(StartAtTheTable(kPartyCoverTable, 46));
    OtherWindow dialog;
    ASSERT_TRUE(dialog.Open("dialog", kParked));
    const DWORD dwLengthMs = 20000;
    for (bool bFreeze : {true, false}) {
        SCOPED_TRACE(bFreeze ? "a frozen page" : "a dialog over the dice and the card");
        // Dice, card, roll button and marks; the anchor below them stays clear.
        const RECT rcCover = FromAnchor(m_table, {-20, -312, 525, -15});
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
        // The length of the freeze or the cover, not a wait for anything.
        Sleep(dwLengthMs);
        const int nPresses = CountPresses(input);
        if (bFreeze)
            ResumeThread(m_table.MainThread());
        else
            ASSERT_TRUE(dialog.MoveTo(kParked));
        input.Clear();
        const DWORD dwEnd = GetTickCount();
        const bool bPressed = WaitUntil([&] { return CountPresses(input) > 0; }, kFirstPressMs);

        EXPECT_LE(nPresses, bFreeze ? 1 : 0) << "presses in " << dwLengthMs << " ms";
        EXPECT_TRUE(bPressed) << "no press " << GetTickCount() - dwEnd << " ms after the end";
        ASSERT_TRUE(SwitchAutoPlay(false));
        WaitForQuietTable();
    }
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
    ExpectStays(hDialog, WindowRect(hDialog), "over the browser");
    EXPECT_TRUE(assistant.Stop());
}

} // namespace
