/*
 * Records the one CWinApp as it is built, handles the exit and help commands, and runs WinMain,
 * which returns 1 when there is no application object and otherwise runs InitInstance and returns
 * 0.
 */
#include "framework/App.h"

#include <cstring>

#include "framework/Controls.h"

namespace {
CWinApp* s_pApp = nullptr; // the one application object; not owned
}

// clang-format off
MESSAGE_MAP(CWinApp, CCmdTarget,
    ON_COMMAND(ID_APP_EXIT, OnAppExit),
    ON_COMMAND(ID_HELP, OnHelp));
// clang-format on

CWinApp::CWinApp()
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    // Clears the pointer only while it still names this object.
    if (s_pApp == this)
        s_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelp()
{
    char szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    char* pDot = n > 0 && n < MAX_PATH ? strrchr(szPath, '.') : nullptr;
    // Needs five bytes past the dot for ".hlp" and its terminator; e.g. a dot at index 256 gives
    // 261 > MAX_PATH, so it gives up.
    if (!pDot || static_cast<size_t>(pDot - szPath) + 5 > MAX_PATH)
        return;
    strcpy(pDot, ".hlp");
    ::WinHelpA(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, szPath, HELP_FINDER, 0);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    EnsureCommonControls();
    pApp->InitInstance();
    return 0;
}
