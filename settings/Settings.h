#pragma once
// Loading the option values of settings/Globals.h from the settings file, and the paths
// that the sound-file option is resolved against.

#include "framework/CString.h"

// Reads every option from the settings file (the defaults where a key is missing) and
// repairs what is out of range.
void LoadSettings();

// The executable's directory, without a trailing backslash.
CString GetExeDirectory();

// The full path of pszFile: unchanged when it names a drive, else joined to strDir, whose
// '/' become '\' and whose runs of backslashes become one.
CString MakeFullPath(CString strDir, const char* pszFile);
