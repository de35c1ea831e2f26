#pragma once
// The settings file "Quorvane.ini" beside the executable, read and written through the
// system's profile functions; every call opens and closes the file.

#include <windows.h>

#include <functional>

#include "framework/CString.h"

class CConfig
{
public:
    CConfig();
    // A file of the same format at pszPath, such as the copy that a save writes first.
    explicit CConfig(const char* pszPath);
    virtual ~CConfig() = default;

    // The key's decimal value, or nDefault when the file, section or key is missing or the
    // value does not start with a number.
    int ReadInt(const char* pszSection, const char* pszKey, int nDefault) const;
    CString ReadString(const char* pszSection, const char* pszKey, const char* pszDefault) const;
    // Create the file, section and key as needed; FALSE when the file could not be written.
    // The value is cut at its first line break.
    BOOL WriteString(const char* pszSection, const char* pszKey, const char* pszValue) const;
    BOOL WriteInt(const char* pszSection, const char* pszKey, int nValue) const;

    // The file's full path; empty when it would not fit, and then reads give the defaults and
    // writes fail.
    char m_szPath[MAX_PATH];
};

// Writes the settings file all or nothing: write puts its keys through the CConfig it is given
// into a copy of the file beside it, and the copy replaces the file only when every step
// succeeded. FALSE, with the file exactly as it was, when one failed.
BOOL WriteSettingsFile(const std::function<BOOL(const CConfig&)>& write);
