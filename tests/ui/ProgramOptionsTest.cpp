/*
 * Tests of the program options dialog, run for real: CDrivenOptions posts itself a timer from
 * OnInitDialog and runs a test script inside the dialog's own modal loop, working the controls
 * with the same messages a user's clicks send. The OptionsDialog fixture resets the option globals
 * and deletes the settings file at m_config.m_szPath before and after each test, so each test can
 * check both what the dialog shows and what it writes. Dialogs that open over the options dialog,
 * the file dialog and message boxes, are answered by thread timers that keep firing inside their
 * nested loops. SoundRecorder swaps the executable's sndPlaySoundA import for a recorder, so Play
 * can be checked without sound.
 */
#include "ui/ProgramOptions.h"

#include "engine/Globals.h"
#include "settings/Config.h"
#include "settings/Globals.h"
#include "settings/Settings.h"

#include <windows.h>

#include <dlgs.h>
#include <mmsystem.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Opt = CProgramOptions;
using Lines = std::vector<std::string>;

// The options dialog with a script that runs once the dialog is up and running its own
// message loop. The dialog is cancelled after the script unless the script ended it.
class CDrivenOptions : public CProgramOptions
{
    DECLARE_MESSAGE_MAP()
public:
    explicit CDrivenOptions(std::function<void(CDrivenOptions&)> script) : m_script(std::move(script)) {}

    // As the user does it: the control handles the click and tells the dialog.
    void Click(int nID) { GetDlgItem(nID)->SendMessage(BM_CLICK); }
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // bring is sent by hand, with the list's handle as the combo box sends it.
    void Choose(int nList, int nItem)
    {
        CWnd* pList = GetDlgItem(nList);
        pList->SendMessage(CB_SETCURSEL, nItem);
        SendMessage(WM_COMMAND, MAKEWPARAM(nList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->m_hWnd));
    }
    void Type(int nEdit, const char* pszText) { SetDlgItemText(nEdit, pszText); }

    bool Checked(int nID) const { return ::IsDlgButtonChecked(m_hWnd, nID) == BST_CHECKED; }
    bool Enabled(int nID) const { return ::IsWindowEnabled(::GetDlgItem(m_hWnd, nID)) != FALSE; }
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, which the tests tell apart from
    // every real item.
    int Selected(int nList) const { return static_cast<int>(GetDlgItem(nList)->SendMessage(CB_GETCURSEL)); }
    int SliderPos() const { return static_cast<int>(GetDlgItem(kIdSpeedSlider)->SendMessage(TBM_GETPOS)); }
    std::string Text(int nID) const { return GetDlgItem(nID)->GetWindowText().str(); }
    // BM_GETIMAGE returns the icon handle the button holds; the tests compare it with the handles
    // loaded in SetUpTestSuite.
    LRESULT Image(int nButton) const { return GetDlgItem(nButton)->SendMessage(BM_GETIMAGE, IMAGE_ICON); }

protected:
    BOOL OnInitDialog() override
    {
        // The base class fills the controls first; a 10 ms timer fires only once DoModal's loop is
        // running, so the script sees the dialog as a user would.
        CProgramOptions::OnInitDialog();
        SetTimer(1, 10);
        return TRUE;
    }
    void OnTimer(UINT_PTR nID)
    {
        // The timer is killed before the script runs, because the script can sit in nested loops
        // (a message box, the file dialog) where a live timer would start it again.
        KillTimer(nID);
        m_script(*this);
        // Posted, so the dialog's loop handles it after the script returns; when the script's
        // click on OK already ended the dialog, DoModal still returns IDOK, as the tests expect.
        PostMessage(WM_COMMAND, IDCANCEL);
    }

private:
    std::function<void(CDrivenOptions&)> m_script;
};

// clang-format off
MESSAGE_MAP(CDrivenOptions, CProgramOptions,
    ON_WM_TIMER());
// clang-format on

INT_PTR RunOptions(std::function<void(CDrivenOptions&)> script)
{
    CDrivenOptions dialog(std::move(script));
    // Returns what ended the dialog: IDOK from the script's click on OK, otherwise IDCANCEL from
    // the posted cancel.
    return dialog.DoModal();
}

// Each test starts from the default option values and without a settings file, and leaves
// none behind.
class OptionsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A settings file left behind by an aborted run is removed first, so it cannot leak values
        // into this test.
        Remove();
        // These are the values that the dialog's Default button shows, as
        // DefaultShowsTheDefaultsAndCancelKeepsEverything checks.
        g_nPlaySpeed = 2;
        g_bAlwaysHint = true;
        g_bAlwaysOnTop = true;
        g_bMinimizeToTray = false;
        g_bAlwaysPlayAgain = true;
        g_nPlayTime = 6;
        g_bRollForYahtzee = false;
        g_nRollNum = 5;
        g_bPlaySoundOnStart = false;
        g_strSoundFile = "Quorvane.wav";
        g_nGameMode = 0;
        g_bSettingsChanged = false;
    }
    // As the main dialog does at start-up: once, for the life of the process.
    static void SetUpTestSuite()
    {
        // Both icons come from this executable's resources at 16 by 16; OpensWithTheRunningValues
        // asserts that they loaded, so a missing resource fails there and not as a blank button.
        HMODULE hModule = ::GetModuleHandleA(nullptr);
        g_hIconBrowse =
            static_cast<HICON>(::LoadImageA(hModule, MAKEINTRESOURCEA(134), IMAGE_ICON, 16, 16, 0));
        g_hIconPlaySound =
            static_cast<HICON>(::LoadImageA(hModule, MAKEINTRESOURCEA(133), IMAGE_ICON, 16, 16, 0));
    }
    void TearDown() override { Remove(); }

    // The path can hold a file or, after the "folder in the way" case, a directory; the call that
    // does not fit it fails and is ignored.
    void Remove()
    {
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_config.m_szPath); // flush the cache
        ::DeleteFileA(m_config.m_szPath);
        ::RemoveDirectoryA(m_config.m_szPath);
    }
    // Also true when a directory stands at the path.
    bool FileExists() const { return ::GetFileAttributesA(m_config.m_szPath) != INVALID_FILE_ATTRIBUTES; }
    // The file as stored, byte for byte.
    std::string Bytes() const
    {
        // Binary mode keeps the CR LF pairs, so a failed save can be compared byte for byte with
        // what was written before it.
        std::ifstream file(m_config.m_szPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The file's non-empty lines, as stored.
    Lines ReadLines() const
    {
        Lines lines;
        std::ifstream file(m_config.m_szPath);
        for (std::string strLine; std::getline(file, strLine);) {
            // A trailing CR is dropped in case one survives text mode, and blank lines are
            // skipped, so the spacing between sections never matters to the comparison.
            if (!strLine.empty() && strLine.back() == '\r')
                strLine.pop_back();
            if (!strLine.empty())
                lines.push_back(strLine);
        }
        return lines;
    }
    int Stored(const char* pszSection, const char* pszKey) const
    {
        // -99 comes back when the file or the key is missing, so a value the dialog never wrote
        // cannot pass for 0 or for any list index.
        return m_config.ReadInt(pszSection, pszKey, -99);
    }

    // Names the settings file that LoadSettings reads and the dialog writes; every check here
    // reads through it.
    CConfig m_config;
};

// Every global is set away from its SetUp value, so each control must show the running value and
// not a default.
TEST_F(OptionsDialog, OpensWithTheRunningValues)
{
    g_nPlaySpeed = 7;
    g_bAlwaysHint = false;
    g_bAlwaysOnTop = false;
    g_bMinimizeToTray = true;
    g_nPlayTime = 3;
    g_bRollForYahtzee = true;
    g_nRollNum = 2;
    g_bPlaySoundOnStart = true;
    g_strSoundFile = "ding.wav";
    g_nGameMode = 2;
    ASSERT_NE(g_hIconBrowse, nullptr);
    ASSERT_NE(g_hIconPlaySound, nullptr);
    EXPECT_EQ(RunOptions([&](CDrivenOptions& d) {
                  EXPECT_FALSE(d.Checked(Opt::kIdAlwaysHint));
                  EXPECT_FALSE(d.Checked(Opt::kIdAlwaysOnTop));
                  EXPECT_TRUE(d.Checked(Opt::kIdMinimizeToTray));
                  EXPECT_TRUE(d.Checked(Opt::kIdAlwaysPlayAgain));
                  // The play-time list is enabled because AlwaysPlayAgain is still on from SetUp.
                  EXPECT_TRUE(d.Enabled(Opt::kIdPlayTimeList));
                  EXPECT_EQ(d.Selected(Opt::kIdPlayTimeList), 3);
                  EXPECT_TRUE(d.Checked(Opt::kIdRollForYahtzee));
                  EXPECT_TRUE(d.Enabled(Opt::kIdRollNumList));
                  EXPECT_EQ(d.Selected(Opt::kIdRollNumList), 2);
                  EXPECT_TRUE(d.Checked(Opt::kIdPlaySoundOnStart));
                  EXPECT_EQ(d.Text(Opt::kIdSoundFile), "ding.wav");
                  // Playing a sound on start is on, so the file field and both of its buttons are
                  // enabled.
                  for (int nID : {Opt::kIdSoundFile, Opt::kIdPlay, Opt::kIdBrowse})
                      EXPECT_TRUE(d.Enabled(nID)) << nID;
                  EXPECT_EQ(d.SliderPos(), 7);
                  // The speed is written into the group's caption, with spacing that is checked
                  // exactly.
                  EXPECT_EQ(d.Text(Opt::kIdSpeedGroup), "Play Speed        7  ");
                  EXPECT_FALSE(d.Checked(Opt::kIdClassic));
                  EXPECT_FALSE(d.Checked(Opt::kIdTournament));
                  EXPECT_TRUE(d.Checked(Opt::kIdChallenge));
                  EXPECT_EQ(d.Image(Opt::kIdBrowse), reinterpret_cast<LRESULT>(g_hIconBrowse));
                  EXPECT_EQ(d.Image(Opt::kIdPlay), reinterpret_cast<LRESULT>(g_hIconPlaySound));
              }),
              IDCANCEL);
    // Cancel writes no file and leaves the settings marked unchanged.
    EXPECT_FALSE(FileExists());
    EXPECT_FALSE(g_bSettingsChanged);
}

// The speed is the one value the dialog repairs in memory, and the repair outlives Cancel.
TEST_F(OptionsDialog, SpeedOutOfRangeOpensAtTwoAndStaysTwo)
{
    // 0 and 11 are both taken as out of range; each opens at speed 2.
    for (int nSpeed : {0, 11}) {
        g_nPlaySpeed = nSpeed;
        int nPos = 0;
        std::string strLabel;
        RunOptions([&](CDrivenOptions& d) {
            nPos = d.SliderPos();
            strLabel = d.Text(Opt::kIdSpeedGroup);
        });
        EXPECT_EQ(nPos, 2) << nSpeed;
        EXPECT_EQ(strLabel, "Play Speed        2  ") << nSpeed;
        // The global itself was set to 2 when the dialog opened, even though the dialog was
        // cancelled.
        EXPECT_EQ(g_nPlaySpeed, 2) << nSpeed;
        EXPECT_FALSE(FileExists());
    }
}

// A list value that is none of the list's items opens at the default item, and OK saves that
// item, never "nothing selected".
TEST_F(OptionsDialog, ListValuesOutOfRangeOpenAndSaveAsTheDefault)
{
    // Each case puts both values outside what the lists take: 7 and 1000 lie past the last
    // play-time item, 6 and 9 past the last roll-count item, and -1 before the first item of each
    // list.
    struct Case
    {
        int nPlayTime, nRollNum;
    } cases[] = {{-1, 9}, {7, -1}, {1000, 6}};
    for (const Case& c : cases) {
        g_nPlayTime = c.nPlayTime;
        g_nRollNum = c.nRollNum;
        // -2 is neither CB_ERR nor an item, so a script that never ran cannot pass for a result.
        int nShownTime = -2, nShownRoll = -2;
        EXPECT_EQ(RunOptions([&](CDrivenOptions& d) {
                      nShownTime = d.Selected(Opt::kIdPlayTimeList);
                      nShownRoll = d.Selected(Opt::kIdRollNumList);
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(nShownTime, 6) << c.nPlayTime;
        EXPECT_EQ(nShownRoll, 5) << c.nRollNum;
        EXPECT_EQ(Stored("AUTO-PLAY", "PlayTime:"), 6) << c.nPlayTime;
        EXPECT_EQ(Stored("AUTO-PLAY", "rollnum:"), 5) << c.nRollNum;
    }
}

TEST_F(OptionsDialog, ClearingAlwaysPlayAgainStopsThePlayTime)
{
    // Clearing the box moves the selection from item 2 to item 6, and checking it again keeps item
    // 6: the earlier choice is not restored.
    g_nPlayTime = 2;
    RunOptions([](CDrivenOptions& d) {
        d.Click(Opt::kIdAlwaysPlayAgain);
        EXPECT_FALSE(d.Checked(Opt::kIdAlwaysPlayAgain));
        EXPECT_FALSE(d.Enabled(Opt::kIdPlayTimeList));
        EXPECT_EQ(d.Selected(Opt::kIdPlayTimeList), 6);

        d.Click(Opt::kIdAlwaysPlayAgain);
        EXPECT_TRUE(d.Checked(Opt::kIdAlwaysPlayAgain));
        EXPECT_TRUE(d.Enabled(Opt::kIdPlayTimeList));
        EXPECT_EQ(d.Selected(Opt::kIdPlayTimeList), 6);
    });
}

TEST_F(OptionsDialog, ChoosingAPlayTimeKeepsPlayingAgainAndSavesIt)
{
    EXPECT_EQ(RunOptions([](CDrivenOptions& d) {
                  // Choosing an item on its own leaves AlwaysPlayAgain checked; the save then
                  // stores both.
                  d.Choose(Opt::kIdPlayTimeList, 2); // "4 hour"
                  EXPECT_TRUE(d.Checked(Opt::kIdAlwaysPlayAgain));
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Stored("AUTO-PLAY", "PlayTime:"), 2);
    EXPECT_EQ(Stored("AUTO-PLAY", "AlwaysPlayAgain:"), 1);
}

TEST_F(OptionsDialog, MovingTheSliderShowsAndSavesTheSpeed)
{
    std::string strLabel;
    EXPECT_EQ(RunOptions([&](CDrivenOptions& d) {
                  CWnd* pSlider = d.GetDlgItem(Opt::kIdSpeedSlider);
                  // Each right-arrow key moves the slider one step, so five steps from the SetUp
                  // speed of 2 reach 7, and the caption follows at once.
                  for (int i = 0; i < 5; ++i) {
                      pSlider->SendMessage(WM_KEYDOWN, VK_RIGHT);
                      pSlider->SendMessage(WM_KEYUP, VK_RIGHT);
                  }
                  strLabel = d.Text(Opt::kIdSpeedGroup);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(strLabel, "Play Speed        7  ");
    EXPECT_EQ(Stored("SPEED", "PlaySpeed:"), 7);
}

TEST_F(OptionsDialog, DefaultShowsTheDefaultsAndCancelKeepsEverything)
{
    // Every value differs from its default, so a control the Default button misses shows the old
    // value.
    g_nPlaySpeed = 9;
    g_bAlwaysHint = false;
    g_bAlwaysOnTop = false;
    g_bMinimizeToTray = true;
    g_bAlwaysPlayAgain = false;
    g_nPlayTime = 6;
    g_bRollForYahtzee = true;
    g_nRollNum = 0;
    g_bPlaySoundOnStart = true;
    g_strSoundFile = "other.wav";
    g_nGameMode = 1;
    EXPECT_EQ(RunOptions([](CDrivenOptions& d) {
                  d.Click(Opt::kIdDefault);
                  EXPECT_TRUE(d.Checked(Opt::kIdAlwaysHint));
                  EXPECT_TRUE(d.Checked(Opt::kIdAlwaysOnTop));
                  EXPECT_FALSE(d.Checked(Opt::kIdMinimizeToTray));
                  EXPECT_TRUE(d.Checked(Opt::kIdAlwaysPlayAgain));
                  EXPECT_TRUE(d.Enabled(Opt::kIdPlayTimeList));
                  EXPECT_EQ(d.Selected(Opt::kIdPlayTimeList), 6);
                  // Item 6 of the play-time list reads "Never Stop"; roll count item 5 reads "6".
                  EXPECT_EQ(d.Text(Opt::kIdPlayTimeList), "Never Stop");
                  EXPECT_EQ(d.SliderPos(), 2);
                  EXPECT_EQ(d.Text(Opt::kIdSpeedGroup), "Play Speed        2  ");
                  EXPECT_FALSE(d.Checked(Opt::kIdRollForYahtzee));
                  EXPECT_FALSE(d.Enabled(Opt::kIdRollNumList));
                  EXPECT_EQ(d.Text(Opt::kIdRollNumList), "6");
                  EXPECT_FALSE(d.Checked(Opt::kIdPlaySoundOnStart));
                  EXPECT_EQ(d.Text(Opt::kIdSoundFile), "Quorvane.wav");
                  for (int nID : {Opt::kIdSoundFile, Opt::kIdPlay, Opt::kIdBrowse})
                      EXPECT_FALSE(d.Enabled(nID)) << nID;
                  EXPECT_TRUE(d.Checked(Opt::kIdClassic));
                  EXPECT_FALSE(d.Checked(Opt::kIdTournament));
                  EXPECT_FALSE(d.Checked(Opt::kIdChallenge));
              }),
              IDCANCEL);
    // Default changes only the controls: after Cancel every global keeps its value from before the
    // dialog opened.
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(g_nPlaySpeed, 9);
    EXPECT_FALSE(g_bAlwaysHint);
    EXPECT_FALSE(g_bAlwaysOnTop);
    EXPECT_TRUE(g_bMinimizeToTray);
    EXPECT_FALSE(g_bAlwaysPlayAgain);
    EXPECT_TRUE(g_bRollForYahtzee);
    EXPECT_EQ(g_nRollNum, 0);
    EXPECT_TRUE(g_bPlaySoundOnStart);
    EXPECT_EQ(g_strSoundFile, "other.wav");
    EXPECT_EQ(g_nGameMode, 1);
    EXPECT_FALSE(g_bSettingsChanged);
}

TEST_F(OptionsDialog, OkWritesEveryOptionInOrderWithTheVariantLast)
{
    EXPECT_EQ(RunOptions([](CDrivenOptions& d) {
                  // Starting from SetUp's values, each click flips one box: MinimizeToTray and
                  // RollForYahtzee turn on, the latter enabling the roll list for item 3, and
                  // Tournament sets mode 1.
                  d.Click(Opt::kIdMinimizeToTray);
                  d.Click(Opt::kIdRollForYahtzee);
                  d.Choose(Opt::kIdRollNumList, 3);
                  d.Click(Opt::kIdPlaySoundOnStart);
                  d.Type(Opt::kIdSoundFile, "D:\\Media\\ding.wav");
                  d.Click(Opt::kIdTournament);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(g_nGameMode, 1);
    EXPECT_TRUE(g_bSettingsChanged);
    // Sections and keys come in a fixed order; [GAME] comes last, and its key is the only one
    // without a colon.
    EXPECT_EQ(
        ReadLines(),
        (Lines{"[SPEED]", "PlaySpeed:=2", "[GENERAL]", "AlwaysHint:=1", "MinimizeToTray:=1", "AlwaysOnTop:=1",
               "[AUTO-PLAY]", "AlwaysPlayAgain:=1", "PlayTime:=6", "yahtzee:=1", "rollnum:=3", "[SOUND]",
               "PlaySoundOnStart2:=1", "SoundFile:=D:\\Media\\ding.wav", "[GAME]", "mode=1"}));
}

// Records the sounds asked for, in place of this executable's import of sndPlaySoundA.
class SoundRecorder
{
public:
    // Swap puts Record into the import slot; the destructor's second Swap exchanges the two values
    // back, restoring the real function.
    SoundRecorder() : m_pSlot(FindImport()) { Swap(); }
    ~SoundRecorder() { Swap(); }
    // False when no import slot of this executable holds winmm's sndPlaySoundA; nothing is swapped
    // then.
    bool Patched() const { return m_pSlot != nullptr; }

    // Static because the import slot holds a plain function pointer, so Record has no object to
    // write to.
    static Lines s_played;

private:
    static BOOL WINAPI Record(LPCSTR pszSound, UINT nFlags)
    {
        // Each call is recorded as the sound name plus whether the flags were exactly SND_ASYNC;
        // reporting success lets the dialog go on as if the sound played.
        s_played.push_back(std::string(pszSound) + (nFlags == SND_ASYNC ? " async" : " other flags"));
        return TRUE;
    }
    static ULONG_PTR* FindImport()
    {
        // The loaded image's DOS header gives the offset of the NT headers, whose data directory
        // holds the import table's address relative to the base.
        auto* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
        auto* pNt =
            reinterpret_cast<IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
        DWORD dwImports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        // Once loaded, import slots hold resolved addresses, so the slot is found by comparing
        // each one with the address winmm exports.
        auto pfnReal =
            reinterpret_cast<ULONG_PTR>(::GetProcAddress(::GetModuleHandleA("winmm.dll"), "sndPlaySoundA"));
        // Import descriptors end at one whose Name is zero, and each thunk list ends at a zero
        // entry.
        for (auto* pDesc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + dwImports); pDesc->Name;
             ++pDesc) {
            for (auto* pThunk = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDesc->FirstThunk);
                 pThunk->u1.Function; ++pThunk) {
                if (pThunk->u1.Function == pfnReal)
                    return &pThunk->u1.Function;
            }
        }
        // No slot matched: Patched() reports false.
        return nullptr;
    }
    void Swap()
    {
        if (!m_pSlot)
            return;
        DWORD dwProtect;
        ::VirtualProtect(m_pSlot, sizeof(*m_pSlot), PAGE_READWRITE, &dwProtect);
        std::swap(*m_pSlot, m_pfnOther);
        ::VirtualProtect(m_pSlot, sizeof(*m_pSlot), dwProtect, &dwProtect);
    }

    ULONG_PTR* m_pSlot;
    // Holds Record until the first Swap, then the real function until the second.
    ULONG_PTR m_pfnOther = reinterpret_cast<ULONG_PTR>(&Record);
};

Lines SoundRecorder::s_played;

// A path too long to name a file is not played: the sound functions fail on one.
TEST_F(OptionsDialog, PlayTakesANameWithoutDriveFromTheProgramsFolder)
{
    // The test stops at once if the import could not be swapped, since no sound would be recorded.
    SoundRecorder recorder;
    ASSERT_TRUE(recorder.Patched());
    // Turns on sound at start so the Play button is enabled.
    g_bPlaySoundOnStart = true;
    std::string strExeDir = GetExeDirectory().str();
    // "D:\" has 3 characters and MAX_PATH - 4 letters follow, so with MAX_PATH of 260: 3 + 256 =
    // 259 characters.
    const std::string strLongest = "D:\\" + std::string(MAX_PATH - 4, 'a'); // MAX_PATH with its zero
    const std::string strTooLong = strLongest + "a";
    // Joined to the program's folder with a backslash, this gives exactly MAX_PATH characters:
    // with a 20-character folder, 20 + 1 + 239 = 260, one too many once the terminating zero is
    // counted.
    const std::string strRelativeTooLong(MAX_PATH - strExeDir.size() - 1, 'a');
    struct Case
    {
        std::string strField;
        Lines played;
    } cases[] = {
        {"", {}},
        {"Quorvane.wav", {strExeDir + "\\Quorvane.wav async"}},
        {"D:\\Media\\ding.wav", {"D:\\Media\\ding.wav async"}},
        {strLongest, {strLongest + " async"}},
        {strTooLong, {}},
        {strRelativeTooLong, {}},
        {std::string(50000, 'a'), {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so every case checks only its own Play click.
        SoundRecorder::s_played.clear();
        RunOptions([&](CDrivenOptions& d) {
            d.Type(Opt::kIdSoundFile, c.strField.c_str());
            d.Click(Opt::kIdPlay);
        });
        // Only the first 40 characters go into the message, so the 50000-character case does not
        // flood the output.
        EXPECT_EQ(SoundRecorder::s_played, c.played) << '"' << c.strField.substr(0, 40) << '"';
    }
}

// What the user does in the file dialog once it is up: type a name and press OK, or cancel.
const char* s_pszTyped = nullptr;

// Runs inside the file dialog's modal loop; until the active window has the file-name box cmb13,
// it returns with the timer still set and tries again on the next tick.
void CALLBACK AnswerFileDialog(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    HWND hDialog = ::GetActiveWindow();
    if (!hDialog || !::GetDlgItem(hDialog, cmb13))
        return;
    ::KillTimer(nullptr, nIDEvent);
    // Without a typed name the dialog is cancelled; with one it is typed into the box and OK is
    // posted.
    if (s_pszTyped)
        ::SetDlgItemTextA(hDialog, cmb13, s_pszTyped);
    ::PostMessageA(hDialog, WM_COMMAND, s_pszTyped ? IDOK : IDCANCEL, 0);
}

TEST_F(OptionsDialog, BrowseTakesTheChosenFileAndCancelKeepsTheField)
{
    g_bPlaySoundOnStart = true;
    g_strSoundFile = "ding.wav";
    // The file dialog starts in the current folder.
    char szFolder[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);
    // The typed name is expected back as a full path in the current folder.
    std::string strChosen = std::string(szFolder) + "\\chosen.wav";
    struct Case
    {
        const char* pszTyped;
        std::string strField;
    } cases[] = {{nullptr, "ding.wav"}, {"chosen.wav", strChosen}};
    for (const Case& c : cases) {
        s_pszTyped = c.pszTyped;
        EXPECT_EQ(RunOptions([](CDrivenOptions& d) {
                      // Set before the click because the click does not return until the file
                      // dialog closes; thread timers are still dispatched by the file dialog's own
                      // loop.
                      UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, &AnswerFileDialog);
                      d.Click(Opt::kIdBrowse);
                      ::KillTimer(nullptr, nTimer);
                      // OK saves, so the field's final text can be read back from the file.
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(m_config.ReadString("SOUND", "SoundFile:", ""), c.strField.c_str());
    }
}

// What the message box over the options dialog said; the box is closed as soon as it is up.
HWND s_hBoxOwner = nullptr;
// Filled by AnswerMessageBox and read once the click that raised the box has returned.
std::string s_strBoxCaption, s_strBoxText;

// Message boxes use the standard dialog class "#32770", as does the options dialog itself, so the
// owner check is what picks the box; returning FALSE stops the enumeration at the first match.
BOOL CALLBACK FindOwnedDialog(HWND hWnd, LPARAM lParam)
{
    char szClass[16] = {};
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (::GetWindow(hWnd, GW_OWNER) != s_hBoxOwner || std::string(szClass) != "#32770")
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    HWND hBox = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindOwnedDialog, reinterpret_cast<LPARAM>(&hBox));
    if (!hBox)
        return;
    ::KillTimer(nullptr, nIDEvent);
    // Texts longer than the buffer are cut short.
    char szText[1024] = {};
    ::GetWindowTextA(hBox, szText, sizeof(szText));
    s_strBoxCaption = szText;
    ::GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText)); // the message box's text
    s_strBoxText = szText;
    ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
}

// OK on a settings file that cannot be written says so, keeps the dialog open and confirms
// nothing; once the file can be written, OK saves.
TEST_F(OptionsDialog, OkOnAFileThatCannotBeWrittenSaysSoAndStaysOpen)
{
    // Two ways to stop the write: a directory standing at the file's path, or the file held open
    // with no sharing.
    const char* pszPath = m_config.m_szPath;
    HANDLE hLocked = INVALID_HANDLE_VALUE;
    struct Case
    {
        const char* pszName;
        std::function<void()> block, unblock;
    } cases[] = {
        {"folder in the way", [&] { ::CreateDirectoryA(pszPath, nullptr); },
         [&] { ::RemoveDirectoryA(pszPath); }},
        {"locked",
         [&] {
             // CREATE_ALWAYS with a share mode of 0 creates the file and keeps every other open
             // from reading or writing it until the handle is closed.
             hLocked =
                 ::CreateFileA(pszPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
         },
         [&] { ::CloseHandle(hLocked); }},
    };
    for (const Case& c : cases) {
        // Each case starts from no file, mode 0 and no change, so the failed OK can be shown to
        // have changed nothing.
        Remove();
        g_nGameMode = 0;
        g_bSettingsChanged = false;
        s_strBoxCaption.clear();
        s_strBoxText.clear();
        c.block();
        int nModeAfterFailure = -1;
        // Every result is first set to the opposite of what the test expects, so a script that
        // never ran fails.
        bool bSettingsChangedAfterFailure = true;
        bool bOpenAfterFailure = false;
        INT_PTR nResult = RunOptions([&](CDrivenOptions& d) {
            d.Click(Opt::kIdTournament);
            // Set before OK so that FindOwnedDialog picks a box owned by this dialog.
            s_hBoxOwner = d.m_hWnd;
            UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, &AnswerMessageBox);
            d.Click(IDOK);
            ::KillTimer(nullptr, nTimer);
            nModeAfterFailure = g_nGameMode;
            bSettingsChangedAfterFailure = g_bSettingsChanged;
            // Still visible means the failed OK did not end the dialog.
            bOpenAfterFailure = ::IsWindowVisible(d) != FALSE;
            // With the path free again, the second OK saves and ends the dialog, so DoModal
            // returns IDOK.
            c.unblock();
            d.Click(IDOK);
        });
        EXPECT_EQ(s_strBoxCaption, "Program options") << c.pszName;
        EXPECT_NE(s_strBoxText.find(pszPath), std::string::npos) << c.pszName << ": " << s_strBoxText;
        EXPECT_TRUE(bOpenAfterFailure) << c.pszName;
        EXPECT_EQ(nModeAfterFailure, 0) << c.pszName;
        EXPECT_FALSE(bSettingsChangedAfterFailure) << c.pszName;
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_TRUE(g_bSettingsChanged) << c.pszName;
        EXPECT_EQ(Stored("GAME", "mode"), 1) << c.pszName;
    }
}

// A save that fails at its last step, the replacing of a file that another program holds open
// (for reading and writing, but not for deleting), leaves the file byte for byte as it was; once
// it works, the next load reads the new values and what the dialog does not write is still there.
TEST_F(OptionsDialog, FailedSaveLeavesTheFileAsItWas)
{
    // A comment line and a section the dialog knows nothing of, to check that both survive a save.
    const std::string strOld = "; my notes\r\n[SPEED]\r\nPlaySpeed:=3\r\n[OTHER]\r\nkeep=1\r\n";
    // The temporary stream is closed at the end of the statement, before LoadSettings reads the
    // file.
    std::ofstream(m_config.m_szPath, std::ios::binary) << strOld;
    LoadSettings();
    ASSERT_EQ(g_nPlaySpeed, 3);
    // Opened with read and write sharing but no delete sharing, so the save's final replacing of
    // the file fails while the handle is open.
    HANDLE hHeld = ::CreateFileA(m_config.m_szPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    s_strBoxText.clear();
    std::string strAfterFailure;
    EXPECT_EQ(RunOptions([&](CDrivenOptions& d) {
                  d.Click(Opt::kIdTournament);
                  d.Click(Opt::kIdAlwaysOnTop);
                  s_hBoxOwner = d.m_hWnd;
                  UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, &AnswerMessageBox);
                  d.Click(IDOK);
                  ::KillTimer(nullptr, nTimer);
                  // Read while the handle is still held, so the bytes are those left by the failed
                  // save.
                  strAfterFailure = Bytes();
                  ::CloseHandle(hHeld);
                  // The handle is closed first, so this second OK can replace the file.
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_NE(s_strBoxText.find(m_config.m_szPath), std::string::npos) << s_strBoxText;
    EXPECT_EQ(strAfterFailure, strOld);

    // After the successful save, mode 1 and the flipped AlwaysOnTop read back, while the speed of
    // 3, [OTHER] and the leading comment line are kept.
    LoadSettings();
    EXPECT_EQ(g_nGameMode, 1);
    EXPECT_FALSE(g_bAlwaysOnTop);
    EXPECT_EQ(g_nPlaySpeed, 3);
    EXPECT_EQ(m_config.ReadString("OTHER", "keep", ""), "1");
    EXPECT_EQ(Bytes().rfind("; my notes\r\n", 0), 0u) << Bytes();
}

} // namespace
