/*
 * Starts the testbed table at the screen's top-left corner with the given size, clicks the named
 * targets in order, then captures its frame as a bitmap.
 */
#include "bench/TableCapture.h"

#include "tests/testbed/TableProcess.h"
#include "toolkit/Capture.h"
#include "toolkit/Wait.h"

HBITMAP CaptureTable(const std::string& arguments, std::initializer_list<const char*> clicks, SIZE size)
{
    TableProcess table;
    if (!table.Start(arguments + " --pos 0,0 --size " + std::to_string(size.cx) + "," +
                     std::to_string(size.cy)))
        return nullptr;
    for (const char* pszAction : clicks) {
        // Any failed click yields null rather than a picture of a half-set table.
        if (!table.ClickTarget(pszAction))
            return nullptr;
    }
    UpdateWindow(table.Page());
    WaitPumping(300);
    HBITMAP hCapture = nullptr;
    RecaptureWindowRect(table.Frame(), hCapture);
    return hCapture;
}
