// The testbed table: a stand-in for the game's web page, for tests and demonstrations.

#include "testbed/EventLog.h"
#include "testbed/TableOptions.h"
#include "testbed/TableWindow.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    TableOptions options;
    std::string error;
    // Skipping the program name, the options are parsed; on failure the message goes to stderr and
    // the exit code is 2.
    if (!ParseTableOptions(__argc - 1, __argv + 1, options, error)) {
        std::fprintf(stderr, "QuorvaneTable: %s\n", error.c_str());
        return 2;
    }
    EventLog log;
    // The log must be open before the window exists, because every later step, including failure
    // and exit, writes a line to it.
    if (!log.Open(options.logPath)) {
        std::fprintf(stderr, "QuorvaneTable: cannot write %s\n", options.logPath.c_str());
        return 2;
    }
    log.Line("start %s %s seed=%u", options.solo ? "solo" : "room",
             options.solo ? VariantName(options.variant) : RoomName(options.room), options.seed);
    TableWindow window(options, log);
    if (!window.Create(hInstance)) {
        log.Line("error cannot create the window");
        return 1;
    }
    MSG msg;
    // GetMessageA returns 0 on WM_QUIT and -1 on error, so testing for > 0 ends the loop in both
    // cases.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // A message the window takes as a shortcut is neither translated nor dispatched.
        if (window.TranslateShortcut(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    log.Line("exit");
    return 0;
}
