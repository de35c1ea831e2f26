#pragma once
// Finding the browser window that may show the game: the filter over the top-level
// windows, and searches for a descendant window by a part of its class name or text.

#include <windows.h>

#include <vector>

#include "framework/CString.h"

// The properties of a top-level window that decide whether it may be the game window.
struct TopWindowInfo
{
    bool bVisible;
    LONG nStyle;          // GWL_STYLE
    const char* pszTitle; // window text, cut to 249 characters
    const char* pszClass; // class name, cut to 99 characters
    RECT rcWindow;        // outer rectangle
};

// Browsers, and nothing that merely looks like one: no shell, tool, dialog or overlay window.
bool IsCandidateWindow(const TopWindowInfo& info);

// EnumWindows callback: appends a window that passes IsCandidateWindow to the
// std::vector<HWND> that lParam points to. Never stops the enumeration.
BOOL CALLBACK EnumTopWindowsProc(HWND hWnd, LPARAM lParam);
// Appends the candidates in Z order, topmost first; returns the vector's size.
int EnumCandidateWindows(std::vector<HWND>& vecWindows);

// What a child search looks for; the enumeration callbacks fill in hResult.
struct ChildWindowFilter
{
    std::vector<CString> include; // every one must occur in the name
    std::vector<CString> exclude; // none may occur in the name
    bool caseSensitive;
    HWND hResult; // not owned: the first matching descendant, or null
};

BOOL CALLBACK EnumChildByClassProc(HWND hWnd, LPARAM lParam);
BOOL CALLBACK EnumChildByTextProc(HWND hWnd, LPARAM lParam);

// The first descendant (children of children included) whose class name or text holds
// every include string and no exclude string; null when there is none.
HWND FindChildByClassList(const HWND& hParent, const std::vector<CString>& include,
                          const std::vector<CString>& exclude, bool caseSensitive);
HWND FindChildByTextList(const HWND& hParent, const std::vector<CString>& include,
                         const std::vector<CString>& exclude, bool caseSensitive);
HWND FindChildByClass(const HWND& hParent, const CString& part, bool caseSensitive);
HWND FindChildByText(const HWND& hParent, const CString& part, bool caseSensitive);
