#pragma once
// Runs Quorvane.exe as its own process for a test, from a folder of its own that holds the
// program and its settings file, as a user would after unzipping it.

#include <windows.h>

#include <string>

#include "tests/toolkit/Deadline.h"

class AssistantProcess
{
public:
    AssistantProcess() = default;
    ~AssistantProcess();
    AssistantProcess(const AssistantProcess&) = delete;
    AssistantProcess& operator=(const AssistantProcess&) = delete;

    // Copies the program into a new folder with the settings file's text ("" for none),
    // starts it with the switches and waits for its main dialog. False when it does not come up.
    bool Start(const std::string& settings, const std::string& switches = "");
    // Closes the dialog and waits for the process to end; true when it ended by itself.
    bool Stop();

    HWND Dialog() const { return m_hDialog; }
    HANDLE Process() const { return m_process.hProcess; }
    const std::string& Folder() const { return m_folder; }

    // BM_CLICK on a button of the main dialog; handled when this returns.
    void ClickButton(int nID) const;
    // Show Hint and Play Hint are disabled exactly while auto-play runs (while expanded).
    bool IsAutoPlayOn() const;
    // Waits up to Deadline(dwQuietMs) for auto-play to be in the state.
    bool WaitForAutoPlay(bool bOn, DWORD dwQuietMs) const;
    // Presses Auto-play until it is on, for up to Deadline(dwQuietMs): the program finds the game
    // some passes after it starts, and until then a press leaves auto-play off.
    bool SwitchAutoPlayOn(DWORD dwQuietMs) const;
    // The last lines of the program's debug log, one per line; empty when it wrote none.
    std::string DebugLogTail(size_t count) const;

private:
    PROCESS_INFORMATION m_process = {}; // owned handles
    HWND m_hDialog = nullptr;           // not owned
    std::string m_folder;
};

// Beside the table, on the bare desktop: under Wine a synthetic click can be pulled back to
// where the pointer rested when it rested on the window clicked.
extern const POINT kRestPoint;

// Moves the pointer as a mouse does and waits until it reports the new place for a while:
// under Wine it may report the old place for some time after a move, or go back to it once.
void MovePointerSteadily(POINT pt);
// Until the pointer has stayed at the point for 100 ms, or Deadline(2000) has passed.
void WaitForPointerAt(POINT pt);

// The main dialog's caption.
extern const char* const kAssistantCaption;
