#pragma once
// The system's file open and save dialogs.

#include <windows.h>

#include <commdlg.h>

#include "framework/CString.h"
#include "framework/Wnd.h"

class CFileDialog
{
public:
    // pszFilter: "Name|*.ext|...|" pairs, or null for none.
    CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt = nullptr, const char* pszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* pszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when the user chose a file, IDCANCEL otherwise.
    INT_PTR DoModal();
    CString GetPathName() const { return CString(m_szFile); }

    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFilter; // the filter with its '|' turned into '\0'
    char m_szFile[MAX_PATH] = {};
};
