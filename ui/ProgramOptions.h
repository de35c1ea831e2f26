#pragma once
// The modal "Program options" dialog: shows the running option values, and on OK writes them
// all to the settings file and marks the settings as changed; the caller then reloads them.

#include <windows.h>

#include "framework/CString.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

class CProgramOptions : public CDialog
{
    DECLARE_MESSAGE_MAP()
public:
    // Controls of dialog resource 130.
    static constexpr int kIdSpeedGroup = 1001;
    static constexpr int kIdRollNumList = 1012;
    static constexpr int kIdRollForYahtzee = 1013;
    static constexpr int kIdClassic = 1014;
    static constexpr int kIdTournament = 1015;
    static constexpr int kIdChallenge = 1016;
    static constexpr int kIdPlay = 1036;
    static constexpr int kIdBrowse = 1037;
    static constexpr int kIdSoundFile = 1040;
    static constexpr int kIdPlayTimeList = 1041;
    static constexpr int kIdAlwaysPlayAgain = 1042;
    static constexpr int kIdAlwaysOnTop = 1043;
    static constexpr int kIdAlwaysHint = 1044;
    static constexpr int kIdSpeedSlider = 1045;
    static constexpr int kIdPlaySoundOnStart = 1047;
    static constexpr int kIdDefault = 1161;
    static constexpr int kIdMinimizeToTray = 1263;

    explicit CProgramOptions(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnDefault();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnPlaySoundCheck();
    void OnPlaySound();
    void OnBrowseSound();
    void OnAlwaysPlayAgainCheck();
    void OnPlayTimeChange();
    void OnRollForCheck();

    CComboBox m_comboRollNum;
    CButton m_btnBrowse;
    CButton m_btnPlay;
    CSliderCtrl m_sliderSpeed;
    CComboBox m_comboPlayTime;
    BOOL m_bAlwaysOnTop = FALSE;
    BOOL m_bAlwaysHint = FALSE;
    BOOL m_bMinimizeToTray = FALSE;
    BOOL m_bAlwaysPlayAgain = FALSE;
    BOOL m_bPlaySoundOnStart = FALSE;
    CString m_strSoundFile;
    BOOL m_bRollForYahtzee = FALSE;

private:
    void LoadFromSettings();
    // FALSE when the settings file could not be written.
    BOOL SaveToIni();
    void ShowSpeedLabel();
};
