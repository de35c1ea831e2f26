// The main dialog's menus, their commands, the tray icon and the bug report, through the real
// dialog class and the real support library.

#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/OpenAddress.h"
#include "framework/App.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/app/DialogUnderTest.h"
#include "tests/support/LibraryHooks.h"
#include "tests/toolkit/ImportPatch.h"
#include "toolkit/Wait.h"

// The import of ShellExecuteA that the opener, linked into this test, calls through.
extern "C" decltype(&ShellExecuteA) __imp_ShellExecuteA;

namespace {

// The message the tray icon sends to the dialog: wParam carries the icon's id and lParam the mouse
// message, which is why the tests below send it by hand with both.
const UINT kTrayCallback = WM_USER + 25;
const char* const kSite = "https://games.zeri.example";

// What the program and its library would open, and the message boxes they would show.
std::vector<std::string> s_opened;
// Record hands this back as the result of every open, so setting it false makes each page fail; it
// is shared by all tests and must be set back to true afterwards.
bool s_bOpens = true; // what the stand-in for the shell answers
struct Message
{
    HWND hOwner;
    std::string strText;
};
// Each message box that the hooks were asked for, with its owner, so a test can check both who
// owns the box and what it says; tests clear it before each case.
std::vector<Message> s_told;

// Passed to both the program's and the library's address hooks, so a page opened through either
// lands in s_opened.
bool Record(const char* pszAddress)
{
    s_opened.push_back(pszAddress);
    return s_bOpens;
}

void RecordMessage(HWND hOwner, const char* pszText)
{
    s_told.push_back({hOwner, pszText});
}

struct MenuItem
{
    const char* text; // null: a separator
    UINT nID;
};

// Reads the menu's items by position. The texts live in a static 64-by-64 buffer, so the returned
// pointers last only until the next call, a menu is cut at 64 items and a text at 63 characters.
std::vector<MenuItem> ItemsOf(HMENU hMenu)
{
    std::vector<MenuItem> items;
    static char texts[64][64];
    for (int i = 0; i < GetMenuItemCount(hMenu) && i < 64; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = texts[i];
        info.cch = sizeof(texts[i]);
        GetMenuItemInfoA(hMenu, i, TRUE, &info);
        // A separator's slot can still hold text from an earlier call, so it is reported as null
        // by its type rather than by its text.
        items.push_back({info.fType & MFT_SEPARATOR ? nullptr : texts[i], info.wID});
    }
    return items;
}

// The ASSERTs here return from this helper only, not from the calling test. Expected separators
// are checked only for being separators; their ids are not compared.
void ExpectItems(HMENU hMenu, const std::vector<MenuItem>& expected, const char* pszMenu)
{
    const std::vector<MenuItem> items = ItemsOf(hMenu);
    ASSERT_EQ(items.size(), expected.size()) << pszMenu;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!expected[i].text) {
            EXPECT_EQ(items[i].text, nullptr) << pszMenu << " item " << i;
            continue;
        }
        ASSERT_NE(items[i].text, nullptr) << pszMenu << " item " << i;
        EXPECT_STREQ(items[i].text, expected[i].text) << pszMenu;
        EXPECT_EQ(items[i].nID, expected[i].nID) << expected[i].text;
    }
}

TEST(Menus, BarAndTrayMenuHoldEveryItem)
{
    // The resources come from the test executable's own module, so the program's menus must be
    // linked into it.
    HMENU hBar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(129));
    ASSERT_NE(hBar, nullptr);
    // The bar's top-level entries are popups, so only their titles are compared.
    const std::vector<MenuItem> titles = ItemsOf(hBar);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_STREQ(titles[0].text, "Options");
    EXPECT_STREQ(titles[1].text, "Rooms");
    EXPECT_STREQ(titles[2].text, "Help");
    ExpectItems(GetSubMenu(hBar, 0), {{"Program options", 32771}, {nullptr, 0}, {"Request a feature", 32772}},
                "Options");
    ExpectItems(GetSubMenu(hBar, 1),
                {{"Regular", 32778},
                 {"Fast", 32779},
                 {"Classic", 32782},
                 {"Wild", 32783},
                 {nullptr, 0},
                 {"Yahtzee solo", 32792}},
                "Rooms");
    ExpectItems(GetSubMenu(hBar, 2),
                {{"About Korvo Pellow", 32774},
                 {nullptr, 0},
                 {"Website", 32775},
                 {"Instructions", 32781},
                 {nullptr, 0},
                 {"&Submit a bug report", 32777}},
                "Help");
    DestroyMenu(hBar);

    HMENU hTray = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(137));
    ASSERT_NE(hTray, nullptr);
    // The tray menu resource holds a single popup, and that popup's items are the menu that is
    // shown.
    EXPECT_STREQ(ItemsOf(hTray).at(0).text, "POPUP");
    ExpectItems(GetSubMenu(hTray, 0),
                {{"Restore", 32789}, {nullptr, 0}, {"Options", 32791}, {nullptr, 0}, {"Exit", 57665}},
                "tray");
    DestroyMenu(hTray);
}

// The shell as the opener calls it, answering with a code of the test's choosing.
class ShellStandIn
{
public:
    // Saves whatever the import slot holds now and points it at Answer; the destructor puts the
    // saved pointer back, and copying is deleted so that happens once.
    explicit ShellStandIn(INT_PTR nAnswer)
    {
        s_nAnswer = nAnswer;
        s_calls.clear();
        s_pfnReal = __imp_ShellExecuteA;
        Patch(&Answer);
    }
    ~ShellStandIn() { Patch(s_pfnReal); }
    ShellStandIn(const ShellStandIn&) = delete;
    ShellStandIn& operator=(const ShellStandIn&) = delete;

    // The verb and the file of every call.
    static std::vector<std::string> s_calls;

private:
    static HINSTANCE WINAPI Answer(HWND, LPCSTR pszVerb, LPCSTR pszFile, LPCSTR, LPCSTR, INT)
    {
        // A null verb is logged as "(none)" so that a call without a verb still shows up in the
        // comparison.
        s_calls.push_back(std::string(pszVerb ? pszVerb : "(none)") + " " + pszFile);
        // The shell returns its status code cast to an instance handle, so the chosen answer goes
        // back the same way.
        return reinterpret_cast<HINSTANCE>(s_nAnswer);
    }
    static void Patch(decltype(&ShellExecuteA) pfn) { PatchImport(__imp_ShellExecuteA, pfn); }

    static INT_PTR s_nAnswer;
    static decltype(&ShellExecuteA) s_pfnReal;
};
std::vector<std::string> ShellStandIn::s_calls;
INT_PTR ShellStandIn::s_nAnswer = 0;
decltype(&ShellExecuteA) ShellStandIn::s_pfnReal = nullptr;

// The shell answers above 32 when it opened the address; 0 to 32 are its error codes (no
// handler, file not found, out of memory, ...).
TEST(OpenAddress, TakesTheShellsCodesUpTo32AsFailures)
{
    const char* const kAddress = "https://games.zeri.example/forum";
    // No opener hook is given, so OpenAddress reaches the patched import, while its failure
    // message goes to RecordMessage.
    SetOpenAddressHooks(nullptr, &RecordMessage);
    // 32 and 33 straddle the boundary: an answer of 32 must yield one message, and 33 none. A new
    // ShellStandIn for each answer clears the call log and restores the import at the end of the
    // iteration.
    for (INT_PTR nAnswer : {0, 1, 2, 31, 32, 33, 42}) {
        ShellStandIn shell(nAnswer);
        s_told.clear();
        OpenAddress(kAddress);
        EXPECT_EQ(ShellStandIn::s_calls, std::vector<std::string>{std::string("open ") + kAddress});
        std::vector<std::string> told;
        for (const Message& message : s_told)
            told.push_back(message.strText);
        std::vector<std::string> expected;
        if (nAnswer <= 32)
            expected.push_back(std::string("Quorvane could not open ") + kAddress + ".");
        EXPECT_EQ(told, expected) << "answer " << nAnswer;
    }
    // Cleared so that later tests open nothing through these recorders.
    SetOpenAddressHooks(nullptr, nullptr);
}

class CTestApp : public CWinApp
{
public:
    // Only the object is needed, so its ID_APP_EXIT handler exists; no startup is run.
    BOOL InitInstance() override { return FALSE; }
};

TEST_F(MainDialog, MenuCommandsReachTheirHandlers)
{
    SetOpenAddressHooks(&Record, &RecordMessage);
    // The library can refuse the hooks, and without them its pages would not be recorded, so the
    // test stops there.
    ASSERT_TRUE(SetLibraryAddressHooks(&Record, &RecordMessage));
    // Each command with the exact address it must open. 32773 has no item in either menu checked
    // above, so only the command itself is tested.
    const struct
    {
        UINT nID;
        std::string opens;
    } kPages[] = {
        {32778, std::string(kSite) + "/games/yahtzeeparty?tab=regular"},
        {32779, std::string(kSite) + "/games/yahtzeeparty?tab=fast"},
        {32782, std::string(kSite) + "/games/yahtzeeparty?rule=classic"},
        {32783, std::string(kSite) + "/games/yahtzeeparty?rule=wild"},
        {32792, std::string(kSite) + "/games/yahtzeesingleplayer?"},
        {32775, std::string(kSite) + "/forum"},
        {32772, std::string(kSite) + "/request-a-feature"},
        {32773, std::string(kSite) + "/refer-a-friend"},
    };
    CTestApp app;
    Run([&](CDialogUnderTest& dlg) {
        for (const auto& page : kPages) {
            s_opened.clear();
            dlg.SendMessage(WM_COMMAND, page.nID);
            EXPECT_EQ(s_opened, std::vector<std::string>{page.opens}) << page.nID;
        }
        s_opened.clear();
        dlg.SendMessage(WM_COMMAND, 32781);
        ASSERT_EQ(s_opened.size(), 1u);
        // The full path depends on where the program lives, so only the file name is checked; the
        // whole path is kept for the failure text below.
        EXPECT_NE(s_opened[0].find("\\Instructions.html"), std::string::npos) << s_opened[0];
        const std::string strInstructions = s_opened[0];
        EXPECT_TRUE(s_told.empty());

        // A page that the system cannot open is named in a box over the dialog.
        s_bOpens = false;
        for (const auto& page : kPages) {
            s_told.clear();
            dlg.SendMessage(WM_COMMAND, page.nID);
            ASSERT_EQ(s_told.size(), 1u) << page.nID;
            EXPECT_EQ(s_told[0].hOwner, dlg.m_hWnd) << page.nID;
            EXPECT_EQ(s_told[0].strText, "Quorvane could not open " + page.opens + ".");
        }
        s_told.clear();
        dlg.SendMessage(WM_COMMAND, 32781);
        ASSERT_EQ(s_told.size(), 1u);
        EXPECT_EQ(s_told[0].hOwner, dlg.m_hWnd);
        EXPECT_EQ(s_told[0].strText, "Quorvane could not open " + strInstructions + ".");
        s_bOpens = true;

        // Before a game window is found the report names none.
        dlg.SendMessage(WM_COMMAND, 32777);
        // The report window is still open once SendMessage returns, so it can be found and read.
        // Field 1001 names where it was opened from and 1002 the game window.
        HWND hReport = FindWindowA("libBRDlg", "Send Bug Report");
        ASSERT_NE(hReport, nullptr);
        char text[64] = "";
        GetDlgItemTextA(hReport, 1001, text, sizeof(text));
        EXPECT_STREQ(text, "hlpmenu");
        GetDlgItemTextA(hReport, 1002, text, sizeof(text));
        EXPECT_STREQ(text, "none");
        SendMessageA(hReport, WM_CLOSE, 0, 0);
        // Waited out so that later steps and tests do not find this report.
        EXPECT_TRUE(WaitUntil([] { return !FindWindowA("libBRDlg", nullptr); }, 2000));

        // The about box, and the options dialog from both menus.
        bool bAboutShown = false;
        WhenShown(nullptr, "About Korvo Pellow", [&](HWND hWnd) {
            bAboutShown = true;
            // The posted IDOK lets the box close itself, so the command returns and the flag can
            // be checked afterwards.
            PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
        });
        dlg.SendMessage(WM_COMMAND, 32774);
        EXPECT_TRUE(bAboutShown);
        // 32771 comes from the bar and 32791 from the tray menu; both must open the same dialog.
        for (UINT nID : {32771u, 32791u}) {
            bool bOptionsShown = false;
            WhenShown(nullptr, "Program options", [&](HWND hWnd) {
                bOptionsShown = true;
                PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
            });
            dlg.SendMessage(WM_COMMAND, nID);
            EXPECT_TRUE(bOptionsShown) << nID;
        }

        // Exit belongs to the application, which closes its main window.
        app.m_pMainWnd = &dlg;
        dlg.SendMessage(WM_COMMAND, ID_APP_EXIT);
        EXPECT_TRUE(WaitUntil([&] { return dlg.m_bCancelled; }, 2000));
        app.m_pMainWnd = nullptr;
    });
    SetOpenAddressHooks(nullptr, nullptr);
    SetLibraryAddressHooks(nullptr, nullptr);
}

TEST_F(MainDialog, OptionsReloadAndApplyAlwaysOnTopOnOkOnly)
{
    Run([](CDialogUnderTest& dlg) {
        ASSERT_TRUE(GetWindowLongPtrA(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);
        // Cancel comes first. Round one clicks the box off and cancels, so topmost and
        // g_bAlwaysOnTop stay on. Round two must show the box on again after its reload; its click
        // turns it off and OK applies that, so both end off. A dialog that kept the cancelled
        // state would instead be clicked back on.
        for (UINT nClose : {IDCANCEL, IDOK}) {
            WhenShown(nullptr, "Program options", [nClose](HWND hWnd) {
                SendDlgItemMessageA(hWnd, 1043, BM_CLICK, 0, 0); // "Always on top" off
                PostMessageA(hWnd, WM_COMMAND, nClose, 0);
            });
            dlg.SendMessage(WM_COMMAND, 32771);
            const bool bTopmost = (GetWindowLongPtrA(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            EXPECT_EQ(bTopmost, nClose == IDCANCEL) << (nClose == IDOK ? "OK" : "Cancel");
            EXPECT_EQ(g_bAlwaysOnTop, nClose == IDCANCEL);
        }
        EXPECT_TRUE(g_bSettingsChanged);
    });
    // Globals outlive the test, so they are put back for the tests after it.
    g_bAlwaysOnTop = true;
    g_bSettingsChanged = false;
}

// Whether the tray icon is shown, where the platform can tell.
bool TrayIconShown()
{
    // NIM_MODIFY succeeds only while an icon with that id is added; a copy is used so the global
    // stays untouched. Where the platform has no tray this always reports false.
    NOTIFYICONDATAA nid = g_nidTray;
    return Shell_NotifyIconA(NIM_MODIFY, &nid) != FALSE;
}

TEST_F(MainDialog, MinimiseWithoutTheTrayOptionMinimisesOnly)
{
    Run([](CDialogUnderTest& dlg) {
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        // Without the tray option, minimising iconises the window but leaves it visible and adds
        // no icon.
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsIconic() != FALSE; }, 400));
        EXPECT_TRUE(IsWindowVisible(dlg));
        EXPECT_FALSE(TrayIconShown());
    });
}

TEST_F(MainDialog, TrayIconHidesTheDialogAndBringsItBack)
{
    // Written before Run so that the dialog reads it at startup.
    WriteSettings("[GENERAL]\nMinimizeToTray:=1\n");
    Run([](CDialogUnderTest& dlg) {
        // Probes whether the tray accepts icons at all, using id 99 so the dialog's own icon is
        // untouched. Where it does not, the icon's presence after minimising is not checked, but
        // its absence after restore still is.
        const bool bTrayWorks = [] {
            NOTIFYICONDATAA nid = g_nidTray;
            nid.uID = 99;
            bool bAdded = Shell_NotifyIconA(NIM_ADD, &nid) != FALSE;
            Shell_NotifyIconA(NIM_DELETE, &nid);
            return bAdded;
        }();
        auto minimiseToTray = [&] {
            dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dlg); }, 2000));
            if (bTrayWorks) {
                EXPECT_TRUE(TrayIconShown());
            }
        };

        // A double click on the icon restores, activates and takes the icon away.
        minimiseToTray();
        dlg.SendMessage(kTrayCallback, 2, WM_LBUTTONDBLCLK); // another icon's: ignored
        dlg.SendMessage(kTrayCallback, 1, WM_LBUTTONDOWN);   // a single click does nothing
        dlg.SendMessage(kTrayCallback, 1, WM_RBUTTONUP);
        // Pumps for a while so that a late reaction to the ignored messages would show before
        // visibility is checked.
        WaitPumping(Deadline(200));
        EXPECT_FALSE(IsWindowVisible(dlg));
        dlg.SendMessage(kTrayCallback, 1, WM_LBUTTONDBLCLK);
        EXPECT_TRUE(IsWindowVisible(dlg));
        EXPECT_FALSE(dlg.IsIconic());
        EXPECT_EQ(GetForegroundWindow(), dlg.m_hWnd);
        EXPECT_FALSE(TrayIconShown());

        // The right button opens the tray menu.
        minimiseToTray();
        bool bMenuShown = false;
        // #32768 is the system class of popup menus; EndMenu closes it so the menu's tracking
        // returns and SendMessage comes back.
        WhenShown("#32768", nullptr, [&](HWND) {
            bMenuShown = true;
            EndMenu();
        });
        dlg.SendMessage(kTrayCallback, 1, WM_RBUTTONDOWN);
        EXPECT_TRUE(bMenuShown);

        // The menu's Restore. (Wine activates any window it restores, so whether the dialog
        // is brought to the front cannot be seen here.)
        dlg.SendMessage(WM_COMMAND, 32789);
        EXPECT_TRUE(IsWindowVisible(dlg));
        EXPECT_FALSE(dlg.IsIconic());
        EXPECT_FALSE(TrayIconShown());

        // Closing takes the icon away too.
        minimiseToTray();
        // Closing while the window sits in the tray must remove the icon as well.
        dlg.SendMessage(WM_CLOSE);
        EXPECT_FALSE(TrayIconShown());
    });
}

TEST_F(DialogAtTable, MonitoringWaitsWhileABugReportIsWritten)
{
    Start("--solo classic --seed 41", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayUntil("roll ", 10)) << m_table.Tail(8);
        // The report names a game window only once one is found, so the test waits for that first.
        ASSERT_TRUE(WaitUntil([&] { return dlg.m_screen.IsGameFound(); }, 15000));
        dlg.SendMessage(WM_COMMAND, 32777);
        HWND hReport = FindWindowA("libBRDlg", "Send Bug Report");
        ASSERT_NE(hReport, nullptr);
        char text[64] = "";
        GetDlgItemTextA(hReport, 1002, text, sizeof(text));
        // rfind with a position of 0 is a starts-with test on the game window's class name.
        EXPECT_EQ(std::string(text).rfind("Chrome_WidgetWin_1", 0), 0u) << text;

        // Emptied so that any reading of the table made while the report is open would refill it;
        // once the report closes, reading must resume within three seconds.
        g_vecScreenDice.clear();
        WaitPumping(Deadline(2000));
        EXPECT_TRUE(g_vecScreenDice.empty()) << "the table was read while the report was open";
        SendMessageA(hReport, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([] { return !g_vecScreenDice.empty(); }, 3000));
    });
}

} // namespace
