/*
 * Fills an OPENFILENAMEA whose pointers refer to the object's own members (file buffer, extension,
 * filter), so the object must stay in place until DoModal returns; copying is deleted. The chosen
 * path comes back in the same buffer.
 */
#include "framework/FileDialog.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* pszDefExt, const char* pszFileName, DWORD dwFlags,
                         const char* pszFilter, CWnd* pParentWnd)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(pszDefExt), m_strFilter(pszFilter)
{
    // strncpy stops at MAX_PATH - 1 and the array starts zeroed, so the name stays terminated.
    if (pszFileName)
        strncpy(m_szFile, pszFileName, MAX_PATH - 1);
    // The list must end with two NULs; the string's own terminator is the second.
    if (!m_strFilter.IsEmpty() && m_strFilter[m_strFilter.GetLength() - 1] != '|')
        m_strFilter += '|';
    // "Text|*.txt" becomes "Text\0*.txt\0", and the string's own terminator ends the list.
    for (int i = 0; i < m_strFilter.GetLength(); ++i) {
        if (m_strFilter[i] == '|')
            m_strFilter.SetAt(i, '\0');
    }
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    // OFN_EXPLORER and OFN_ENABLESIZING are added to whatever flags the caller passes.
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = MAX_PATH;
    // An empty string is passed as null, so the dialog gets no default extension or no filter.
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.c_str();
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.c_str();
}

INT_PTR CFileDialog::DoModal()
{
    // Cancelling and failing both return FALSE, so both give IDCANCEL.
    BOOL bChosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return bChosen ? IDOK : IDCANCEL;
}
