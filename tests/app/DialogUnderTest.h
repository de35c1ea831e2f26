#pragma once
// The main dialog run in the test's process, modally as the program runs it, with a script
// that runs on its thread once it is up; and the testbed table beside it.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/MainDialog.h"
#include "tests/app/AssistantProcess.h"
#include "tests/testbed/TableProcess.h"

// The dialog with its insides open to the test; its script runs from its first message and
// waits by pumping messages, so that the dialog's timers go on meanwhile.
class CDialogUnderTest : public CBaseTemplateDlg
{
    DECLARE_MESSAGE_MAP()
public:
    std::function<void(CDialogUnderTest&)> m_script;
    bool m_bCancelled = false; // the dialog was told to end, as by its close box

    using CBaseTemplateDlg::m_bClockEnabled;
    using CBaseTemplateDlg::m_bReady;
    using CBaseTemplateDlg::m_screen;
    using CBaseTemplateDlg::PlayOnce;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    LRESULT OnRunScript(WPARAM, LPARAM);
};

// Runs the action on the first window of this thread with the caption, once it is shown:
// for the modal dialogs and menus that a command opens.
void WhenShown(const char* pszClass, const char* pszCaption, std::function<void(HWND)> action);

class MainDialog : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file beside the test, read at the dialog's start.
    static std::string SettingsPath();
    static void WriteSettings(const std::string& text);
    static void Run(const std::function<void(CDialogUnderTest&)>& script);
};

// The table beside the dialog, played by a plain player through its clicks while the dialog
// watches.
class DialogAtTable : public MainDialog
{
protected:
    void Start(const std::string& arguments, int nVariant);
    void TearDown() override;
    // Clicks until the table logs the line; false when it never comes.
    bool PlayUntil(const char* pszLine, int nMaxClicks);
    // Plays to the first roll of the game and waits until the dialog has found the game.
    bool PlayToTheFirstRoll(CDialogUnderTest& dlg);

    TableProcess m_table;
    int m_nVariant = 0;
};
