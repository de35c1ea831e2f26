#pragma once
// The application object: the program's one CWinApp, run by WinMain.

#include <windows.h>

#include "framework/Wnd.h"

// The standard application commands.
constexpr UINT ID_APP_EXIT = 0xE141; // 57665
constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget
{
    DECLARE_MESSAGE_MAP()
public:
    CWinApp();
    ~CWinApp() override;

    // The whole life of a dialog-based program; the program ends when it returns.
    virtual BOOL InitInstance() = 0;

    CWnd* m_pMainWnd = nullptr; // not owned

protected:
    // Sends WM_CLOSE to the main window.
    void OnAppExit();
    // Opens the program's help file, named after the executable with the extension .hlp.
    void OnHelp();
};

// The program's application object, or null before it is constructed.
CWinApp* AfxGetApp();
