#pragma once
// The settings file "Quorvane.ini" beside the executable, read and written through the
// system's profile functions; every call opens and closes the file.

#include <windows.h>

#include "framework/CString.h"

class CConfig
{
public:
    CConfig();
    virtual ~CConfig() = default;

    // The key's decimal value, or nDefault when the file, section or key is missing or the
    // value does not start with a number.
    int ReadInt(const char* pszSection, const char* pszKey, int nDefault) const;
    CString ReadString(const char* pszSection, const char* pszKey, const char* pszDefault) const;
    // Create the file, section and key as needed; FALSE when the file could not be written.
    // The value is cut at its first line break.
    BOOL WriteString(const char* pszSection, const char* pszKey, const char* pszValue) const;
    BOOL WriteInt(const char* pszSection, const char* pszKey, int nValue) const;

    // The settings file's full path; empty when it would not fit, and then reads give the
    // defaults and writes fail.
    char m_szPath[MAX_PATH];
};
