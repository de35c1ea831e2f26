/*
 * Runs a modeless bug-report dialog, one at a time, on the caller's thread. BugReport brings an
 * open one forward, or registers the class once and creates the dialog, passing the tag and window
 * description in a ReportSubject that WM_INITDIALOG copies into the fields. OK saves everything to
 * a new time-stamped file and closes the dialog only if that worked.
 */
#include "support/BugReport.h"

#include <cstdio>
#include <string>

#include "support/Module.h"
#include "support/Register.h"

namespace {

// Closes a file handle when it goes out of scope.
class CFileHandle
{
public:
    // Takes ownership of a handle from CreateFileA, whose failure value INVALID_HANDLE_VALUE is
    // treated as nothing to close.
    explicit CFileHandle(HANDLE hFile) : m_hFile(hFile) {}
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    ~CFileHandle()
    {
        if (IsOpen())
            ::CloseHandle(m_hFile);
    }
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_hFile; }

private:
    HANDLE m_hFile; // owned
};

// The game window's class and outer size, which tell which browser and page size the report
// is about.
std::string DescribeWindow(HWND hWnd)
{
    char szClass[256];
    RECT rc;
    // Any failure gives "none": a null or destroyed window, or a class name or rectangle that
    // cannot be read.
    if (!hWnd || !::IsWindow(hWnd) || !::GetClassNameA(hWnd, szClass, sizeof szClass) ||
        !::GetWindowRect(hWnd, &rc))
        return "none";
    char szSize[48];
    // Outer size after the class name, e.g. a rectangle from (100,50) to (900,650) gives ", 800 x
    // 600".
    std::snprintf(szSize, sizeof szSize, ", %ld x %ld", rc.right - rc.left, rc.bottom - rc.top);
    return szClass + std::string(szSize);
}

std::string GetItemText(HWND hDlg, int nID)
{
    HWND hItem = ::GetDlgItem(hDlg, nID);
    // One char more than the text, for the terminator GetWindowTextA writes; the resize then keeps
    // only the characters actually copied.
    std::string strText(static_cast<size_t>(::GetWindowTextLengthA(hItem)) + 1, '\0');
    strText.resize(
        static_cast<size_t>(::GetWindowTextA(hItem, &strText[0], static_cast<int>(strText.size()))));
    return strText;
}

// Writes strText to a new file named after the time; a name already taken gets a number, so
// no earlier report is overwritten.
bool WriteNewReportFile(const std::string& strText, const SYSTEMTIME& st)
{
    std::string strFolder = GetModuleFolder();
    if (strFolder.empty())
        return false;
    char szStem[40];
    std::snprintf(szStem, sizeof szStem, "BugReport-%04u%02u%02u-%02u%02u%02u", st.wYear, st.wMonth, st.wDay,
                  st.wHour, st.wMinute, st.wSecond);
    // The names tried are stem.txt, then stem-2.txt up to stem-100.txt; when all are taken the
    // save fails.
    for (int nCopy = 1; nCopy <= 100; ++nCopy) {
        std::string strPath = strFolder + szStem;
        if (nCopy > 1)
            strPath += "-" + std::to_string(nCopy);
        strPath += ".txt";
        // CREATE_NEW fails with ERROR_FILE_EXISTS instead of opening a taken name, which is what
        // keeps earlier reports intact.
        CFileHandle file(::CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.IsOpen()) {
            if (::GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return false;
        }
        DWORD nWritten = 0;
        if (::WriteFile(file.Get(), strText.data(), static_cast<DWORD>(strText.size()), &nWritten, nullptr) &&
            nWritten == strText.size())
            return true;
        ::DeleteFileA(strPath.c_str());
        return false;
    }
    return false;
}

bool SaveReport(HWND hDlg)
{
    // One reading of the clock serves both the Time line and the file name, so they agree.
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    char szTime[32];
    std::snprintf(szTime, sizeof szTime, "%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay,
                  st.wHour, st.wMinute, st.wSecond);
    // Three header lines, a blank line, then the user's text, all with CRLF line ends.
    std::string strText = "Tag: " + GetItemText(hDlg, kTagField) +
                          "\r\nGame window: " + GetItemText(hDlg, kWindowField) + "\r\nTime: " + szTime +
                          "\r\n\r\n" + GetItemText(hDlg, kReportEdit) + "\r\n";
    return WriteNewReportFile(strText, st);
}

// Lives on BugReport's stack; the dialog reads it only in WM_INITDIALOG, which is sent before
// CreateDialogParamA returns.
struct ReportSubject
{
    std::string strTag;
    std::string strWindow;
};

INT_PTR CALLBACK BugReportProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const auto* pSubject = reinterpret_cast<const ReportSubject*>(lParam);
        ::SetDlgItemTextA(hDlg, kTagField, pSubject->strTag.c_str());
        ::SetDlgItemTextA(hDlg, kWindowField, pSubject->strWindow.c_str());
        return TRUE;
    }
    case WM_COMMAND:
        // When saving fails the dialog stays open with its text, so the user can try again; a
        // modeless dialog is closed with DestroyWindow.
        if (LOWORD(wParam) == IDOK) {
            if (SaveReport(hDlg))
                ::DestroyWindow(hDlg);
            else
                ::MessageBoxA(hDlg, "The report could not be saved in the program's folder.", kBugReportTitle,
                              MB_OK | MB_ICONWARNING);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            ::DestroyWindow(hDlg);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The dialog manager runs windows of this class like any dialog; the class only gives the
// window a name of its own.
bool RegisterBugReportClass()
{
    HINSTANCE hInstance = GetModuleInstance();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    // An earlier call already registered the class, so registration happens once per process.
    if (::GetClassInfoExA(hInstance, kBugReportClass, &wc))
        return true;
    wc.style = CS_DBLCLKS;
    // A class named by a dialog template must use DefDlgProcA and reserve DLGWINDOWEXTRA bytes for
    // the dialog manager.
    wc.lpfnWndProc = ::DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kBugReportClass;
    return ::RegisterClassExA(&wc) != 0;
}

} // namespace

void __cdecl BugReport(const char* pszTag, HWND hGameWnd)
{
    // A top-level window of this class and title counts as the open report, even one belonging to
    // another process.
    if (HWND hOpen = ::FindWindowA(kBugReportClass, kBugReportTitle)) {
        if (::IsIconic(hOpen))
            ::ShowWindow(hOpen, SW_RESTORE);
        ::SetForegroundWindow(hOpen);
        return;
    }
    if (!RegisterBugReportClass())
        return;
    // A null tag is shown as an empty field.
    ReportSubject subject{pszTag ? pszTag : "", DescribeWindow(hGameWnd)};
    HWND hDlg = ::CreateDialogParamA(GetModuleInstance(), MAKEINTRESOURCEA(kBugReportDialog), nullptr,
                                     &BugReportProc, reinterpret_cast<LPARAM>(&subject));
    if (hDlg)
        ::SetForegroundWindow(hDlg);
}
