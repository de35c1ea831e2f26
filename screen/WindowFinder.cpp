#include "screen/WindowFinder.h"

#include <shlwapi.h>

#include <cstring>

namespace {

// Window classes that are never a browser page although they may be large, visible and
// titled: the shell, its tool windows, dialogs, docks, overlays and other programs' panels.
// Matched as case-sensitive substrings.
const char* const kSkippedClasses[] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",   // every standard dialog, our own main dialog among them
    "libBRDlg", // the support library's bug-report dialog
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain", // Yahoo! Messenger's buddy list
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

const int kTitleChars = 250;
const int kClassChars = 100;
const int kChildNameChars = 16768;

bool Contains(const char* pszName, const CString& part, bool caseSensitive)
{
    return (caseSensitive ? strstr(pszName, part) : StrStrIA(pszName, part)) != nullptr;
}

// The child test over a name already read: the filter keeps the window when the name
// qualifies, which also ends the enumeration.
BOOL TestChildName(HWND hWnd, const char* pszName, ChildWindowFilter& filter)
{
    if (!*pszName)
        return TRUE;
    for (const CString& part : filter.include) {
        if (!Contains(pszName, part, filter.caseSensitive)) {
            filter.hResult = nullptr;
            return TRUE;
        }
    }
    for (const CString& part : filter.exclude) {
        if (Contains(pszName, part, filter.caseSensitive)) {
            filter.hResult = nullptr;
            return TRUE;
        }
    }
    filter.hResult = hWnd;
    return FALSE;
}

HWND FindChild(const HWND& hParent, const std::vector<CString>& include, const std::vector<CString>& exclude,
               bool caseSensitive, WNDENUMPROC pfnTest)
{
    ChildWindowFilter filter{include, exclude, caseSensitive, nullptr};
    EnumChildWindows(hParent, pfnTest, reinterpret_cast<LPARAM>(&filter));
    return filter.hResult;
}

// The shell, tool, dialog and overlay windows that are never a browser page (a class name that
// holds any of their class names, case-sensitively).
bool IsSkippedClass(const char* pszClass)
{
    for (const char* pszSkipped : kSkippedClasses) {
        if (strstr(pszClass, pszSkipped))
            return true;
    }
    return false;
}

} // namespace

bool IsCandidateWindow(const TopWindowInfo& info)
{
    if (!info.bVisible || (info.nStyle & WS_MINIMIZE) || !*info.pszTitle || IsSkippedClass(info.pszClass))
        return false;
    if (strstr(info.pszTitle, "Microsoft Store"))
        return false;
    return info.rcWindow.right - info.rcWindow.left > 450 && info.rcWindow.bottom - info.rcWindow.top > 400;
}

BOOL CALLBACK EnumTopWindowsProc(HWND hWnd, LPARAM lParam)
{
    char szTitle[kTitleChars] = "";
    char szClass[kClassChars] = "";
    GetWindowTextA(hWnd, szTitle, kTitleChars);
    GetClassNameA(hWnd, szClass, kClassChars);
    TopWindowInfo info{IsWindowVisible(hWnd) != FALSE, GetWindowLongA(hWnd, GWL_STYLE), szTitle, szClass, {}};
    GetWindowRect(hWnd, &info.rcWindow);
    if (IsCandidateWindow(info))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

int EnumCandidateWindows(std::vector<HWND>& vecWindows)
{
    EnumWindows(EnumTopWindowsProc, reinterpret_cast<LPARAM>(&vecWindows));
    return static_cast<int>(vecWindows.size());
}

BOOL CALLBACK EnumChildByClassProc(HWND hWnd, LPARAM lParam)
{
    char szName[kChildNameChars];
    szName[0] = '\0';
    GetClassNameA(hWnd, szName, kChildNameChars);
    return TestChildName(hWnd, szName, *reinterpret_cast<ChildWindowFilter*>(lParam));
}

BOOL CALLBACK EnumChildByTextProc(HWND hWnd, LPARAM lParam)
{
    char szName[kChildNameChars];
    szName[0] = '\0';
    GetWindowTextA(hWnd, szName, kChildNameChars);
    return TestChildName(hWnd, szName, *reinterpret_cast<ChildWindowFilter*>(lParam));
}

HWND FindChildByClassList(const HWND& hParent, const std::vector<CString>& include,
                          const std::vector<CString>& exclude, bool caseSensitive)
{
    return FindChild(hParent, include, exclude, caseSensitive, EnumChildByClassProc);
}

HWND FindChildByTextList(const HWND& hParent, const std::vector<CString>& include,
                         const std::vector<CString>& exclude, bool caseSensitive)
{
    return FindChild(hParent, include, exclude, caseSensitive, EnumChildByTextProc);
}

HWND FindChildByClass(const HWND& hParent, const CString& part, bool caseSensitive)
{
    return FindChildByClassList(hParent, {part}, {}, caseSensitive);
}

HWND FindChildByText(const HWND& hParent, const CString& part, bool caseSensitive)
{
    return FindChildByTextList(hParent, {part}, {}, caseSensitive);
}
