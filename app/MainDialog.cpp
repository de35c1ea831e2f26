// The main dialog's start-up: icons, settings, tray record, layout and the first timers.
#include "app/MainDialog.h"

#include <cstdlib>
#include <ctime>

#include "app/Globals.h"
#include "settings/Globals.h"
#include "settings/Settings.h"
#include "support/Register.h"

namespace {

const int kIdPanel = 1009;
const int kIdHiddenStatic = 1010;
const WORD kIdSkin = 156;
const WORD kIdAppIcon = 128;
const WORD kIdIconPlaySound = 133;
const WORD kIdIconBrowse = 134;
const UINT kTrayCallback = WM_USER + 25;

// The template's 4 x 8 dialog units in pixels, at the base units of its font on a 96 dpi
// screen; the skin is drawn for exactly these.
const int kBaseUnitX = 6, kBaseUnitY = 13;
const RECT kPanelDialogUnits = {5, 7, 141, 109}; // x, y, width, height

struct ButtonPlace
{
    int nID, x, y;
};
const ButtonPlace kButtons[] = {{1004, 15, 235}, {1005, 15, 269}, {1003, 119, 235}, {1006, 119, 269}};
const int kButtonWidth = 92, kButtonHeight = 31;

HMODULE ResourceModule()
{
    return ::GetModuleHandleA(nullptr);
}

} // namespace

// clang-format off
MESSAGE_MAP(CBaseTemplateDlg, CSkinDialog,
    ON_WM_SYSCOMMAND(),
    ON_WM_PAINT(),
    ON_WM_QUERYDRAGICON(),
    ON_COMMAND_CALL(32772, RequestAFeature),
    ON_COMMAND_CALL(32773, ReferAPellow),
    ON_COMMAND(32771, OnProgramOptions),
    ON_COMMAND_CALL(32781, HelpFile),
    ON_COMMAND_CALL(32775, Forum),
    ON_COMMAND(32777, OnBugReport),
    ON_COMMAND(32782, OnRoomClassic),
    ON_COMMAND(32783, OnRoomWild),
    ON_COMMAND(32779, OnRoomFast),
    ON_COMMAND(32778, OnRoomRegular),
    ON_COMMAND(32774, OnAbout),
    ON_MESSAGE(kTrayCallback, OnTrayNotify),
    ON_COMMAND(32789, OnTrayRestore),
    ON_WM_CLOSE(),
    ON_WM_TIMER(),
    ON_BN_CLICKED(1004, OnShowHint),
    ON_BN_CLICKED(1006, OnExpandCollapse),
    ON_BN_CLICKED(1005, OnPlayHint),
    ON_BN_CLICKED(1003, OnAutoPlay),
    ON_BN_CLICKED(1011, OnUnusedCommand),
    ON_COMMAND(32791, OnProgramOptions),
    ON_COMMAND(32792, OnRoomSolo));
// clang-format on

void BuildEmptyStateString()
{
    g_strEmptyState.Empty();
    for (int i = 0; i < kStateLength; ++i)
        g_strEmptyState += '.';
}

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* pParent)
    : CSkinDialog(102, kIdSkin, pParent),
      m_hIcon(::LoadIconA(ResourceModule(), MAKEINTRESOURCEA(kIdAppIcon))), m_bClockEnabled(false),
      m_bReady(false)
{
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* pDX)
{
    CSkinDialog::DoDataExchange(pDX);
}

BOOL CBaseTemplateDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_display.SubclassDlgItem(kIdPanel, this);
    g_hIconBrowse = static_cast<HICON>(
        ::LoadImageA(ResourceModule(), MAKEINTRESOURCEA(kIdIconBrowse), IMAGE_ICON, 16, 16, 0));
    g_hIconPlaySound = static_cast<HICON>(
        ::LoadImageA(ResourceModule(), MAKEINTRESOURCEA(kIdIconPlaySound), IMAGE_ICON, 16, 16, 0));
    BuildEmptyStateString();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    LoadSettings();

    if (g_bAlwaysOnTop) {
        SetForegroundWindow();
        SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (g_bPlaySoundOnStart)
        PlaySoundFile(g_strSoundFile);

    m_bClockEnabled = false;
    m_bReady = true;
    SetText(2, "Games: 0", TRUE);
    SetText(4, "Plastic board and dice only", TRUE);
    g_hMainWnd = m_hWnd;

    g_nidTray = {};
    g_nidTray.cbSize = sizeof(g_nidTray);
    g_nidTray.hWnd = m_hWnd;
    g_nidTray.uID = 1;
    g_nidTray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_nidTray.uCallbackMessage = kTrayCallback;
    g_nidTray.hIcon = m_hIcon;
    lstrcpynA(g_nidTray.szTip, "Korvo Pellow", sizeof(g_nidTray.szTip));

    // Both sizes come from the skin, which the skinned dialog loaded already.
    BITMAP skin = {};
    if (m_bmBackground.m_hObject && m_bmBackground.GetBitmap(&skin))
        ResizeToSkin(skin);
    RECT rc;
    GetClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    ::MoveWindow(::GetDlgItem(m_hWnd, kIdHiddenStatic), w - 75, h - 19, 71, 14, FALSE);
    for (const ButtonPlace& button : kButtons)
        ::MoveWindow(::GetDlgItem(m_hWnd, button.nID), button.x, button.y, kButtonWidth, kButtonHeight, TRUE);
    if (skin.bmWidth > 0)
        ApplyResolution(skin);

    RECT rcDialog;
    GetWindowRect(&rcDialog);
    m_ptOwnPlace = POINT{rcDialog.left, rcDialog.top};
    SetTimer(kTimerMonitor, 500);
    SetTimer(kTimerClockEnable, 60000);
    return TRUE;
}

// The skin is 227 x 328 pixels and every position on it is fixed, but the template's
// dialog units follow whatever font the system finds for it (under Wine the client area
// comes out 25 pixels short, and the status strip falls under the buttons). So the client
// area and the panel take the sizes that the template has with its intended font.
void CBaseTemplateDlg::ResizeToSkin(const BITMAP& skin)
{
    RECT rc = {0, 0, skin.bmWidth, skin.bmHeight};
    ::AdjustWindowRectEx(&rc, GetStyle(), ::GetMenu(m_hWnd) != nullptr,
                         static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)));
    SetWindowPos(nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A narrow window wraps its menu bar, which takes from the client area: grow by what is missing.
    RECT rcClient;
    GetClientRect(&rcClient);
    const int nShort = skin.bmHeight - (rcClient.bottom - rcClient.top);
    if (nShort > 0)
        SetWindowPos(nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top + nShort,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT& p = kPanelDialogUnits;
    ::MoveWindow(::GetDlgItem(m_hWnd, kIdPanel), ::MulDiv(p.left, kBaseUnitX, 4),
                 ::MulDiv(p.top, kBaseUnitY, 8), ::MulDiv(p.right, kBaseUnitX, 4),
                 ::MulDiv(p.bottom, kBaseUnitY, 8), TRUE);
}

double ResolutionFactor(int nDpiX, int nDpiY)
{
    const int d = (nDpiX + nDpiY) / 2;
    return d <= 96 ? 0.0 : d > 144 ? 1.39 : d > 120 ? 1.21 : 1.18;
}

// On a screen above 96 dpi the window takes a size scaled from the skin by a factor for the
// resolution, and the panel a fixed larger size.
void CBaseTemplateDlg::ApplyResolution(const BITMAP& skin)
{
    HDC hScreen = ::GetDC(nullptr);
    const double factor =
        ResolutionFactor(::GetDeviceCaps(hScreen, LOGPIXELSX), ::GetDeviceCaps(hScreen, LOGPIXELSY));
    ::ReleaseDC(nullptr, hScreen);
    if (factor == 0.0)
        return;
    ::MoveWindow(::GetDlgItem(m_hWnd, kIdPanel), 8, 11, 220, 180, TRUE);
    SetWindowPos(HWND_TOP, 0, 0, static_cast<int>(skin.bmWidth * 1.03),
                 static_cast<int>(skin.bmHeight * factor), SWP_NOMOVE);
}
