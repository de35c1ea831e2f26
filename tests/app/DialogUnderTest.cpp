/*
 * The main dialog run under test and the fixtures around it. OnInitDialog posts WM_APP, so the
 * script runs once the modal loop has the dialog up. When the script returns, the dialog is ended
 * with IDCANCEL, the result Run asserts. WhenShown polls on a thread timer for a window that a
 * command opens. The fixtures delete the settings file and reset the globals, and DialogAtTable
 * also starts the testbed table and plays it by clicks.
 */
#include "tests/app/DialogUnderTest.h"

#include <fstream>

#include "app/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/TableTruth.h"
#include "toolkit/Wait.h"

namespace {

const char* const kTablePlace = " --pos 250,20 --size 900,760";

struct Pending
{
    std::string strClass, strCaption;
    std::function<void(HWND)> action;
};
// Only one wait is pending at a time, so a second WhenShown replaces the class, caption and action
// of the first.
Pending s_pending;

void CALLBACK LookForWindow(HWND, UINT, UINT_PTR nID, DWORD)
{
    // An empty class or caption is passed as null, which matches any window.
    HWND hWnd = FindWindowA(s_pending.strClass.empty() ? nullptr : s_pending.strClass.c_str(),
                            s_pending.strCaption.empty() ? nullptr : s_pending.strCaption.c_str());
    if (!hWnd || !IsWindowVisible(hWnd))
        return;
    // The timer is killed before the action, so the action runs only once even if it pumps
    // messages.
    KillTimer(nullptr, nID);
    s_pending.action(hWnd);
}

} // namespace

// clang-format off
MESSAGE_MAP(CDialogUnderTest, CBaseTemplateDlg,
    ON_MESSAGE(WM_APP, OnRunScript));
// clang-format on

BOOL CDialogUnderTest::OnInitDialog()
{
    CBaseTemplateDlg::OnInitDialog();
    PostMessage(WM_APP);
    return TRUE;
}

void CDialogUnderTest::OnCancel()
{
    m_bCancelled = true;
    CBaseTemplateDlg::OnCancel();
}

LRESULT CDialogUnderTest::OnRunScript(WPARAM, LPARAM)
{
    m_script(*this);
    // If the script has already ended the dialog, it is not ended again.
    if (m_hWnd)
        EndDialog(IDCANCEL);
    return 0;
}

void WhenShown(const char* pszClass, const char* pszCaption, std::function<void(HWND)> action)
{
    s_pending = {pszClass ? pszClass : "", pszCaption ? pszCaption : "", std::move(action)};
    // This timer has no window, so its callback runs from whatever loop pumps this thread's
    // messages, such as the modal one.
    SetTimer(nullptr, 0, 50, &LookForWindow);
}

void MainDialog::SetUp()
{
    DeleteFileA(SettingsPath().c_str());
    g_nGamesCount = g_nBestScore = g_nTokenTotal = 0;
    g_bStatsInitialTexts = g_bGameRunning = true;
    g_bAutoPlay = g_bSingleMove = false;
    g_hConfirmedGameWnd = nullptr;
}

void MainDialog::TearDown()
{
    DeleteFileA(SettingsPath().c_str());
}

std::string MainDialog::SettingsPath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    // This keeps the executable's directory up to and including its last separator.
    return dir.erase(dir.find_last_of("\\/") + 1) + "Quorvane.ini";
}

void MainDialog::WriteSettings(const std::string& text)
{
    std::ofstream(SettingsPath()) << text;
}

void MainDialog::Run(const std::function<void(CDialogUnderTest&)>& script)
{
    CDialogUnderTest dlg;
    dlg.m_script = script;
    ASSERT_EQ(dlg.DoModal(), IDCANCEL);
}

void DialogAtTable::Start(const std::string& arguments, int nVariant)
{
    g_nGameMode = nVariant;
    m_nVariant = nVariant;
    ASSERT_TRUE(m_table.Start(arguments + kTablePlace));
    SetForegroundWindow(m_table.Frame());
}

void DialogAtTable::TearDown()
{
    g_nGameMode = 0;
    MainDialog::TearDown();
}

bool DialogAtTable::PlayUntil(const char* pszLine, int nMaxClicks)
{
    TablePlayer player(m_nVariant);
    // The loop stops as soon as the line is logged or after nMaxClicks clicks.
    for (int i = 0; i < nMaxClicks && !m_table.WaitFor(pszLine, 0, 0); ++i) {
        const size_t nLines = m_table.Lines().size();
        if (player.ClickNext(m_table).empty())
            WaitPumping(50);
        SettleTable(m_table, nLines);
    }
    return m_table.WaitFor(pszLine, 0, 0);
}

bool DialogAtTable::PlayToTheFirstRoll(CDialogUnderTest& dlg)
{
    return PlayUntil("roll ", 10) && WaitUntil([&] { return dlg.m_screen.IsGameFound(); }, 15000);
}
