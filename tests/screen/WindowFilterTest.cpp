/*
 * Checks IsCandidateWindow, which decides from a TopWindowInfo (visibility, style, title, class
 * and rectangle) whether a top-level window may be the game. One test places each skipped class
 * word inside a browser-like class name, to show that a match anywhere in the name drops the
 * window. The other test walks a table of state, title and size cases.
 */
#include "screen/WindowFinder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a visible, titled window that passes the filter, so a test that changes one field sees
// only that field's effect; the rectangle {10, 20, 890, 740} is 880 x 720.
TopWindowInfo Browser(const char* pszClass = "Chrome_WidgetWin_1", const char* pszTitle = "Yahtzee - Zeri")
{
    return TopWindowInfo{true, WS_OVERLAPPEDWINDOW | WS_VISIBLE, pszTitle, pszClass, {10, 20, 890, 740}};
}

} // namespace

TEST(WindowFilter, EverySkippedClassIsDroppedWhereverItStandsInTheName)
{
    const char* const kSkipped[] = {
        "ThumbnailClass",
        "Button",
        "Shell_TrayWnd",
        "Progman",
        "SysListView32",
        "SHELLDLL_DefView",
        "SysHeader",
        "CabinetWClass",
        "Desktop User Picture",
        "DV2ControlHost",
        "SideBar",
        "tooltips_class",
        "WorkerW",
        "Internet Explorer_Hidden",
        "ComboLBox",
        "ThumbnailStackClass",
        "#32770",
        "libBRDlg",
        "TCallMonitorForm",
        "HwndWrapper",
        "WindowsForms",
        "ACMON",
        "YahooBuddyMain",
        "ROCKETDOCK",
        "wndclass NumLock OSD",
        "BasicWindow",
        "TStarForm",
        "RfFloatingBar",
        "TForm1",
        "Afx:0000000000400000:0",
        "CompatWindowDesktop",
        "StartMenuSearchPane",
        "MagnifierWindow",
        "SymHTMLDialog",
        "Windows.UI.Core.CoreWindow",
        "PokkiSimpleAppClass",
        "OSKMainClass",
        "CisMainWizard",
        "OtakuSoftware",
        "Qt5QWindow",
    };
    for (const char* pszSkipped : kSkipped) {
        // With a prefix and suffix, as in "Chrome_Button_1", the word has to be found inside the
        // class name, not only as the whole name.
        std::string strClass = std::string("Chrome_") + pszSkipped + "_1";
        EXPECT_FALSE(IsCandidateWindow(Browser(strClass.c_str()))) << strClass;
    }
    // The default must still pass, so the drops above come from the embedded words and not from
    // the "Chrome_" prefix.
    EXPECT_TRUE(IsCandidateWindow(Browser()));
    // Case-sensitive: the word in lower case does not drop a window.
    EXPECT_TRUE(IsCandidateWindow(Browser("Chrome_button_1")));
}

TEST(WindowFilter, StateTitleAndSize)
{
    struct Case
    {
        const char* pszWhat;
        TopWindowInfo info;
        bool bCandidate;
    };
    // The size rows fix the thresholds: width must be over 450 and height over 400, so {100, 100,
    // 550, 501} (450 x 401) fails. The inverted rectangle gives a negative size and fails as well.
    // The store title drops a window only in its exact letter case.
    const Case kCases[] = {
        {"451 x 401", {true, 0, "Game", "MozillaWindowClass", {100, 100, 551, 501}}, true},
        {"450 wide", {true, 0, "Game", "MozillaWindowClass", {100, 100, 550, 501}}, false},
        {"400 high", {true, 0, "Game", "MozillaWindowClass", {100, 100, 551, 500}}, false},
        {"inverted rectangle", {true, 0, "Game", "MozillaWindowClass", {551, 501, 100, 100}}, false},
        {"invisible", {false, 0, "Game", "MozillaWindowClass", {0, 0, 800, 600}}, false},
        {"minimised", {true, WS_MINIMIZE, "Game", "MozillaWindowClass", {0, 0, 800, 600}}, false},
        {"untitled", {true, 0, "", "MozillaWindowClass", {0, 0, 800, 600}}, false},
        {"store", {true, 0, "Apps - Microsoft Store", "MozillaWindowClass", {0, 0, 800, 600}}, false},
        {"store, other case",
         {true, 0, "Apps - Microsoft store", "MozillaWindowClass", {0, 0, 800, 600}},
         true},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(IsCandidateWindow(c.info), c.bCandidate) << c.pszWhat;
}
