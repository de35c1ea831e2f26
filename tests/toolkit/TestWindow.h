#pragma once
// A top-level window for the desktop tests, run by a thread of its own that keeps
// pumping messages, as the browser does for the real game window. It paints a bitmap
// into its client area and records the mouse-button messages it receives.

#include <windows.h>

#include <mutex>
#include <thread>
#include <vector>

struct MouseMessage
{
    UINT message;
    POINT pt; // client point of a window message, screen point of a hook record
};

class TestWindow
{
public:
    // Outer rectangle at (x, y) of nWidth x nHeight; hPicture (not owned) fills the client area.
    TestWindow(int x, int y, int nWidth, int nHeight, HBITMAP hPicture, DWORD dwStyle);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    // Where the client area lies from the outer top-left corner.
    POINT ClientOffset() const;
    // Brings the window to the front and waits until it is painted and foreground.
    void Settle();
    void Destroy();

    std::vector<MouseMessage> Messages();
    void ClearMessages();

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Run(int x, int y, int nWidth, int nHeight, DWORD dwStyle);

    HWND m_hWnd = nullptr; // owned by m_thread, which destroys it
    HBITMAP m_hPicture;    // not owned
    std::mutex m_mutex;
    std::vector<MouseMessage> m_messages;
    std::thread m_thread;
};
