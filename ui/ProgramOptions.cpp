/*
 * Backs the program options dialog. OnInitDialog sets up the slider and icons, and
 * LoadFromSettings copies the settings globals into the check, edit, combo and slider controls.
 * The click handlers read the controls back with UpdateData and enable or disable the controls
 * that depend on them. Default resets only the controls. OK copies the checked mode radio into
 * g_nGameMode and writes every option through WriteSettingsFile; only a successful write sets
 * g_bSettingsChanged and closes the dialog.
 */
#include "ui/ProgramOptions.h"

#include "engine/Globals.h"
#include "framework/FileDialog.h"
#include "settings/Config.h"
#include "settings/Globals.h"
#include "settings/Settings.h"

namespace {

const int kDefaultSpeed = 2;
const int kNeverStop = 6; // last item of the play time list
const int kFaceSix = 5;   // last item of the roll number list
const char* const kDefaultSoundFile = "Quorvane.wav";
const int kModeRadios[] = {CProgramOptions::kIdClassic, CProgramOptions::kIdTournament,
                           CProgramOptions::kIdChallenge}; // indexed by g_nGameMode

// A value that is none of the list's items selects nDefault instead, so that OK never saves
// "nothing selected" (-1), which the engine and the play-time timer cannot use.
void SelectOrDefault(CComboBox& combo, int nIndex, int nDefault)
{
    // SetCurSel fails for an index outside the list, -1 included; a saved play time of 9 in the
    // seven-item list selects item 6.
    if (combo.SetCurSel(nIndex) == CB_ERR)
        combo.SetCurSel(nDefault);
}

void CheckModeRadio(CWnd& dlg, int nMode)
{
    // A mode outside 0..2 leaves all three radios unchecked.
    for (int i = 0; i < 3; ++i)
        dlg.CheckDlgButton(kModeRadios[i], i == nMode ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

// clang-format off
MESSAGE_MAP(CProgramOptions, CDialog,
    ON_BN_CLICKED(kIdDefault, OnDefault),
    ON_WM_HSCROLL(),
    ON_BN_CLICKED(kIdPlaySoundOnStart, OnPlaySoundCheck),
    ON_BN_CLICKED(kIdPlay, OnPlaySound),
    ON_BN_CLICKED(kIdBrowse, OnBrowseSound),
    ON_BN_CLICKED(kIdAlwaysPlayAgain, OnAlwaysPlayAgainCheck),
    ON_CBN_SELCHANGE(kIdPlayTimeList, OnPlayTimeChange),
    ON_BN_CLICKED(kIdRollForYahtzee, OnRollForCheck));
// clang-format on

CProgramOptions::CProgramOptions(CWnd* pParent) : CDialog(130, pParent) {}

void CProgramOptions::DoDataExchange(CDataExchange* pDX)
{
    // The combos and slider are bound as controls only, so their values are read and set on the
    // controls directly, never through UpdateData.
    DDX_Control(pDX, kIdRollNumList, m_comboRollNum);
    DDX_Control(pDX, kIdBrowse, m_btnBrowse);
    DDX_Control(pDX, kIdPlay, m_btnPlay);
    DDX_Control(pDX, kIdSpeedSlider, m_sliderSpeed);
    DDX_Control(pDX, kIdPlayTimeList, m_comboPlayTime);
    DDX_Check(pDX, kIdAlwaysOnTop, m_bAlwaysOnTop);
    DDX_Check(pDX, kIdAlwaysHint, m_bAlwaysHint);
    DDX_Check(pDX, kIdMinimizeToTray, m_bMinimizeToTray);
    DDX_Check(pDX, kIdAlwaysPlayAgain, m_bAlwaysPlayAgain);
    DDX_Check(pDX, kIdPlaySoundOnStart, m_bPlaySoundOnStart);
    DDX_Text(pDX, kIdSoundFile, m_strSoundFile);
    DDX_Check(pDX, kIdRollForYahtzee, m_bRollForYahtzee);
}

BOOL CProgramOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The same 1..10 range that LoadFromSettings enforces on g_nPlaySpeed.
    m_sliderSpeed.SetRange(1, 10);
    m_sliderSpeed.SetTicFreq(1);
    m_btnBrowse.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(g_hIconBrowse));
    m_btnPlay.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(g_hIconPlaySound));
    LoadFromSettings();
    return TRUE;
}

void CProgramOptions::LoadFromSettings()
{
    m_bAlwaysHint = g_bAlwaysHint;
    m_bMinimizeToTray = g_bMinimizeToTray;
    m_bAlwaysOnTop = g_bAlwaysOnTop;
    m_bAlwaysPlayAgain = g_bAlwaysPlayAgain;
    SelectOrDefault(m_comboPlayTime, g_nPlayTime, kNeverStop);
    m_bPlaySoundOnStart = g_bPlaySoundOnStart;
    m_strSoundFile = g_strSoundFile;
    m_bRollForYahtzee = g_bRollForYahtzee;
    SelectOrDefault(m_comboRollNum, g_nRollNum, kFaceSix);

    // The repaired speed holds even if the dialog is cancelled.
    if (g_nPlaySpeed < 1 || g_nPlaySpeed > 10)
        g_nPlaySpeed = kDefaultSpeed;
    m_sliderSpeed.SetPos(g_nPlaySpeed);
    ShowSpeedLabel();

    if (!m_bRollForYahtzee)
        m_comboRollNum.EnableWindow(FALSE);
    // Pushes the member values into the check boxes and edit box before the handlers below read
    // them back.
    UpdateData(FALSE);
    OnPlaySoundCheck();
    // Its UpdateData reads back the value just written, so bWasSet matches and the play time keeps
    // its loaded selection.
    OnAlwaysPlayAgainCheck();
    CheckModeRadio(*this, g_nGameMode);
}

void CProgramOptions::ShowSpeedLabel()
{
    CString strLabel;
    strLabel.Format("Play Speed        %d  ", m_sliderSpeed.GetPos());
    SetDlgItemText(kIdSpeedGroup, strLabel);
}

void CProgramOptions::OnHScroll(UINT, UINT, CWnd*)
{
    ShowSpeedLabel();
    Default();
}

void CProgramOptions::OnPlaySoundCheck()
{
    UpdateData(TRUE);
    GetDlgItem(kIdSoundFile)->EnableWindow(m_bPlaySoundOnStart);
    m_btnPlay.EnableWindow(m_bPlaySoundOnStart);
    m_btnBrowse.EnableWindow(m_bPlaySoundOnStart);
}

void CProgramOptions::OnAlwaysPlayAgainCheck()
{
    // The member still holds the value of the last exchange; comparing it with the fresh one
    // detects a check being cleared.
    BOOL bWasSet = m_bAlwaysPlayAgain;
    UpdateData(TRUE);
    m_comboPlayTime.EnableWindow(m_bAlwaysPlayAgain);
    // Without playing again no play time can end anything.
    if (bWasSet && !m_bAlwaysPlayAgain)
        m_comboPlayTime.SetCurSel(kNeverStop);
}

void CProgramOptions::OnPlayTimeChange()
{
    UpdateData(TRUE);
    m_bAlwaysPlayAgain = TRUE;
    // Writes the forced check back to its box.
    UpdateData(FALSE);
}

void CProgramOptions::OnRollForCheck()
{
    UpdateData(TRUE);
    m_comboRollNum.EnableWindow(m_bRollForYahtzee);
}

void CProgramOptions::OnPlaySound()
{
    UpdateData(TRUE);
    // Plays the file named in the edit box, saved or not.
    PlaySoundFile(m_strSoundFile);
}

void CProgramOptions::OnBrowseSound()
{
    CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    m_strSoundFile = dialog.GetPathName();
    // Only the edit box and the member change; nothing is stored until OK.
    SetDlgItemText(kIdSoundFile, m_strSoundFile);
}

void CProgramOptions::OnDefault()
{
    m_bAlwaysHint = TRUE;
    m_bAlwaysOnTop = TRUE;
    m_bAlwaysPlayAgain = TRUE;
    m_bMinimizeToTray = FALSE;
    // The lists and slider are set directly, as UpdateData does not exchange them.
    m_comboPlayTime.SetCurSel(kNeverStop);
    m_bPlaySoundOnStart = FALSE;
    m_strSoundFile = kDefaultSoundFile;
    m_sliderSpeed.SetPos(kDefaultSpeed);
    m_bRollForYahtzee = FALSE;
    m_comboRollNum.SetCurSel(kFaceSix);
    ShowSpeedLabel();
    UpdateData(FALSE);

    // Run after UpdateData(FALSE), these read the defaults back and set enablement: the file
    // controls off, the play-time list on.
    OnPlaySoundCheck();
    OnAlwaysPlayAgainCheck();
    m_comboRollNum.EnableWindow(FALSE);
    // The variant itself changes only on OK.
    CheckModeRadio(*this, 0);
}

void CProgramOptions::OnOK()
{
    int nPrevMode = g_nGameMode;
    for (int nMode = 0; nMode < 3; ++nMode) {
        // The first checked radio wins; with none checked, g_nGameMode keeps its value.
        if (::IsDlgButtonChecked(m_hWnd, kModeRadios[nMode]) == BST_CHECKED) {
            g_nGameMode = nMode;
            break;
        }
    }
    // SaveToIni writes g_nGameMode, so the new mode must be set first.
    if (!SaveToIni()) {
        // Nothing was confirmed: the dialog stays open so that the user can try again or cancel.
        g_nGameMode = nPrevMode;
        CString strText;
        strText.Format("The options could not be saved, because the settings file %s cannot be written.",
                       CConfig().m_szPath);
        ::MessageBoxA(m_hWnd, strText, "Program options", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set only after the file was written.
    g_bSettingsChanged = true;
    CDialog::OnOK();
}

BOOL CProgramOptions::SaveToIni()
{
    UpdateData(TRUE);
    // The first write that fails ends the save, and the file keeps none of it.
    return WriteSettingsFile([this](const CConfig& config) {
        // Play time and roll number are saved as list indices; SelectOrDefault keeps them from
        // being -1 after loading.
        return config.WriteInt("SPEED", "PlaySpeed:", m_sliderSpeed.GetPos()) &&
               config.WriteInt("GENERAL", "AlwaysHint:", m_bAlwaysHint) &&
               config.WriteInt("GENERAL", "MinimizeToTray:", m_bMinimizeToTray) &&
               config.WriteInt("GENERAL", "AlwaysOnTop:", m_bAlwaysOnTop) &&
               config.WriteInt("AUTO-PLAY", "AlwaysPlayAgain:", m_bAlwaysPlayAgain) &&
               config.WriteInt("AUTO-PLAY", "PlayTime:", m_comboPlayTime.GetCurSel()) &&
               config.WriteInt("AUTO-PLAY", "yahtzee:", m_bRollForYahtzee) &&
               config.WriteInt("AUTO-PLAY", "rollnum:", m_comboRollNum.GetCurSel()) &&
               config.WriteInt("SOUND", "PlaySoundOnStart2:", m_bPlaySoundOnStart) &&
               config.WriteString("SOUND", "SoundFile:", m_strSoundFile) &&
               config.WriteInt("GAME", "mode", g_nGameMode);
    });
}
