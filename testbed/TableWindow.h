#pragma once
// The browser-like window: a frame of the class Chromium gives its top-level windows, with
// a drawn tab and address strip, and a page child of Chromium's page class that shows the
// game and takes its clicks. The page logs what it shows, in game-window coordinates (from
// the frame's outer top-left corner), after every change.

#include "testbed/Artwork.h"
#include "testbed/EventLog.h"
#include "testbed/PageCanvas.h"
#include "testbed/Scene.h"
#include "testbed/TableGame.h"
#include "testbed/TableOptions.h"

#include <windows.h>

#include <string>

class TableWindow
{
public:
    TableWindow(const TableOptions& options, EventLog& log);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    // Registers the classes and shows the frame. False when a window cannot be made.
    bool Create(HINSTANCE hInstance);
    // Handles the table's keyboard shortcut; true when the message was it.
    bool TranslateShortcut(const MSG& msg);

private:
    static TableWindow* Attach(HWND hWnd, UINT message, LPARAM lParam, HWND TableWindow::*member);
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void PaintStrip(HDC hDC);
    void LayoutPage();
    void OnPageClick(POINT pt);
    void Refresh();
    void LogScene();
    POINT PageOrigin() const;

    const TableOptions& m_options;
    EventLog& m_log;
    TableGame m_game;
    Artwork m_artwork;
    PageCanvas m_canvas;
    Scene m_scene;
    std::string m_lastReport; // the last screen report written to the log
    HWND m_hFrame = nullptr;  // owned: destroyed with the object unless already gone
    HWND m_hPage = nullptr;   // not owned: a child of m_hFrame, destroyed with it
};
