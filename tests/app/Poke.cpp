// Works the running assistant from outside, as a user would, for scripts/screenshots:
//   click <control id>     a real mouse click on a control of the main dialog
//   menu <index>           its menu bar's popup opened from the keyboard (F10, Right, Down)
//   command <id>           a menu command sent to it (opens its modal dialogs)
//   cancel <caption>       Cancel on the window with that caption
//   away                   a real mouse click on the bare desktop (closes an open menu)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/Input.h"

namespace {

const char* const kCaption = "Korvo Pellow 2.5 - Zeri version";

// The button at the point: while auto-play runs the assistant moves the pointer too.
void SendButton(DWORD dwFlags, POINT pt)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = AbsoluteMouseCoordinate(pt.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = AbsoluteMouseCoordinate(pt.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(input));
}

void ClickAt(POINT pt)
{
    MoveMouseAbsolute(pt.x, pt.y);
    Sleep(200);
    SendButton(MOUSEEVENTF_LEFTDOWN, pt);
    Sleep(30);
    SendButton(MOUSEEVENTF_LEFTUP, pt);
}

void PressKey(WORD wVk)
{
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = wVk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    Sleep(100);
}

POINT Centre(const RECT& rc)
{
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

int main(int argc, char** argv)
{
    HWND hDialog = FindWindowA(nullptr, kCaption);
    if (argc < 2 || !hDialog) {
        std::fprintf(
            stderr,
            "usage: QuorvanePoke click|menu|command|cancel|away [argument], with the assistant running\n");
        return 1;
    }
    const char* pszVerb = argv[1];
    const char* pszArg = argc > 2 ? argv[2] : "";
    RECT rc = {};
    if (!std::strcmp(pszVerb, "click") && GetWindowRect(GetDlgItem(hDialog, std::atoi(pszArg)), &rc)) {
        ClickAt(Centre(rc));
    } else if (!std::strcmp(pszVerb, "menu")) {
        SetForegroundWindow(hDialog);
        Sleep(200);
        PressKey(VK_F10);
        for (int i = std::atoi(pszArg); i > 0; --i)
            PressKey(VK_RIGHT);
        PressKey(VK_DOWN);
    } else if (!std::strcmp(pszVerb, "command")) {
        PostMessageA(hDialog, WM_COMMAND, std::atoi(pszArg), 0);
    } else if (!std::strcmp(pszVerb, "cancel")) {
        PostMessageA(FindWindowA(nullptr, pszArg), WM_COMMAND, IDCANCEL, 0);
    } else if (!std::strcmp(pszVerb, "away")) {
        ClickAt({1000, 900});
    } else {
        std::fprintf(stderr, "QuorvanePoke: nothing to %s %s\n", pszVerb, pszArg);
        return 1;
    }
    return 0;
}
