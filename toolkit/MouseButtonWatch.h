#pragma once
// The mouse buttons as the user holds them. The system's own button state follows the presses
// this program sends as well: after a press of ours it reads "up" although the user may still
// hold the button. A low-level mouse hook sees every button event with its mark, so the user's
// buttons are followed from the events that do not carry ours. The hook is served by a thread of
// its own, so that it answers while the program's own thread sleeps inside a click. One watch
// per process.

#include <windows.h>

#include <atomic>

class MouseButtonWatch
{
public:
    // Installs the hook; the buttons start as the system has them at that moment.
    MouseButtonWatch();
    // Removes the hook and ends its thread.
    ~MouseButtonWatch();
    MouseButtonWatch(const MouseButtonWatch&) = delete;
    MouseButtonWatch& operator=(const MouseButtonWatch&) = delete;

    // Whether the user holds the physical right (true) or left (false) button. Where the hook
    // could not be installed, the system's state is all there is, and a press of ours changes it.
    bool IsDown(bool bRight) const;

private:
    static unsigned __stdcall Run(void* pWatch);
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    static std::atomic<MouseButtonWatch*> s_pWatch; // not owned: the watch that the hook serves
    std::atomic<bool> m_bLeft{false};
    std::atomic<bool> m_bRight{false};
    bool m_bWatching = false;
    HANDLE m_hStarted = nullptr; // owned: set once the hook is in place, or could not be
    HANDLE m_hThread = nullptr;  // owned
    unsigned m_nThreadId = 0;
};
