#pragma once
// A top-level window of the tests' own making: a frame (borderless unless asked) of a chosen
// class and title that shows a picture 1:1 from its top-left corner (so its pixels are game-window
// pixels). It can hold a page child of a chosen class.

#include <windows.h>

class PictureWindow
{
public:
    PictureWindow(const char* pszClass, const char* pszTitle, RECT rc, DWORD dwStyle = WS_POPUP | WS_VISIBLE);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    // Takes ownership of hPicture and shows it.
    void Show(HBITMAP hPicture);
    // A child of class pszClass covering rc (client coordinates); it shows the frame's picture.
    HWND AddChild(const char* pszClass, RECT rc);
    // Brings the window to the front and lets it paint.
    void Raise();

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND hWnd);

    HWND m_hWnd;        // owned: destroyed with the object
    HBITMAP m_hPicture; // owned
};

// A plain grey window of the tests' own, in front over rc (screen, right and bottom exclusive), for
// as long as the object lives: like most windows it shows nothing that the game is found or read by.
class GreyWindow
{
public:
    explicit GreyWindow(const RECT& rc);

    HWND Handle() const { return m_window.Handle(); }

private:
    PictureWindow m_window;
};
