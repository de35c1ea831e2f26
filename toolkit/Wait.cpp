/*
 * Waits by draining the calling thread's message queue between one-millisecond sleeps until the
 * interval has passed.
 */
#include "toolkit/Wait.h"

#include <windows.h>

void PumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void WaitPumping(uint32_t nMs)
{
    DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < nMs) {
        PumpMessages();
        Sleep(1);
    }
}
