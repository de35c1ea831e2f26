#include "tests/app/PressCounter.h"

namespace {

HHOOK s_hHook = nullptr;
int s_nPresses = 0;

LRESULT CALLBACK CountPresses(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == WM_LBUTTONDOWN)
        ++s_nPresses;
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

} // namespace

PressCounter::PressCounter()
{
    s_hHook = SetWindowsHookExA(WH_MOUSE_LL, &CountPresses, GetModuleHandleA(nullptr), 0);
}

PressCounter::~PressCounter()
{
    UnhookWindowsHookEx(s_hHook);
    s_hHook = nullptr;
}

int PressCounter::Count()
{
    return s_nPresses;
}

void PressCounter::Reset()
{
    s_nPresses = 0;
}

void Pump(DWORD dwMs)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwMs; Sleep(5)) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
}
