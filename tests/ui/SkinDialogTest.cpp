/*
 * Tests of CSkinDialog and its CBitmapBtn buttons on a real screen. RunDialog installs a thread
 * mouse hook and runs CTestSkinDlg modally; that dialog sizes itself to a fixed client area,
 * places its four buttons and posts itself WM_RUN_BODY, so each test body runs once the window is
 * up and active. Bodies capture the client area from the screen and compare it pixel by pixel with
 * resource pictures, move the real cursor with SendInput, checked through the hook's record, or
 * hand a button its mouse messages directly. The last test repeats the drawing paths and checks
 * that no GDI objects are left behind.
 */
#include "ui/SkinDialog.h"

#include "tests/framework/GdiCount.h"

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/toolkit/Deadline.h"
#include "tests/ui/Pictures.h"

namespace {

// Folding takes kFold rows off the window's height, leaving 328 - 232 = 96 client rows.
const int kClientWidth = 227, kClientHeight = 328, kFold = 232;
const int kAutoPlay = 1003, kShowHint = 1004, kPlayHint = 1005, kCollapse = 1006;
const int kButtonWidth = 92, kButtonHeight = 31;
const UINT WM_RUN_BODY = WM_APP + 1;

// Buttons are placed here at their expanded positions; folding moves them up by kFold, so Show
// Hint goes from y 235 to y 3.
struct ButtonPlace
{
    int nID;
    POINT pt; // client position while expanded
} const kButtons[] = {
    {kShowHint, {15, 235}}, {kPlayHint, {15, 269}}, {kAutoPlay, {119, 235}}, {kCollapse, {119, 269}}};

// Drains the queue at least once even for 0 ms; the unsigned subtraction of tick counts stays
// right across a wrap of GetTickCount.
void Pump(DWORD nMilliseconds)
{
    DWORD dwStart = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    } while (::GetTickCount() - dwStart < nMilliseconds);
}

// Where the last mouse message that this thread took put the mouse, on the screen: where the
// system last told the windows the mouse was.
POINT s_ptMouseMessage = {-1, -1};

// Only HC_ACTION calls carry a message that is actually taken; the point in MOUSEHOOKSTRUCT is in
// screen coordinates.
LRESULT CALLBACK RecordMouseMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
        s_ptMouseMessage = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

POINT ScreenPoint(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ::ClientToScreen(hWnd, &pt);
    return pt;
}

void SendMouse(DWORD dwFlags, POINT ptScreen = {0, 0})
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    // Absolute input is scaled to 0..65535 across the screen and rounded: with 1024 pixels across,
    // x 512 gives (512 * 65536 + 512) / 1024 = 32768.
    input.mi.dx = (ptScreen.x * 65536 + cx / 2) / cx;
    input.mi.dy = (ptScreen.y * 65536 + cy / 2) / cy;
    input.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(input));
    // Lets the move reach the windows and the hook before the caller checks it.
    Pump(100);
}

// The cursor is at the point, and the windows were last told so.
bool MouseAt(POINT ptScreen)
{
    POINT pt;
    ::GetCursorPos(&pt);
    return pt.x == ptScreen.x && pt.y == ptScreen.y && s_ptMouseMessage.x == ptScreen.x &&
           s_ptMouseMessage.y == ptScreen.y;
}

// Under Wine a synthetic move now and then gets lost, or undone by a late echo of an earlier
// one from the display server. An echo can also leave the two apart: the cursor where the move
// put it, but the windows last told of the earlier point (a button lit again, say), and nothing
// puts them right until the mouse moves again. The move is sent again until the cursor and the
// windows' last message both stay at the point.
void MoveMouseTo(POINT ptScreen)
{
    // After ten tries the move is given up; the checks of the test that follows then fail.
    for (int i = 0; i < 10; ++i) {
        SendMouse(MOUSEEVENTF_MOVE, ptScreen);
        if (!MouseAt(ptScreen))
            continue;
        // A match is checked again after a pause, so a late echo that undoes the move is caught.
        Pump(100);
        if (MouseAt(ptScreen))
            return;
    }
}

// The window's client area as the screen shows it.
Pixels CaptureClient(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump(50);
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    CDC screen(::GetDC(nullptr));
    CDC memDC;
    memDC.CreateCompatibleDC(&screen);
    CBitmap shot;
    // Attached so that CBitmap deletes the bitmap when it goes out of scope.
    shot.Attach(::CreateCompatibleBitmap(screen, rc.right, rc.bottom));
    HGDIOBJ hOld = memDC.SelectObject(&shot);
    memDC.BitBlt(0, 0, rc.right, rc.bottom, &screen, origin.x, origin.y, SRCCOPY);
    // The bitmap is selected out of the memory DC before GetDIBits reads it, as that function
    // requires.
    memDC.SelectObject(hOld);
    Pixels pixels = ReadBitmap(memDC, shot, rc.right, rc.bottom);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

bool Inside(const RECT& rc, int x, int y)
{
    // Right and bottom edges are excluded, as in every Windows RECT.
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// The client points whose pixel differs from the skin's row y + nSkinTop, outside the
// given rectangles.
std::vector<POINT> SkinDifferences(const Pixels& shot, const Pixels& skin, int nSkinTop,
                                   const std::vector<RECT>& excluded)
{
    // Client pixel (x, y) is compared with skin pixel (x, y + nSkinTop): folded, client (10, 5) is
    // checked against skin (10, 237). The skin must be at least as wide as the shot and nSkinTop
    // rows taller, because At does no bounds check.
    std::vector<POINT> differences;
    for (int y = 0; y < shot.h; ++y) {
        for (int x = 0; x < shot.w; ++x) {
            bool bExcluded = false;
            for (const RECT& rc : excluded)
                bExcluded = bExcluded || Inside(rc, x, y);
            if (!bExcluded && shot.At(x, y) != skin.At(x, y + nSkinTop))
                differences.push_back({x, y});
        }
    }
    return differences;
}

// A dialog with the main dialog's skin and buttons that runs a test body once it shows.
class CTestSkinDlg : public CSkinDialog
{
    DECLARE_MESSAGE_MAP()
public:
    CTestSkinDlg() : CSkinDialog(300, 156) {}

    // Run by OnRunBody; the dialog ends with IDOK after it returns.
    std::function<void(CTestSkinDlg&)> m_body;
    using CSkinDialog::m_bExpanded;
    using CSkinDialog::m_btnCollapse;
    using CSkinDialog::m_btnPlayHint;
    using CSkinDialog::m_font;
    using CSkinDialog::m_rcText;
    using CSkinDialog::m_strText;

    HWND Button(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    // The button's rectangle in the dialog's client coordinates.
    RECT ButtonRect(int nID) const
    {
        RECT rc;
        ::GetWindowRect(Button(nID), &rc);
        ScreenToClient(&rc);
        return rc;
    }
    POINT ButtonCentreOnScreen(int nID) const
    {
        RECT rc = ButtonRect(nID);
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(&pt);
        return pt;
    }
    std::vector<RECT> ButtonRects() const
    {
        std::vector<RECT> rects;
        for (const ButtonPlace& b : kButtons)
            rects.push_back(ButtonRect(b.nID));
        return rects;
    }
    // What the main dialog's fold command does to the window, the buttons and the skin.
    void Fold(bool bFold)
    {
        // Folding moves the buttons and the window's bottom up by kFold; unfolding moves them back
        // down by the same amount.
        int dy = bFold ? -kFold : kFold;
        for (const ButtonPlace& b : kButtons) {
            RECT rc = ButtonRect(b.nID);
            ::MoveWindow(Button(b.nID), rc.left, rc.top + dy, kButtonWidth, kButtonHeight, TRUE);
        }
        RECT rcWindow;
        GetWindowRect(&rcWindow);
        MoveWindow(rcWindow.left, rcWindow.top, rcWindow.right - rcWindow.left,
                   rcWindow.bottom - rcWindow.top + dy);
        m_nFoldOffset = kFold;
        m_bExpanded = !bFold;
        // Erases too, so no trace of the old layout is left in the next capture.
        Invalidate(TRUE);
    }

private:
    BOOL OnInitDialog() override
    {
        CSkinDialog::OnInitDialog();
        // Works out the window size whose client area is exactly kClientWidth by kClientHeight for
        // the dialog's styles.
        RECT rc = {0, 0, kClientWidth, kClientHeight};
        ::AdjustWindowRectEx(&rc, GetStyle(), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)));
        // Topmost, so that no other window covers what the screen captures read.
        SetWindowPos(HWND_TOPMOST, 100, 100, rc.right - rc.left, rc.bottom - rc.top, 0);
        for (const ButtonPlace& b : kButtons)
            ::MoveWindow(Button(b.nID), b.pt.x, b.pt.y, kButtonWidth, kButtonHeight, TRUE);
        // Posted, so the body runs only after the dialog is shown and its modal loop is running.
        PostMessage(WM_RUN_BODY);
        return TRUE;
    }
    LRESULT OnRunBody(WPARAM, LPARAM)
    {
        // Makes up to 20 tries, 100 ms apart, to become the active window, since the buttons do
        // not light while another program is active.
        for (int i = 0; i < 20 && ::GetActiveWindow() != m_hWnd; ++i) {
            SetForegroundWindow();
            Pump(100);
        }
        // The mouse rests on the bare skin, off every button, wherever the last test left it.
        MoveMouseTo(ScreenPoint(m_hWnd, 60, 200));
        if (m_body)
            m_body(*this);
        EndDialog(IDOK);
        return 0;
    }
};

// clang-format off
MESSAGE_MAP(CTestSkinDlg, CSkinDialog,
    ON_MESSAGE(WM_RUN_BODY, OnRunBody));
// clang-format on

void RunDialog(const std::function<void(CTestSkinDlg&)>& body)
{
    // Cleared so that a point recorded in an earlier test cannot satisfy MouseAt.
    s_ptMouseMessage = {-1, -1};
    // Hooks only this thread, so no module handle is needed.
    const HHOOK hHook = ::SetWindowsHookExA(WH_MOUSE, &RecordMouseMessage, nullptr, ::GetCurrentThreadId());
    CTestSkinDlg dlg;
    dlg.m_body = body;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ::UnhookWindowsHookEx(hHook);
}

// Differing pixels between the button's place on the screen and a picture.
int PictureDifferences(const Pixels& shot, const RECT& rcButton, UINT nPicture)
{
    Pixels picture = LoadPicture(nPicture);
    int n = 0;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            // The picture's top-left pixel lines up with the button's top-left corner; the shot
            // must cover the whole picture.
            if (shot.At(rcButton.left + x, rcButton.top + y) != picture.At(x, y))
                ++n;
        }
    }
    return n;
}

// What the button draws now, drawn into a bitmap of its own.
Pixels DrawButton(CBitmapBtn& button)
{
    // DrawItem is called directly into a memory bitmap, so the result shows the button's state at
    // this moment, before any repaint or later mouse message can change it.
    CDC screen(::GetDC(nullptr));
    CDC memDC;
    memDC.CreateCompatibleDC(&screen);
    CBitmap picture;
    picture.Attach(::CreateCompatibleBitmap(screen, kButtonWidth, kButtonHeight));
    HGDIOBJ hOld = memDC.SelectObject(&picture);
    DRAWITEMSTRUCT item = {
        ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, button.m_hWnd, memDC, {0, 0, kButtonWidth, kButtonHeight}, 0};
    button.DrawItem(&item);
    memDC.SelectObject(hOld);
    ::ReleaseDC(nullptr, screen);
    return ReadBitmap(memDC, picture, kButtonWidth, kButtonHeight);
}

int CountThreadWindows(const char* pszClass)
{
    struct Search
    {
        const char* pszClass;
        int nFound;
    } search = {pszClass, 0};
    // A lambda without captures converts to the WNDENUMPROC that EnumThreadWindows takes; class
    // names are compared without regard to case.
    auto count = [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* p = reinterpret_cast<Search*>(lParam);
        char szClass[64] = {};
        ::GetClassNameA(hWnd, szClass, sizeof(szClass));
        p->nFound += lstrcmpiA(szClass, p->pszClass) == 0;
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&search));
    return search.nFound;
}

TEST(CSkinDialog, PaintsTheSkinAndTheStartPictures)
{
    RunDialog([](CTestSkinDlg& dlg) {
        Pixels shot = CaptureClient(dlg);
        // These sizes are asserted first, because the pixel comparisons below index without bounds
        // checks.
        ASSERT_EQ(shot.w, kClientWidth);
        ASSERT_EQ(shot.h, kClientHeight);
        // Apart from the buttons, every client pixel must match the skin.
        EXPECT_TRUE(SkinDifferences(shot, LoadPicture(156), 0, dlg.ButtonRects()).empty());
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kAutoPlay), 150), 0);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kPlayHint), 144), 0);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kCollapse), 138), 0);
        // The default button was lit when it was bound, but loading its pictures put it out.
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kShowHint), 147), 0);
    });
}

TEST(CSkinDialog, TextRectanglesHangFromTheBottomRightCorner)
{
    RunDialog([](CTestSkinDlg& dlg) {
        // Each slot's expected rectangle; slot 1 ends at the client's right edge, 227, and at row
        // 324, four rows above the bottom.
        const RECT expected[] = {{9, 307, 152, 324},
                                 {168, 309, 227, 324},
                                 {17, 190, 116, 203},
                                 {120, 190, 222, 203},
                                 {17, 205, 222, 220}};
        for (int i = 0; i < CSkinDialog::kTextSlots; ++i)
            EXPECT_TRUE(::EqualRect(&dlg.m_rcText[i], &expected[i])) << "slot " << i;
        // Minimising sends a zero height, which leaves the rectangles alone.
        dlg.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
        for (int i = 0; i < CSkinDialog::kTextSlots; ++i)
            EXPECT_TRUE(::EqualRect(&dlg.m_rcText[i], &expected[i])) << "slot " << i;
    });
}

TEST(CSkinDialog, StatusTextsStayInsideTheirRectangles)
{
    RunDialog([](CTestSkinDlg& dlg) {
        // Texts meant to overfill their slots, so any drawing past a slot's edge would show.
        const char* texts[] = {"Monitoring game...", "01:02:03", "Games: 1234567890123456789", "Best: 300",
                               "Plastic board and dice only, and more that does not fit"};
        for (int i = 0; i < CSkinDialog::kTextSlots; ++i)
            EXPECT_TRUE(dlg.SetText(i, texts[i], TRUE));
        Pixels shot = CaptureClient(dlg);
        // With no text drawn, every pixel outside the buttons matches the skin, so each difference
        // here is text.
        std::vector<POINT> drawn = SkinDifferences(shot, LoadPicture(156), 0, dlg.ButtonRects());
        int nInSlot[CSkinDialog::kTextSlots] = {};
        for (const POINT& pt : drawn) {
            bool bInside = false;
            for (int i = 0; i < CSkinDialog::kTextSlots; ++i) {
                if (Inside(dlg.m_rcText[i], pt.x, pt.y)) {
                    ++nInSlot[i];
                    bInside = true;
                }
            }
            EXPECT_TRUE(bInside) << "text drawn at " << pt.x << "," << pt.y;
            // In 0x00RRGGBB the mask keeps the red byte, which must be zero for each text pixel.
            EXPECT_EQ(shot.At(pt.x, pt.y) & 0xFF0000, 0u); // dark text on the light band
        }
        for (int i = 0; i < CSkinDialog::kTextSlots; ++i)
            EXPECT_GT(nInSlot[i], 0) << "slot " << i;

        LOGFONTA lf = {};
        ::GetObjectA(dlg.m_font.m_hObject, sizeof(lf), &lf);
        // A negative height asks for a character height of 13 pixels.
        EXPECT_EQ(lf.lfHeight, -13);
        EXPECT_EQ(lf.lfWeight, FW_NORMAL);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    });
}

TEST(CSkinDialog, SetTextChecksTheSlotAndRedrawsOnlyItsRectangle)
{
    RunDialog([](CTestSkinDlg& dlg) {
        dlg.SetText(0, "before", FALSE);
        // Only slots 0 to 4 are taken; a refused call leaves slot 0's text as it was.
        EXPECT_FALSE(dlg.SetText(5, "x", TRUE));
        EXPECT_FALSE(dlg.SetText(-1, "x", TRUE));
        EXPECT_EQ(dlg.m_strText[0], "before");

        ::ValidateRect(dlg, nullptr);
        RECT rcUpdate;
        dlg.SetText(1, "quiet", FALSE);
        EXPECT_EQ(dlg.m_strText[1], "quiet");
        // With FALSE the text changes but nothing is queued for repainting.
        EXPECT_FALSE(::GetUpdateRect(dlg, &rcUpdate, FALSE));

        EXPECT_TRUE(dlg.SetText(0, nullptr, TRUE));
        EXPECT_TRUE(dlg.m_strText[0].IsEmpty());
        ASSERT_TRUE(::GetUpdateRect(dlg, &rcUpdate, FALSE));
        // Only slot 0's rectangle is invalidated.
        EXPECT_TRUE(::EqualRect(&rcUpdate, &dlg.m_rcText[0]));
    });
}

TEST(CSkinDialog, FoldedPaintStartsAtSkinRow232)
{
    RunDialog([](CTestSkinDlg& dlg) {
        dlg.SetText(0, "Playing...", TRUE);
        dlg.SetText(2, "Games: 3", TRUE);
        dlg.Fold(true);
        dlg.SetCollapseState(FALSE);
        Pixels shot = CaptureClient(dlg);
        // Folded, the client area is 328 - 232 = 96 rows high.
        ASSERT_EQ(shot.h, kClientHeight - kFold);
        // Slot 2's rectangle moves up with the fold: top 190 - 232 = -42 and bottom 203 - 232 =
        // -29, above the client area, so its text is not shown.
        EXPECT_EQ(dlg.m_rcText[2].top, -42);
        EXPECT_EQ(dlg.m_rcText[2].bottom, -29);
        std::vector<RECT> excluded = dlg.ButtonRects();
        // Slots 0 and 1 stay inside the folded client area, so only their text may differ from the
        // skin there.
        excluded.push_back(dlg.m_rcText[0]);
        excluded.push_back(dlg.m_rcText[1]);
        EXPECT_TRUE(SkinDifferences(shot, LoadPicture(156), kFold, excluded).empty());
        // Without slots 0 and 1 excluded, the text "Playing..." shows up as differences.
        EXPECT_FALSE(SkinDifferences(shot, LoadPicture(156), kFold, dlg.ButtonRects()).empty()); // slot 0
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kCollapse), 141), 0);

        dlg.Fold(false);
        // Unfolded again, the skin is compared from its row 0.
        dlg.SetCollapseState(TRUE);
        shot = CaptureClient(dlg);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kCollapse), 138), 0);
        std::vector<RECT> texts(dlg.m_rcText, dlg.m_rcText + CSkinDialog::kTextSlots);
        excluded = dlg.ButtonRects();
        excluded.insert(excluded.end(), texts.begin(), texts.end());
        EXPECT_TRUE(SkinDifferences(shot, LoadPicture(156), 0, excluded).empty());
    });
}

TEST(CSkinDialog, AutoPlayStateSwitchesPicturesAndDisablesTheHintButtons)
{
    RunDialog([](CTestSkinDlg& dlg) {
        dlg.SetAutoPlayState(TRUE);
        Pixels shot = CaptureClient(dlg);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kAutoPlay), 153), 0);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kPlayHint), 162), 0);
        EXPECT_FALSE(::IsWindowEnabled(dlg.Button(kPlayHint)));
        EXPECT_FALSE(::IsWindowEnabled(dlg.Button(kShowHint)));

        // Folded, Show Hint stays disabled when auto-play stops.
        dlg.m_bExpanded = FALSE;
        dlg.SetAutoPlayState(FALSE);
        EXPECT_FALSE(::IsWindowEnabled(dlg.Button(kShowHint)));
        dlg.m_bExpanded = TRUE;
        dlg.SetAutoPlayState(FALSE);
        shot = CaptureClient(dlg);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kAutoPlay), 150), 0);
        EXPECT_EQ(PictureDifferences(shot, dlg.ButtonRect(kPlayHint), 144), 0);
        EXPECT_TRUE(::IsWindowEnabled(dlg.Button(kPlayHint)));
        EXPECT_TRUE(::IsWindowEnabled(dlg.Button(kShowHint)));
    });
}

TEST(CBitmapBtn, LightsWhileTheMouseIsOverIt)
{
    RunDialog([](CTestSkinDlg& dlg) {
        RECT rc = dlg.ButtonRect(kPlayHint);
        POINT ptSkin = ScreenPoint(dlg, 60, 200);
        // Starting off every button, the move onto the button is one that enters it.
        MoveMouseTo(ptSkin);
        MoveMouseTo(dlg.ButtonCentreOnScreen(kPlayHint));
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 145), 0);
        // The lit button holds the capture, so it can see the mouse leave.
        EXPECT_EQ(::GetCapture(), dlg.Button(kPlayHint));

        MoveMouseTo(ptSkin);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 144), 0);
        // Leaving puts the light out and releases the capture.
        EXPECT_EQ(::GetCapture(), nullptr);

        ::EnableWindow(dlg.Button(kPlayHint), FALSE);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 162), 0);
    });
}

// The cases below hand the button its mouse messages directly, with the real cursor parked
// where the moves that the system makes up (after a capture change, say) change nothing.
const POINT kOverButton = {kButtonWidth / 2, kButtonHeight / 2};
// A client point 30 pixels to the left of the button, outside it.
const POINT kLeftOfButton = {-30, kButtonHeight / 2};

// The message goes straight to the button, so the real cursor's position plays no part in what it
// sees.
void SendMouseMove(HWND hButton, POINT ptClient, WPARAM nFlags)
{
    ::SendMessageA(hButton, WM_MOUSEMOVE, nFlags, MAKELPARAM(ptClient.x, ptClient.y));
}

TEST(CBitmapBtn, PressedWinsAndADisabledButtonStaysLit)
{
    RunDialog([](CTestSkinDlg& dlg) {
        RECT rc = dlg.ButtonRect(kPlayHint);
        HWND hButton = dlg.Button(kPlayHint);
        // The real cursor is parked on the button, so moves the system makes up agree with the
        // ones sent by hand.
        MoveMouseTo(dlg.ButtonCentreOnScreen(kPlayHint));
        SendMouseMove(hButton, kOverButton, 0);
        ::SendMessageA(hButton, BM_SETSTATE, TRUE, 0);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 146), 0);
        ::SendMessageA(hButton, BM_SETSTATE, FALSE, 0);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 145), 0);
        ::EnableWindow(hButton, FALSE);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 145), 0);
    });
}

TEST(CBitmapBtn, TrackingWithThePrimaryButtonDown)
{
    RunDialog([](CTestSkinDlg& dlg) {
        RECT rc = dlg.ButtonRect(kAutoPlay);
        HWND hButton = dlg.Button(kAutoPlay);
        // The real cursor is parked on bare skin, away from the buttons.
        MoveMouseTo(ScreenPoint(dlg, 110, 200));

        // A drag that comes onto the button does not light it.
        SendMouseMove(hButton, kOverButton, MK_LBUTTON);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 150), 0);

        // Leaving a lit button with the button held puts the light out but keeps the capture.
        SendMouseMove(hButton, kOverButton, 0);
        EXPECT_EQ(::GetCapture(), hButton);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 151), 0);
        SendMouseMove(hButton, kOverButton, 0);
        SendMouseMove(hButton, kLeftOfButton, MK_LBUTTON);
        EXPECT_EQ(::GetCapture(), hButton);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 150), 0);
        ::ReleaseCapture();
    });
}

TEST(CBitmapBtn, StaysOutWhileAnotherProgramIsActive)
{
    RunDialog([](CTestSkinDlg& dlg) {
        RECT rc = dlg.ButtonRect(kAutoPlay);
        MoveMouseTo(ScreenPoint(dlg, 110, 200));
        // A window of another thread takes the activation, as another program's would.
        DWORD dwOtherThread = 0;
        // Manual reset, so the wait below sees the event even if it was set before waiting began.
        HANDLE hActive = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::thread other([&] {
            dwOtherThread = ::GetCurrentThreadId();
            HWND hOther = ::CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 600,
                                            200, 100, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
            ::SetForegroundWindow(hOther);
            ::SetEvent(hActive);
            MSG msg;
            // The other thread keeps its own loop running so its window stays alive; it is
            // destroyed on that thread, the only thread allowed to destroy it.
            while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
                ::DispatchMessageA(&msg);
            ::DestroyWindow(hOther);
        });
        ::WaitForSingleObject(hActive, Deadline(5000));
        // The other thread's activation reaches this one a while later.
        const DWORD dwTimeoutMs = Deadline(1000);
        // The loss of activation arrives some time later, so the loop pumps messages until it
        // shows or the time is up.
        for (DWORD dwStart = ::GetTickCount();
             ::GetActiveWindow() && ::GetTickCount() - dwStart < dwTimeoutMs;)
            Pump(10);
        EXPECT_EQ(::GetActiveWindow(), nullptr);
        SendMouseMove(dlg.Button(kAutoPlay), kOverButton, 0);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 150), 0);
        ::PostThreadMessageA(dwOtherThread, WM_QUIT, 0, 0);
        other.join();
        ::CloseHandle(hActive);
    });
}

TEST(CBitmapBtn, LoadingPicturesPutsTheLightOut)
{
    RunDialog([](CTestSkinDlg& dlg) {
        RECT rc = dlg.ButtonRect(kCollapse);
        MoveMouseTo(dlg.ButtonCentreOnScreen(kCollapse));
        SendMouseMove(dlg.Button(kCollapse), kOverButton, 0);
        // Lit over the button before its pictures are replaced.
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 139), 0);
        dlg.SetCollapseState(FALSE);
        // Loading pictures releases the capture as well as putting out the light.
        EXPECT_EQ(::GetCapture(), nullptr);
        // Drawn at once: the mouse, still over the button, lights it again at its next move.
        EXPECT_EQ(PictureDifferences(DrawButton(dlg.m_btnCollapse), {0, 0, kButtonWidth, kButtonHeight}, 141),
                  0);
    });
}

TEST(CBitmapBtn, DefaultButtonStartsLitUntilItLosesTheFocus)
{
    RunDialog([](CTestSkinDlg& dlg) {
        // Placed away from the four dialog buttons, at y 100.
        const RECT rc = {15, 100, 15 + kButtonWidth, 100 + kButtonHeight};
        HWND hButton = ::CreateWindowExA(0, "BUTTON", "Show Hint", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                                         rc.left, rc.top, kButtonWidth, kButtonHeight, dlg,
                                         reinterpret_cast<HMENU>(1100), ::GetModuleHandleA(nullptr), nullptr);
        CBitmapBtn button;
        // Four pictures are loaded before subclassing; the captures compare the button with the
        // first two of them.
        button.LoadBitmaps(147, 148, 149, 163);
        ASSERT_TRUE(button.SubclassWindow(hButton));
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 148), 0);
        ::SetFocus(hButton);
        ::SetFocus(dlg.Button(kAutoPlay));
        EXPECT_EQ(PictureDifferences(CaptureClient(dlg), rc, 147), 0);
        ::DestroyWindow(hButton);
    });
}

TEST(CBitmapBtn, OwnerDrawnWithoutTabStopAndWithAHandCursor)
{
    RunDialog([](CTestSkinDlg& dlg) {
        HCURSOR hArrow = ::LoadCursorA(nullptr, IDC_ARROW);
        for (const ButtonPlace& b : kButtons) {
            HWND hButton = dlg.Button(b.nID);
            LONG_PTR style = ::GetWindowLongPtrA(hButton, GWL_STYLE);
            EXPECT_EQ(style & WS_TABSTOP, 0) << b.nID;
            EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << b.nID;
            // A TRUE reply means the button set the cursor itself, and the cursor it set is not
            // the arrow.
            LRESULT bSet = ::SendMessageA(hButton, WM_SETCURSOR, reinterpret_cast<WPARAM>(hButton),
                                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_TRUE(bSet) << b.nID;
            EXPECT_NE(::GetCursor(), nullptr);
            EXPECT_NE(::GetCursor(), hArrow);
        }
    });
}

TEST(CBitmapBtn, RelaysItsMessagesToATooltipMadeOnFirstUse)
{
    RunDialog([](CTestSkinDlg& dlg) {
        int nBefore = CountThreadWindows(TOOLTIPS_CLASSA);
        MSG msg = {dlg.Button(kPlayHint), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
        // FALSE lets the message be handled as usual; a second call reuses the tooltip instead of
        // making another, so the count grows by exactly one.
        EXPECT_FALSE(dlg.m_btnPlayHint.PreTranslateMessage(&msg));
        EXPECT_FALSE(dlg.m_btnPlayHint.PreTranslateMessage(&msg));
        EXPECT_EQ(CountThreadWindows(TOOLTIPS_CLASSA), nBefore + 1);
    });
}

TEST(CSkinDialog, RepaintingSwitchingPicturesAndLightingButtonsLeaksNothing)
{
    RunDialog([](CTestSkinDlg& dlg) {
        HWND hButton = dlg.Button(kPlayHint);
        // Varying i by 2 and by 3 covers each mix of auto-play, collapse, font weight, lit,
        // pressed and slot.
        auto exercise = [&](int i) {
            dlg.SetAutoPlayState(i % 2 == 0);
            dlg.SetCollapseState(i % 3 == 0);
            dlg.SetText(i % CSkinDialog::kTextSlots, "Thinking...", TRUE);
            dlg.SetTextFont("Arial", 10, i % 2, FALSE);
            SendMouseMove(hButton, i % 2 ? kOverButton : kLeftOfButton, 0);
            ::SendMessageA(hButton, BM_SETSTATE, i % 3 == 0, 0);
            DrawButton(dlg.m_btnPlayHint);
            ::RedrawWindow(dlg, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        };
        // The first round makes what the dialog keeps for good (its font, the tooltip).
        exercise(0);
        // The capture's own first-use objects are also made here, outside the check.
        CaptureClient(dlg);
        // Made only after the warm-up, so what that round keeps for good does not count.
        GdiLeakCheck check;
        for (int i = 1; i <= 200; ++i)
            exercise(i);
        ::SendMessageA(hButton, BM_SETSTATE, FALSE, 0);
        SendMouseMove(hButton, kLeftOfButton, 0);
        CaptureClient(dlg);
        EXPECT_EQ(check.Leaked(), 0) << check.Made();
    });
}

} // namespace
