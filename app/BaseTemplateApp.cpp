#include "app/BaseTemplateApp.h"

#include "app/MainDialog.h"

// clang-format off
MESSAGE_MAP(CBaseTemplateApp, CWinApp,
    ON_COMMAND(ID_HELP, OnHelp));
// clang-format on

BOOL CBaseTemplateApp::InitInstance()
{
    CBaseTemplateDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // FALSE: the program ends here rather than running a message loop of its own.
    return FALSE;
}
