#include "tests/toolkit/InputLog.h"

#include "toolkit/Input.h"

#include <atomic>

InputLog* InputLog::s_pLog = nullptr;

InputLog::InputLog() : m_hRecorded(CreateEventA(nullptr, FALSE, FALSE, nullptr))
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
    CloseHandle(m_hRecorded);
}

std::vector<MouseMessage> InputLog::Records()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<MouseMessage> records;
    for (const LoggedInput& record : m_records)
        records.push_back({record.message, record.pt});
    return records;
}

std::vector<LoggedInput> InputLog::Inputs()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_records;
}

size_t InputLog::Presses()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    size_t n = 0;
    for (const LoggedInput& record : m_records)
        n += record.message != WM_MOUSEMOVE;
    return n;
}

void InputLog::Clear()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_records.clear();
}

size_t InputLog::WaitFor(size_t nFrom, const std::function<bool(const LoggedInput&)>& condition,
                         DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            for (; nFrom < m_records.size(); ++nFrom) {
                if (condition(m_records[nFrom]))
                    return nFrom;
            }
        }
        const DWORD dwWaitedMs = GetTickCount() - dwStart;
        if (dwWaitedMs >= dwTimeoutMs)
            return kNone;
        WaitForSingleObject(m_hRecorded, dwTimeoutMs - dwWaitedMs);
    }
}

// The record is taken once the hooks after this one have had the event, so that whoever sees it
// knows that every hook has.
LRESULT CALLBACK InputLog::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallNextHookEx(nullptr, nCode, wParam, lParam);
    auto* pInfo = reinterpret_cast<MSLLHOOKSTRUCT*>(lParam);
    if (nCode == HC_ACTION && s_pLog && (pInfo->flags & LLMHF_INJECTED)) {
        {
            std::lock_guard<std::mutex> guard(s_pLog->m_mutex);
            s_pLog->m_records.push_back({UINT(wParam), pInfo->pt, pInfo->dwExtraInfo == kOwnInputMark});
        }
        SetEvent(s_pLog->m_hRecorded);
    }
    return result;
}

int CountPresses(InputLog& input)
{
    int n = 0;
    for (const MouseMessage& record : input.Records())
        n += record.message == WM_LBUTTONDOWN;
    return n;
}
