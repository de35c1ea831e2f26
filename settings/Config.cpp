#include "settings/Config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "settings/Settings.h"

namespace {

// The reader's buffer, terminator included: a longer value could not be read back.
const DWORD kValueBufferSize = 32767;

// Optional blanks, an optional sign, then a digit. The profile reader takes text without
// leading digits ("x", "fast") as 0, which most options take as a choice of its own.
bool StartsWithNumber(const char* psz)
{
    while (*psz == ' ' || *psz == '\t')
        ++psz;
    if (*psz == '+' || *psz == '-')
        ++psz;
    return *psz >= '0' && *psz <= '9';
}

} // namespace

CConfig::CConfig()
{
    CString strDir = GetExeDirectory();
    CString strPath = strDir + "\\Quorvane.ini";
    m_szPath[0] = '\0';
    if (!strDir.IsEmpty() && strPath.GetLength() < MAX_PATH)
        strcpy(m_szPath, strPath);
}

CConfig::CConfig(const char* pszPath)
{
    m_szPath[0] = '\0';
    if (strlen(pszPath) < MAX_PATH)
        strcpy(m_szPath, pszPath);
}

int CConfig::ReadInt(const char* pszSection, const char* pszKey, int nDefault) const
{
    if (!m_szPath[0] || !StartsWithNumber(ReadString(pszSection, pszKey, "")))
        return nDefault;
    return static_cast<int>(::GetPrivateProfileIntA(pszSection, pszKey, nDefault, m_szPath));
}

CString CConfig::ReadString(const char* pszSection, const char* pszKey, const char* pszDefault) const
{
    if (!m_szPath[0])
        return CString(pszDefault);
    std::vector<char> text(kValueBufferSize);
    ::GetPrivateProfileStringA(pszSection, pszKey, pszDefault, text.data(), kValueBufferSize, m_szPath);
    return CString(text.data());
}

BOOL CConfig::WriteString(const char* pszSection, const char* pszKey, const char* pszValue) const
{
    if (!m_szPath[0])
        return FALSE;
    if (pszValue) {
        // A value is one line: the file would take what follows a line break as lines of its
        // own, keys and sections that the user never chose. Nor is a value longer than the
        // reader reads back.
        const size_t nLength = std::min(strcspn(pszValue, "\r\n"), size_t{kValueBufferSize - 1});
        if (pszValue[nLength] != '\0') {
            const CString strCut(pszValue, static_cast<int>(nLength));
            return ::WritePrivateProfileStringA(pszSection, pszKey, strCut, m_szPath);
        }
    }
    return ::WritePrivateProfileStringA(pszSection, pszKey, pszValue, m_szPath);
}

BOOL CConfig::WriteInt(const char* pszSection, const char* pszKey, int nValue) const
{
    char szValue[16];
    snprintf(szValue, sizeof(szValue), "%d", nValue);
    return WriteString(pszSection, pszKey, szValue);
}

BOOL WriteSettingsFile(const std::function<BOOL(const CConfig&)>& write)
{
    const CConfig settings;
    char szCopy[MAX_PATH];
    if (!settings.m_szPath[0] || !::GetTempFileNameA(GetExeDirectory(), "Quo", 0, szCopy))
        return FALSE;
    // The copy keeps what the writer does not write: other sections, keys and comments.
    const BOOL bCopied =
        ::CopyFileA(settings.m_szPath, szCopy, FALSE) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
    if (bCopied && write(CConfig(szCopy))) {
        // The profile functions may hold what they wrote; the copy must be whole on disk
        // before it takes the file's place.
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, szCopy);
        if (::MoveFileExA(szCopy, settings.m_szPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return TRUE;
    }
    ::DeleteFileA(szCopy);
    return FALSE;
}
