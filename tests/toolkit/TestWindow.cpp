/*
 * Runs a test window on a thread of its own, so the window keeps answering messages while the test
 * thread blocks. The class is registered once per process. The constructor starts the thread,
 * which creates the window, because a window belongs to its creating thread and must be pumped
 * there. The constructor blocks until creation has finished or failed. WndProc finds the object
 * through GWLP_USERDATA, paints the picture, and appends mouse-button messages under m_mutex,
 * which Messages and ClearMessages also take. Destroy ends the pump and joins the thread.
 */
#include "tests/toolkit/TestWindow.h"

#include "tests/toolkit/Deadline.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Wait.h"

#include <condition_variable>

namespace {

const char kClassName[] = "QuorvaneToolkitTestWindow";

} // namespace

TestWindow::TestWindow(int x, int y, int nWidth, int nHeight, HBITMAP hPicture, DWORD dwStyle)
    : m_hPicture(hPicture)
{
    static std::once_flag s_registered;
    std::call_once(s_registered, [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = WndProc;
        wc.hInstance = GetModuleHandle(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        RegisterClass(&wc);
    });

    std::condition_variable created;
    bool bCreated = false;
    // Locked before the thread starts, so the wait below releases the mutex atomically and cannot
    // miss the notification.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_thread = std::thread([&] {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            // `this` travels as the creation parameter and is stored by WndProc on WM_NCCREATE.
            m_hWnd = CreateWindowEx(WS_EX_TOPMOST, kClassName, "toolkit test", dwStyle, x, y, nWidth, nHeight,
                                    nullptr, nullptr, GetModuleHandle(nullptr), this);
            bCreated = true;
        }
        created.notify_one();
        // If creation failed, the thread ends at once and Handle() stays null.
        if (!m_hWnd)
            return;
        MSG msg;
        // GetMessage returns 0 on WM_QUIT and -1 on error, and both end the loop.
        while (GetMessage(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
    // The predicate guards against spurious wakeups.
    created.wait(lock, [&] { return bCreated; });
}

TestWindow::~TestWindow()
{
    Destroy();
}

void TestWindow::Destroy()
{
    // After a join the thread is no longer joinable, so a second call returns here; this keeps an
    // explicit Destroy and the destructor from clashing.
    if (!m_thread.joinable())
        return;
    // SendMessage runs on the window's thread. Default WM_CLOSE handling destroys the window,
    // WM_DESTROY posts the quit, the loop ends, and join returns.
    SendMessage(m_hWnd, WM_CLOSE, 0, 0);
    m_thread.join();
}

POINT TestWindow::ClientOffset() const
{
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    POINT origin = {0, 0};
    ClientToScreen(m_hWnd, &origin);
    // For example, an outer corner at (100, 100) with the client origin at (108, 131) gives (8,
    // 31).
    return POINT{origin.x - rc.left, origin.y - rc.top};
}

void TestWindow::Settle()
{
    ShowWindow(m_hWnd, SW_SHOW);
    SetForegroundWindow(m_hWnd);
    UpdateWindow(m_hWnd);
    // Waits up to 1000 ms; if the window never becomes foreground, Settle still returns.
    WaitUntil([&] { return GetForegroundWindow() == m_hWnd; }, 1000);
    WaitPumping(100);
}

std::vector<MouseMessage> TestWindow::Messages()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Returns a copy taken under the lock, since the window thread keeps appending.
    return m_messages;
}

void TestWindow::ClearMessages()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_messages.clear();
}

LRESULT CALLBACK TestWindow::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages sent before WM_NCCREATE read a null pThis, so only the paint and mouse cases
    // dereference it.
    if (message == WM_NCCREATE)
        SetWindowLongPtr(hWnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    auto* pThis = reinterpret_cast<TestWindow*>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        // The picture is drawn from (0, 0), clipped to the client area. With no picture and no
        // background brush, the client area stays unpainted.
        if (pThis->m_hPicture) {
            MemoryDC memory(hDC);
            SelectedObject picture(memory, pThis->m_hPicture);
            RECT rc;
            GetClientRect(hWnd, &rc);
            BitBlt(hDC, 0, 0, rc.right, rc.bottom, memory, 0, 0, SRCCOPY);
        }
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: {
        std::lock_guard<std::mutex> guard(pThis->m_mutex);
        // The cast to short keeps negative coordinates negative, for points left of or above the
        // client area.
        pThis->m_messages.push_back({message, {short(LOWORD(lParam)), short(HIWORD(lParam))}});
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
