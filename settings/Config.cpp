#include "settings/Config.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "settings/Settings.h"

CConfig::CConfig()
{
    CString strDir = GetExeDirectory();
    CString strPath = strDir + "\\Quorvane.ini";
    m_szPath[0] = '\0';
    if (!strDir.IsEmpty() && strPath.GetLength() < MAX_PATH)
        strcpy(m_szPath, strPath);
}

int CConfig::ReadInt(const char* pszSection, const char* pszKey, int nDefault) const
{
    if (!m_szPath[0])
        return nDefault;
    return static_cast<int>(::GetPrivateProfileIntA(pszSection, pszKey, nDefault, m_szPath));
}

CString CConfig::ReadString(const char* pszSection, const char* pszKey, const char* pszDefault) const
{
    if (!m_szPath[0])
        return CString(pszDefault);
    const DWORD kSize = 32767;
    std::vector<char> text(kSize);
    ::GetPrivateProfileStringA(pszSection, pszKey, pszDefault, text.data(), kSize, m_szPath);
    return CString(text.data());
}

BOOL CConfig::WriteString(const char* pszSection, const char* pszKey, const char* pszValue) const
{
    return m_szPath[0] && ::WritePrivateProfileStringA(pszSection, pszKey, pszValue, m_szPath);
}

BOOL CConfig::WriteInt(const char* pszSection, const char* pszKey, int nValue) const
{
    char szValue[16];
    snprintf(szValue, sizeof(szValue), "%d", nValue);
    return WriteString(pszSection, pszKey, szValue);
}
