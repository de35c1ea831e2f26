/*
 * Hosts the game in a top-level frame, with a child page window below a painted strip. Every state
 * change goes through Refresh: the scene is built from the game, painted into the off-screen
 * canvas, pushed to the page at once, and then logged. A click on the page is hit-tested against
 * the scene last built and handed to the game through Apply, and it triggers another Refresh only
 * when something changed. The opponent's turn is ended by a one-shot timer on the page, which
 * Refresh arms.
 */
#include "testbed/TableWindow.h"

#include "testbed/PageLayout.h"
#include "testbed/ScenePainter.h"
#include "toolkit/GdiHandles.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Class names that Create registers for the frame window and the page window.
const char kFrameClass[] = "Chrome_WidgetWin_1";
const char kPageClass[] = "Chrome_RenderWidgetHostHWND";
const int kStripHeight = 64; // tab row and address bar above the page
// Identifier of the page window's timer that ends the opponent's turn.
const UINT_PTR kOpponentTimer = 1;

// Formats a rectangle shifted by offset as left,top,right,bottom.
std::string RectText(const RECT& rc, POINT offset)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%ld,%ld,%ld,%ld", rc.left + offset.x, rc.top + offset.y,
                  rc.right + offset.x, rc.bottom + offset.y);
    return text;
}

} // namespace

// The game and the artwork both take their seed from the same options, so one seed fixes both.
TableWindow::TableWindow(const TableOptions& options, EventLog& log)
    : m_options(options), m_log(log), m_game(options, log), m_artwork(options.noise, options.seed)
{
}

TableWindow::~TableWindow()
{
    // WM_DESTROY clears m_hFrame, so a window already destroyed is not destroyed again here.
    if (m_hFrame && IsWindow(m_hFrame))
        DestroyWindow(m_hFrame);
}

bool TableWindow::Create(HINSTANCE hInstance)
{
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = hInstance;
    frameClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = kFrameClass;
    // The page class copies the frame's class but has no background brush, since the page's
    // WM_PAINT covers the whole page with the canvas.
    WNDCLASSA pageClass = frameClass;
    pageClass.lpfnWndProc = PageProc;
    pageClass.hbrBackground = nullptr;
    pageClass.lpszClassName = kPageClass;
    if (!RegisterClassA(&frameClass) || !RegisterClassA(&pageClass))
        return false;

    // this is passed as the creation parameter, which Attach stores on WM_NCCREATE.
    m_hFrame = CreateWindowExA(0, kFrameClass, "Yahtzee - Zeri Games", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               m_options.x, m_options.y, m_options.width, m_options.height, nullptr, nullptr,
                               hInstance, this);
    if (!m_hFrame)
        return false;
    // Created at 10 x 10 under the strip; LayoutPage then gives it its real size.
    m_hPage = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, 0, kStripHeight, 10, 10, m_hFrame,
                              nullptr, hInstance, this);
    if (!m_hPage)
        return false;
    // Shown before the first layout, so that the first screen is painted before it is logged.
    ShowWindow(m_hFrame, SW_SHOW);
    UpdateWindow(m_hFrame);
    LayoutPage();
    SetForegroundWindow(m_hFrame);
    return true;
}

bool TableWindow::TranslateShortcut(const MSG& msg)
{
    // Ctrl+0 resets a browser's zoom; whichever of our windows has the focus, the table
    // takes it. The page is always at its default zoom, so only the log records it.
    if (msg.message != WM_KEYDOWN || msg.wParam != '0' || GetKeyState(VK_CONTROL) >= 0)
        return false;
    m_log.Line("zoom reset");
    return true;
}

// Messages that arrive before WM_NCCREATE find no stored pointer, so both window procedures pass
// them to DefWindowProcA.
TableWindow* TableWindow::Attach(HWND hWnd, UINT message, LPARAM lParam, HWND TableWindow::*member)
{
    // The object comes with the window's creation; from then on the window carries it.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TableWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->*member = hWnd;
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    return reinterpret_cast<TableWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
}

LRESULT CALLBACK TableWindow::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TableWindow* self = Attach(hWnd, message, lParam, &TableWindow::m_hFrame);
    return self ? self->OnFrameMessage(message, wParam, lParam)
                : DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT CALLBACK TableWindow::PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TableWindow* self = Attach(hWnd, message, lParam, &TableWindow::m_hPage);
    return self ? self->OnPageMessage(message, wParam, lParam)
                : DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT TableWindow::OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // Layout is skipped until the page window exists and the canvas has a DC; Create lays out
        // the page itself once both are ready.
        if (m_hPage && m_canvas.Dc())
            LayoutPage();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(m_hFrame, &ps);
        PaintStrip(hDC);
        EndPaint(m_hFrame, &ps);
        return 0;
    }
    // Clearing the handles keeps the destructor from acting on windows that are gone; the quit
    // message ends the message loop.
    case WM_DESTROY:
        m_hFrame = nullptr;
        m_hPage = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(m_hFrame, message, wParam, lParam);
}

LRESULT TableWindow::OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(m_hPage, &ps);
        // Copies the whole canvas, not just the invalid area.
        BitBlt(hDC, 0, 0, m_canvas.Width(), m_canvas.Height(), m_canvas.Dc(), 0, 0, SRCCOPY);
        EndPaint(m_hPage, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(m_hPage);
        // The coordinates pass through short so that negative positions keep their sign.
        OnPageClick({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_TIMER:
        // Killed at once, so the timer fires only once per opponent turn; Refresh arms it again
        // when needed.
        if (wParam == kOpponentTimer) {
            KillTimer(m_hPage, kOpponentTimer);
            m_game.EndOpponentTurn();
            Refresh();
        }
        return 0;
    }
    return DefWindowProcA(m_hPage, message, wParam, lParam);
}

void TableWindow::PaintStrip(HDC hDC)
{
    RECT client;
    GetClientRect(m_hFrame, &client);
    RECT tabs = {0, 0, client.right, 30};
    RECT address = {0, 30, client.right, kStripHeight};
    // The tab row takes the top 30 pixels, and the address bar takes the rest of the strip down to
    // kStripHeight.
    GdiObject<HBRUSH> tabBrush(CreateSolidBrush(RGB(222, 225, 230)));
    GdiObject<HBRUSH> barBrush(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(hDC, &tabs, tabBrush);
    FillRect(hDC, &address, barBrush);
    SetBkMode(hDC, TRANSPARENT);
    // Grey, not black: the strip lies above the page, where the reader counts black ink.
    SetTextColor(hDC, RGB(70, 70, 70));
    // The lengths passed are the character counts of the literals, so a changed string needs its
    // count changed too.
    TextOutA(hDC, 16, 8, "Yahtzee - Zeri Games", 20);
    TextOutA(hDC, 16, 40, "https://games.zeri.example/yahtzee", 34);
}

// Gives the page the frame's client area below the strip, at least 1 x 1; a client area of 864 x
// 681 gives a page of 864 x 617. The canvas takes the page's size before the refresh paints into
// it.
void TableWindow::LayoutPage()
{
    RECT client;
    GetClientRect(m_hFrame, &client);
    int width = std::max<int>(1, client.right);
    int height = std::max<int>(1, client.bottom - kStripHeight);
    MoveWindow(m_hPage, 0, kStripHeight, width, height, TRUE);
    m_canvas.Resize(width, height);
    m_log.Line("page size=%d,%d", width, height);
    Refresh();
}

// Offset of the page's client origin from the frame's outer top-left corner. Adding it turns page
// coordinates into frame-window coordinates for the log.
POINT TableWindow::PageOrigin() const
{
    RECT frame;
    GetWindowRect(m_hFrame, &frame);
    POINT origin = {0, 0};
    ClientToScreen(m_hPage, &origin);
    return {origin.x - frame.left, origin.y - frame.top};
}

void TableWindow::Refresh()
{
    m_scene = BuildScene(m_game, {m_canvas.Width(), m_canvas.Height()}, m_options.leftAligned);
    PaintScene(m_canvas, m_artwork, m_scene);
    // Painted at once, so that a screen is on show by the time the log reports it.
    InvalidateRect(m_hPage, nullptr, FALSE);
    UpdateWindow(m_hPage);
    // Arms the one-shot timer whenever the game waits for its opponent; setting the same timer id
    // again restarts it.
    if (m_game.IsOpponentTurn())
        SetTimer(m_hPage, kOpponentTimer, m_options.opponentMs, nullptr);
    LogScene();
}

void TableWindow::OnPageClick(POINT pt)
{
    POINT origin = PageOrigin();
    // Hit-tests the scene last built, which is what the page currently shows.
    const Target* target = m_scene.HitTest(pt);
    // When the button went down, and when the page took it: a window that moved in between
    // takes the press where the pointer was, at another point of the page. A click sent as a
    // message went down as it was taken.
    const DWORD dwHandled = GetTickCount();
    const DWORD dwPressed = InSendMessage() ? dwHandled : static_cast<DWORD>(GetMessageTime());
    char times[64];
    std::snprintf(times, sizeof(times), "pressed=%lu handled=%lu", static_cast<unsigned long>(dwPressed),
                  static_cast<unsigned long>(dwHandled));
    if (!target) {
        m_log.Line("click page=%ld,%ld window=%ld,%ld target=none %s", pt.x, pt.y, pt.x + origin.x,
                   pt.y + origin.y, times);
        return;
    }
    m_log.Line("click page=%ld,%ld window=%ld,%ld target=%s arg=%d %s", pt.x, pt.y, pt.x + origin.x,
               pt.y + origin.y, ActionName(target->action), target->arg, times);
    // The page is rebuilt only when Apply reports a change; a refused action is only logged.
    if (m_game.Apply(target->action, target->arg))
        Refresh();
    else
        m_log.Line("ignored %s", ActionName(target->action));
}

void TableWindow::LogScene()
{
    // The report has four lines: the head, the dice with their click points, the open cells, and
    // every target. All positions are shifted into frame-window coordinates by the page origin.
    POINT o = PageOrigin();
    char head[160];
    std::snprintf(head, sizeof(head), "screen name=%s kind=%d solo=%d anchor=%ld,%ld shows=%s page=%ld,%ld",
                  m_scene.name, m_scene.kind, m_scene.solo ? 1 : 0, m_scene.anchor.x + o.x,
                  m_scene.anchor.y + o.y, m_scene.fires.empty() ? "-" : m_scene.fires.c_str(), o.x, o.y);
    std::string dice = "dice";
    for (const DieTruth& die : m_scene.dice) {
        char text[48];
        std::snprintf(text, sizeof(text), " %d:%s:%ld,%ld", die.value, die.held ? "held" : "free",
                      die.click.x + o.x, die.click.y + o.y);
        dice += text;
    }
    std::string cells = "cells";
    for (const CellTruth& cell : m_scene.openCells) {
        char text[48];
        std::snprintf(text, sizeof(text), " %s:%ld,%ld", CategoryName(cell.category), cell.cell.x + o.x,
                      cell.cell.y + o.y);
        cells += text;
    }
    std::string targets = "targets";
    for (const Target& target : m_scene.targets)
        targets += std::string(" ") + ActionName(target.action) + ":" + std::to_string(target.arg) + ":" +
                   RectText(target.rc, o);
    // Moves and repaints that leave the picture as it was are not events.
    std::string report = std::string(head) + "\n" + dice + "\n" + cells + "\n" + targets;
    // The report is compared as a whole, so a change in any one line logs all four.
    if (report == m_lastReport)
        return;
    m_lastReport = report;
    m_log.Line("%s", report.c_str());
}
