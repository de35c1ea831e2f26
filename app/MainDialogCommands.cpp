// Minimise, paint and close of the main dialog, the tray icon, and the menu commands.
#include "app/MainDialog.h"

#include <shellapi.h>

#include "app/AboutDlg.h"
#include "app/Globals.h"
#include "app/OpenAddress.h"
#include "settings/Globals.h"
#include "settings/Settings.h"
#include "support/Register.h"
#include "ui/ProgramOptions.h"

namespace {

const UINT kTrayMenu = 137;
const UINT kTrayIconId = 1;

} // namespace

void CBaseTemplateDlg::OnSysCommand(UINT nID, LPARAM)
{
    if (nID == SC_MINIMIZE && g_bMinimizeToTray)
        SetTimer(kTimerTray, 100);
    Default();
}

void CBaseTemplateDlg::OnPaint()
{
    if (!IsIconic()) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rc;
    GetClientRect(&rc);
    const int x = (rc.right - rc.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rc.bottom - rc.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kTrayIconId)
        return 0;
    switch (static_cast<UINT>(lParam)) {
    case WM_LBUTTONDBLCLK:
        ShowWindow(SW_RESTORE);
        ::Shell_NotifyIconA(NIM_DELETE, &g_nidTray);
        SetForegroundWindow();
        break;
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN: {
        POINT pt;
        ::GetCursorPos(&pt);
        // Without the foreground the menu would not close when the user clicks elsewhere.
        SetForegroundWindow();
        HMENU hMenu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kTrayMenu));
        if (!hMenu)
            break;
        ::TrackPopupMenu(::GetSubMenu(hMenu, 0), TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, pt.x,
                         pt.y, 0, m_hWnd, nullptr);
        PostMessage(WM_NULL);
        ::DestroyMenu(hMenu);
        break;
    }
    }
    return 0;
}

void CBaseTemplateDlg::OnTrayRestore()
{
    // Unlike the double click, the menu's Restore does not ask for the foreground.
    ShowWindow(SW_RESTORE);
    ::Shell_NotifyIconA(NIM_DELETE, &g_nidTray);
}

void CBaseTemplateDlg::OnClose()
{
    ::Shell_NotifyIconA(NIM_DELETE, &g_nidTray);
    Default();
}

void CBaseTemplateDlg::OnProgramOptions()
{
    CProgramOptions options;
    if (options.DoModal() != IDOK)
        return;
    // The engine decides afresh under the new options, so a hint kept from before may be stale.
    DropKeptHint();
    LoadSettings();
    SetWindowPos(g_bAlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::OnAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CBaseTemplateDlg::OnBugReport()
{
    BugReport("hlpmenu", m_screen.GetWindow());
}

void CBaseTemplateDlg::OnRoomRegular()
{
    OpenSitePage("/games/yahtzeeparty?tab=regular");
}

void CBaseTemplateDlg::OnRoomFast()
{
    OpenSitePage("/games/yahtzeeparty?tab=fast");
}

void CBaseTemplateDlg::OnRoomClassic()
{
    OpenSitePage("/games/yahtzeeparty?rule=classic");
}

void CBaseTemplateDlg::OnRoomWild()
{
    OpenSitePage("/games/yahtzeeparty?rule=wild");
}

void CBaseTemplateDlg::OnRoomSolo()
{
    OpenSitePage("/games/yahtzeesingleplayer?");
}
