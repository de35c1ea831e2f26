/*
 * Tests the support library's page functions and its bug-report window against the real library
 * placed beside the test program. Address and message hooks installed through
 * SetLibraryAddressHooks record what the library would open and say, so no browser is involved.
 * BugReport opens a top-level dialog that the tests find by class and title, fill through its
 * controls and close with Press. Each report it saves appears as a new BugReport-*.txt file in the
 * program's folder, found by comparing ReportFiles before and after, and removed again. The
 * BugReportTest fixture destroys any report window a failed test leaves open.
 */
#include "support/Register.h"

#include "support/BugReport.h"
#include "tests/support/LibraryHooks.h"
#include "toolkit/Wait.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// s_opened gets each address the library asks the hook to open and s_told each message it shows;
// the page test clears both before every call.
std::vector<std::string> s_opened, s_told;
bool s_bOpens = true; // what the stand-in for the shell answers

// Address hook: it records the address and answers s_bOpens, so one pass can have every open
// succeed and the next have every open fail.
bool RecordAddress(const char* pszAddress)
{
    s_opened.push_back(pszAddress);
    return s_bOpens;
}

// Message hook: only the text is kept; the owner window is ignored.
void RecordMessage(HWND, const char* pszText)
{
    s_told.push_back(pszText);
}

// The test program's folder, with a trailing backslash: the library was placed beside it.
std::string ExeFolder()
{
    char szPath[MAX_PATH];
    // GetModuleFileNameA returns the number of characters it copied, which becomes the string's
    // length, so nothing past the path is read.
    std::string strPath(szPath, ::GetModuleFileNameA(nullptr, szPath, MAX_PATH));
    // Keeps everything up to and including the last backslash; with no backslash, npos + 1 wraps
    // to 0 and the result is empty.
    return strPath.substr(0, strPath.find_last_of('\\') + 1);
}

// Names of the report files now in the program's folder, without the folder; an empty set when
// none match.
std::set<std::string> ReportFiles()
{
    std::set<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = ::FindFirstFileA((ExeFolder() + "BugReport-*.txt").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return names;
    // The loop is do-while because FindFirstFileA has already filled fd with the first match.
    do
        names.insert(fd.cFileName);
    while (::FindNextFileA(hFind, &fd));
    ::FindClose(hFind);
    return names;
}

std::string ReadFile(const std::string& strPath)
{
    // Binary mode keeps each \r\n as written; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ItemText(HWND hDlg, int nID)
{
    // The buffer starts empty, so a missing control reads as "", and longer text is cut at 511
    // characters.
    char szText[512] = "";
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof szText);
    return szText;
}

// Counts every top-level window with the report's class and title, where FindWindowA would stop at
// the first; the count travels to the capture-less callback through LPARAM.
int CountReportWindows()
{
    int nCount = 0;
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            // Names longer than the 64-character buffers are cut and then never match.
            char szClass[64] = "", szTitle[64] = "";
            ::GetClassNameA(hWnd, szClass, sizeof szClass);
            ::GetWindowTextA(hWnd, szTitle, sizeof szTitle);
            if (std::string(szClass) == kBugReportClass && std::string(szTitle) == kBugReportTitle)
                ++*reinterpret_cast<int*>(lParam);
            // TRUE keeps the enumeration going through all windows.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}

void Press(HWND hDlg, int nID)
{
    ::SendMessageA(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0);
    // Pumping lets the dialog handle what the click sets off, such as saving and destroying
    // itself, before the caller checks.
    PumpMessages();
}

// A stand-in for the browser window, with a class name and outer size of its own.
class GameWindowStandIn
{
public:
    // A second RegisterClassA for the same name fails, but CreateWindowExA still finds the class
    // registered the first time.
    GameWindowStandIn()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "QuorvaneGameStandIn";
        ::RegisterClassA(&wc);
        // Outer size 640 x 480 is what the report's window field is expected to show.
        m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "Game", WS_POPUP, 30, 40, 640, 480, nullptr, nullptr,
                                   wc.hInstance, nullptr);
    }
    // Copying is deleted below so the window is destroyed exactly once.
    ~GameWindowStandIn() { ::DestroyWindow(m_hWnd); }
    GameWindowStandIn(const GameWindowStandIn&) = delete;
    GameWindowStandIn& operator=(const GameWindowStandIn&) = delete;

    HWND m_hWnd; // owned
};

// The names that the library file at strPath exports, read from its export directory; a
// function exported by ordinal only counts as "(ordinal)".
std::vector<std::string> ExportedNames(const std::string& strPath)
{
    const std::string image = ReadFile(strPath);
    // A file shorter than a DOS header, including a missing file, gives "(no file)" so the
    // comparison fails with a readable value.
    if (image.size() < sizeof(IMAGE_DOS_HEADER))
        return {"(no file)"};
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        image.data() + reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data())->e_lfanew);
    // Where an address of the loaded library lies in the file: in the section that holds it.
    auto at = [&](DWORD dwAddress) -> const char* {
        const IMAGE_SECTION_HEADER* pSection = IMAGE_FIRST_SECTION(pNt);
        for (WORD i = 0; i < pNt->FileHeader.NumberOfSections; ++i, ++pSection) {
            // Worked case: a section at virtual 0x2000 with raw data at 0x800 maps address 0x2010
            // to file offset 0x810.
            if (dwAddress >= pSection->VirtualAddress &&
                dwAddress < pSection->VirtualAddress + pSection->SizeOfRawData)
                return image.data() + pSection->PointerToRawData + (dwAddress - pSection->VirtualAddress);
        }
        return nullptr;
    };
    const auto* pExports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        at(pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress));
    // No export directory means an empty list.
    if (!pExports)
        return {};
    const auto* pNames = reinterpret_cast<const DWORD*>(at(pExports->AddressOfNames));
    std::vector<std::string> names;
    for (DWORD i = 0; i < pExports->NumberOfNames; ++i)
        names.push_back(at(pNames[i]));
    // Example: 5 names and 6 functions append one "(ordinal)", so an export without a name still
    // breaks the equality.
    if (pExports->NumberOfFunctions > names.size())
        names.resize(pExports->NumberOfFunctions, "(ordinal)");
    return names;
}

// Any program can load the library, so the one that ships with the program exports nothing
// that would redirect the pages it opens; only the build beside the tests has the hook.
TEST(SupportLibrary, ShipsWithItsFiveFunctionsOnly)
{
    // Listed in the order of the export name table, which the PE format keeps sorted by name.
    std::vector<std::string> names = {"BugReport", "Forum", "HelpFile", "ReferAPellow", "RequestAFeature"};
    for (const char* pszShipped : {REGISTER_BUILT_RELATIVE, ASSISTANT_DIR_RELATIVE "Register.dll"})
        EXPECT_EQ(ExportedNames(ExeFolder() + pszShipped), names) << pszShipped;
    // Only the copy beside the tests adds the hook-setting export.
    names.push_back("SetAddressHookForTests");
    EXPECT_EQ(ExportedNames(ExeFolder() + "Register.dll"), names);
}

class BugReportTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Destroying a leftover window keeps FindReport in the next test from returning a stale
        // one.
        if (HWND hDlg = FindReport())
            ::DestroyWindow(hDlg);
    }
    static HWND FindReport() { return ::FindWindowA(kBugReportClass, kBugReportTitle); }
};

TEST(SupportPages, OpenTheSitePagesAndTheInstructionsAndSayWhenTheyCannot)
{
    struct Case
    {
        void(__cdecl* pfnCall)();
        std::string strAddress;
    } const cases[] = {
        {&Forum, "https://games.zeri.example/forum"},
        {&RequestAFeature, "https://games.zeri.example/request-a-feature"},
        {&ReferAPellow, "https://games.zeri.example/refer-a-friend"},
        {&HelpFile, ExeFolder() + "Instructions.html"},
    };
    // ASSERT stops the test before any page function runs without the hooks.
    ASSERT_TRUE(SetLibraryAddressHooks(&RecordAddress, &RecordMessage));
    for (bool bOpens : {true, false}) {
        s_bOpens = bOpens;
        for (const Case& c : cases) {
            s_opened.clear();
            s_told.clear();
            c.pfnCall();
            // Each call must ask for exactly one address, whether or not the open succeeds.
            EXPECT_EQ(s_opened, std::vector<std::string>{c.strAddress});
            std::vector<std::string> told;
            // A failed open must produce exactly one message naming the address; a successful one
            // produces none.
            if (!bOpens)
                told.push_back("Quorvane could not open " + c.strAddress + ".");
            EXPECT_EQ(s_told, told);
        }
    }
    // The hooks are removed so later tests see the library's own behaviour.
    SetLibraryAddressHooks(nullptr, nullptr);
    // A missing file gives INVALID_FILE_ATTRIBUTES, which has every bit set, including the
    // directory bit, so this fails both for a missing file and for a folder.
    EXPECT_EQ(::GetFileAttributesA(cases[3].strAddress.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u)
        << "the instructions page ships beside the library";
}

TEST_F(BugReportTest, SaveWritesTheReportWithTagAndGameWindowBesideTheProgram)
{
    GameWindowStandIn game;
    std::set<std::string> before = ReportFiles();
    char szTag[] = "hlpmenu";
    BugReport(szTag, game.m_hWnd);

    HWND hDlg = FindReport();
    ASSERT_NE(hDlg, nullptr);
    EXPECT_TRUE(::IsWindowVisible(hDlg));
    // No parent: the report is a top-level window, not owned by the game window.
    EXPECT_EQ(::GetParent(hDlg), nullptr);
    EXPECT_EQ(ItemText(hDlg, kTagField), "hlpmenu");
    // The window field shows the game window's class name and outer size.
    EXPECT_EQ(ItemText(hDlg, kWindowField), "QuorvaneGameStandIn, 640 x 480");

    ::SendDlgItemMessageA(hDlg, kReportEdit, WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>("The third die was read as a 5.\r\nIt showed a 6."));
    Press(hDlg, IDOK);
    EXPECT_FALSE(::IsWindow(hDlg));

    std::set<std::string> after = ReportFiles();
    // Saving must add exactly one file; the loop below picks it out by set difference.
    ASSERT_EQ(after.size(), before.size() + 1);
    std::string strName;
    for (const std::string& name : after) {
        if (!before.count(name))
            strName = name;
    }
    // Only the length is compared with a sample name of the expected shape; the name's digits are
    // not checked.
    EXPECT_EQ(strName.size(), std::string("BugReport-20261212-231500.txt").size()) << strName;
    std::string strText = ReadFile(ExeFolder() + strName);
    // rfind with position 0 returning 0 is a starts-with test for the header lines.
    EXPECT_EQ(strText.rfind("Tag: hlpmenu\r\nGame window: QuorvaneGameStandIn, 640 x 480\r\nTime: ", 0), 0u)
        << strText;
    // A blank line separates the header from the body, whose line breaks are kept and which ends
    // with \r\n.
    EXPECT_NE(strText.find("\r\n\r\nThe third die was read as a 5.\r\nIt showed a 6.\r\n"), std::string::npos)
        << strText;
    ::DeleteFileA((ExeFolder() + strName).c_str());
}

// Three saves in quick succession usually fall in one second, yet each must leave its own file.
TEST_F(BugReportTest, ReportsInTheSameSecondDoNotOverwriteEachOther)
{
    std::set<std::string> before = ReportFiles();
    char szTag[] = "hlpmenu";
    for (int i = 0; i < 3; ++i) {
        BugReport(szTag, nullptr);
        Press(FindReport(), IDOK);
    }
    std::set<std::string> after = ReportFiles();
    EXPECT_EQ(after.size(), before.size() + 3);
    for (const std::string& name : after) {
        if (!before.count(name))
            ::DeleteFileA((ExeFolder() + name).c_str());
    }
}

TEST_F(BugReportTest, WithoutAGameWindowShowsNone)
{
    // The temporary is destroyed at the end of this statement, so hGone is the handle of a window
    // that no longer exists.
    HWND hGone = GameWindowStandIn().m_hWnd;
    char szTag[] = "hlpmenu";
    // A null handle and a dead handle must both show "none".
    for (HWND hGame : {HWND(nullptr), hGone}) {
        BugReport(szTag, hGame);
        HWND hDlg = FindReport();
        ASSERT_NE(hDlg, nullptr);
        EXPECT_EQ(ItemText(hDlg, kWindowField), "none");
        Press(hDlg, IDCANCEL);
    }
}

TEST_F(BugReportTest, ASecondCallKeepsTheOpenWindow)
{
    char szTag[] = "hlpmenu", szOther[] = "other";
    BugReport(szTag, nullptr);
    HWND hDlg = FindReport();
    ::SendDlgItemMessageA(hDlg, kReportEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("half written"));
    BugReport(szOther, nullptr);
    // The second call must neither open another window nor reset the open one's tag or text.
    EXPECT_EQ(CountReportWindows(), 1);
    EXPECT_EQ(FindReport(), hDlg);
    EXPECT_EQ(ItemText(hDlg, kTagField), "hlpmenu");
    EXPECT_EQ(ItemText(hDlg, kReportEdit), "half written");
}

TEST_F(BugReportTest, CancelAndCloseDiscardAndFreeTheWindowsFont)
{
    std::set<std::string> before = ReportFiles();
    char szTag[] = "hlpmenu";
    // One pass closes with the Cancel button, the other with WM_CLOSE.
    for (UINT message : {UINT(WM_COMMAND), UINT(WM_CLOSE)}) {
        BugReport(szTag, nullptr);
        HWND hDlg = FindReport();
        ::SendDlgItemMessageA(hDlg, kReportEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("never mind"));
        HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(hDlg, WM_GETFONT, 0, 0));
        // Before closing, the dialog's font must be a live font object.
        EXPECT_EQ(::GetObjectType(hFont), static_cast<DWORD>(OBJ_FONT));
        if (message == WM_COMMAND)
            Press(hDlg, IDCANCEL);
        else
            ::SendMessageA(hDlg, WM_CLOSE, 0, 0);
        PumpMessages();
        EXPECT_FALSE(::IsWindow(hDlg));
        // GetObjectType returns 0 once the font is deleted, so closing must free it.
        EXPECT_EQ(::GetObjectType(hFont), 0u);
    }
    // Neither way of closing may write a file.
    EXPECT_EQ(ReportFiles(), before);
}

} // namespace
