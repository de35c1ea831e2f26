#pragma once
// The one way the program and its support library hand a web address or a file to the
// user's default handler (browser, viewer), so tests can see what would be opened.

// The game site of the menus, the about box and the support library.
constexpr char kSiteAddress[] = "https://games.zeri.example";

// Opens pszAddress with the shell's "open" verb and does not wait; failures (no browser,
// no network) are not reported.
void OpenAddress(const char* pszAddress);

// Opens the page at pszPath ("/forum") of the game site.
void OpenSitePage(const char* pszPath);

// Tests put a recorder in place of the shell; null gives the addresses back to the shell.
using OpenAddressHook = void (*)(const char* pszAddress);
void SetOpenAddressHook(OpenAddressHook pfnHook);
