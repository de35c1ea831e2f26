#pragma once
// Loading the option values of settings/Globals.h from the settings file, the paths that the
// sound-file option is resolved against, and playing that sound.

#include "framework/CString.h"

// Reads every option from the settings file (the defaults where a key is missing) and
// repairs what is out of range.
void LoadSettings();

// The executable's directory, without a trailing backslash.
CString GetExeDirectory();

// The full path of pszFile: unchanged when it names a drive, else joined to strDir, whose
// '/' become '\' and whose runs of backslashes become one.
CString MakeFullPath(CString strDir, const char* pszFile);

// Starts playing the sound file strFile (a name without a drive is taken from the executable's
// directory) and returns at once. Nothing plays for an empty name or a path too long to name a
// file.
void PlaySoundFile(const CString& strFile);
