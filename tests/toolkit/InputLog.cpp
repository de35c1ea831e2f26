#include "tests/toolkit/InputLog.h"

#include <atomic>

InputLog* InputLog::s_pLog = nullptr;

InputLog::InputLog()
{
    std::atomic<bool> bReady{false};
    m_thread = std::thread([&] {
        s_pLog = this;
        m_nThreadId = GetCurrentThreadId();
        HHOOK hHook = SetWindowsHookEx(WH_MOUSE_LL, Hook, GetModuleHandle(nullptr), 0);
        bReady = true;
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0) > 0)
            DispatchMessage(&msg);
        UnhookWindowsHookEx(hHook);
    });
    while (!bReady)
        Sleep(1);
}

InputLog::~InputLog()
{
    PostThreadMessage(m_nThreadId, WM_QUIT, 0, 0);
    m_thread.join();
    s_pLog = nullptr;
}

std::vector<MouseMessage> InputLog::Records()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_records;
}

size_t InputLog::Presses()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    size_t n = 0;
    for (const MouseMessage& record : m_records)
        n += record.message != WM_MOUSEMOVE;
    return n;
}

void InputLog::Clear()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_records.clear();
}

LRESULT CALLBACK InputLog::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<MSLLHOOKSTRUCT*>(lParam);
    if (nCode == HC_ACTION && s_pLog && (pInfo->flags & LLMHF_INJECTED)) {
        std::lock_guard<std::mutex> guard(s_pLog->m_mutex);
        s_pLog->m_records.push_back({UINT(wParam), pInfo->pt});
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}
