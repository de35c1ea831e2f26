#pragma once
// The support library Register.dll: instructions, the site's pages and the bug-report
// window. The program imports these functions; C names and __cdecl, so that one header
// serves both the library and the program with either compiler.

#include <windows.h>

#ifdef Register_EXPORTS
#define REGISTER_API __declspec(dllexport)
#else
#define REGISTER_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Opens the instructions page shipped beside the library.
REGISTER_API void __cdecl HelpFile(void);
// Open the site's forum, feature-request and refer-a-friend pages in the browser.
REGISTER_API void __cdecl Forum(void);
REGISTER_API void __cdecl RequestAFeature(void);
REGISTER_API void __cdecl ReferAPellow(void);

// Opens the bug-report window (class "libBRDlg", title "Send Bug Report") and returns at
// once; while it is open a further call brings it to the front. pszTag says where the report
// was asked for; hGameWnd is the game's window or null. The window runs on the caller's
// thread, whose message loop must keep going.
REGISTER_API void __cdecl BugReport(const char* pszTag, HWND hGameWnd);

#ifdef __cplusplus
}
#endif
