#include "app/BaseTemplateApp.h"

#include <cstdlib>

#include "app/MainDialog.h"
#include "toolkit/Globals.h"

// clang-format off
MESSAGE_MAP(CBaseTemplateApp, CWinApp,
    ON_COMMAND(ID_HELP, OnHelp));
// clang-format on

BOOL CBaseTemplateApp::InitInstance()
{
    // The debug log is for whoever looks into a fault; a user's runs write none.
    for (int i = 1; i < __argc; ++i) {
        if (lstrcmpiA(__argv[i], "/debuglog") == 0)
            g_bDebugLogOn = true;
    }
    CBaseTemplateDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // FALSE: the program ends here rather than running a message loop of its own.
    return FALSE;
}
