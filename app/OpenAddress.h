#pragma once
// The one way the program and its support library hand a web address or a file to the
// user's default handler (browser, viewer), so tests can see what would be opened.

#include <windows.h>

// The game site of the menus, the about box and the support library.
constexpr char kSiteAddress[] = "https://games.zeri.example";

// Opens pszAddress with the shell's "open" verb and does not wait. When the system finds no
// handler for it, a message box owned by the calling thread's active window names it; what
// happens once a handler runs (no network, a page that does not load) is the handler's.
void OpenAddress(const char* pszAddress);

// Opens the page at pszPath ("/forum") of the game site.
void OpenSitePage(const char* pszPath);

// Tests stand in for the shell and the message box, so that nothing opens and no box waits for
// a user: pfnOpen gets every address and says whether it opened it, pfnTell gets the box's
// owner and text instead of the box. Nulls give both back to the system.
using OpenAddressHook = bool (*)(const char* pszAddress);
using OpenFailureHook = void (*)(HWND hOwner, const char* pszText);
void SetOpenAddressHooks(OpenAddressHook pfnOpen, OpenFailureHook pfnTell);
