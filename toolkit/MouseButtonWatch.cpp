#include "toolkit/MouseButtonWatch.h"

#include <process.h>

#include "toolkit/Input.h"

namespace {

// Ending the process never waits longer than this for the hook's thread.
const DWORD kStopMs = 2000;

bool IsHeldBySystem(int nVirtualKey)
{
    return (GetAsyncKeyState(nVirtualKey) & 0x8000) != 0;
}

} // namespace

std::atomic<MouseButtonWatch*> MouseButtonWatch::s_pWatch{nullptr};

MouseButtonWatch::MouseButtonWatch() : m_hStarted(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!m_hStarted)
        return;
    s_pWatch = this;
    const uintptr_t hThread = _beginthreadex(nullptr, 0, Run, this, 0, &m_nThreadId);
    if (hThread == 0 || hThread == static_cast<uintptr_t>(-1))
        return;
    m_hThread = reinterpret_cast<HANDLE>(hThread);
    WaitForSingleObject(m_hStarted, INFINITE);
}

MouseButtonWatch::~MouseButtonWatch()
{
    if (m_hThread) {
        PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_hThread, kStopMs);
        CloseHandle(m_hThread);
    }
    s_pWatch = nullptr;
    if (m_hStarted)
        CloseHandle(m_hStarted);
}

bool MouseButtonWatch::IsDown(bool bRight) const
{
    if (!m_bWatching)
        return IsHeldBySystem(bRight ? VK_RBUTTON : VK_LBUTTON);
    return bRight ? m_bRight : m_bLeft;
}

unsigned __stdcall MouseButtonWatch::Run(void* pWatch)
{
    auto* pThis = static_cast<MouseButtonWatch*>(pWatch);
    // The thread's queue, before anyone may post the quit message to it.
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    HHOOK hHook = SetWindowsHookExA(WH_MOUSE_LL, Hook, GetModuleHandleA(nullptr), 0);
    // Read after the hook is in place: an event between the two is read here and then applied
    // once more, which changes nothing.
    pThis->m_bLeft = IsHeldBySystem(VK_LBUTTON);
    pThis->m_bRight = IsHeldBySystem(VK_RBUTTON);
    pThis->m_bWatching = hHook != nullptr;
    SetEvent(pThis->m_hStarted);
    if (!hHook)
        return 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    UnhookWindowsHookEx(hHook);
    return 0;
}

LRESULT CALLBACK MouseButtonWatch::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    MouseButtonWatch* pWatch = s_pWatch;
    const auto* pEvent = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pWatch && pEvent->dwExtraInfo != kOwnInputMark) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            pWatch->m_bLeft = wParam == WM_LBUTTONDOWN;
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            pWatch->m_bRight = wParam == WM_RBUTTONDOWN;
            break;
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}
