/*
 * Runs the program from a fresh folder of its own. Start makes a unique temporary folder, copies
 * in the built files that exist, writes the settings file and starts the process; it succeeds only
 * once the main dialog is visible. Stop ends the process and deletes those files and the folder.
 * Auto-play's state is read from whether the Play Hint button is enabled, and the pointer helpers
 * wait for the cursor to settle.
 */
#include "tests/app/AssistantProcess.h"

#include <fstream>

#include "tests/testbed/TableProcess.h"
#include "toolkit/Input.h"
#include "toolkit/Wait.h"

const char* const kAssistantCaption = "Korvo Pellow 2.5 - Zeri version";
const POINT kRestPoint = {1000, 900};

namespace {

const int kIdAutoPlay = 1003;
const int kIdPlayHint = 1005;

} // namespace

AssistantProcess::~AssistantProcess()
{
    Stop();
}

bool AssistantProcess::Start(const std::string& settings, const std::string& switches)
{
    char tempDir[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, tempDir);
    char folder[MAX_PATH] = "";
    // With 0 as the number, GetTempFileNameA creates an empty file under a unique name; deleting
    // it frees that name for the folder.
    GetTempFileNameA(tempDir, "qv", 0, folder);
    DeleteFileA(folder);
    if (!CreateDirectoryA(folder, nullptr))
        return false;
    m_folder = std::string(folder) + "\\";
    const std::string built = OwnFolder() + ASSISTANT_DIR_RELATIVE;
    // The program's own files, as the package holds them; the exe does not start without its DLL.
    for (const char* file : {"Quorvane.exe", "Register.dll"}) {
        // A file missing from the built folder is skipped; only a failed copy makes Start fail.
        if (GetFileAttributesA((built + file).c_str()) != INVALID_FILE_ATTRIBUTES &&
            !CopyFileA((built + file).c_str(), (m_folder + file).c_str(), FALSE))
            return false;
    }
    // Empty settings write no Quorvane.ini, so the program starts with its defaults.
    if (!settings.empty())
        std::ofstream(m_folder + "Quorvane.ini") << settings;

    if (!StartTestProcess("\"" + m_folder + "Quorvane.exe\" " + switches, m_folder.c_str(), m_process))
        return false;
    // The dialog is shown once its initialisation has sized and placed it.
    return WaitUntil(
        [&] {
            m_hDialog = FindProcessWindow(m_process.dwProcessId, nullptr, kAssistantCaption);
            return m_hDialog && IsWindowVisible(m_hDialog);
        },
        20000);
}

bool AssistantProcess::Stop()
{
    // Without a started process there is nothing to end, and the folder is left as it is.
    if (!m_process.hProcess)
        return false;
    const bool bEnded = EndTestProcess(m_process, m_hDialog, Deadline(10000));
    m_hDialog = nullptr;
    for (const char* file : {"Quorvane.exe", "Register.dll", "Quorvane.ini", "DebugLog.txt"})
        DeleteFileA((m_folder + file).c_str());
    RemoveDirectoryA(m_folder.c_str());
    return bEnded;
}

void AssistantProcess::ClickButton(int nID) const
{
    SendMessageA(GetDlgItem(m_hDialog, nID), BM_CLICK, 0, 0);
}

bool AssistantProcess::IsAutoPlayOn() const
{
    return !IsWindowEnabled(GetDlgItem(m_hDialog, kIdPlayHint));
}

bool AssistantProcess::WaitForAutoPlay(bool bOn, DWORD dwQuietMs) const
{
    return WaitUntil([&] { return IsAutoPlayOn() == bOn; }, dwQuietMs);
}

std::string AssistantProcess::DebugLogTail(size_t count) const
{
    return LastLines(ReadLines(m_folder + "DebugLog.txt"), count);
}

bool AssistantProcess::SwitchAutoPlayOn(DWORD dwQuietMs) const
{
    const DWORD dwTimeoutMs = Deadline(dwQuietMs);
    // Tick counts are subtracted unsigned, so the elapsed time stays right when the counter wraps;
    // each pass presses once and then waits up to a second.
    for (DWORD dwStart = GetTickCount(); !IsAutoPlayOn() && GetTickCount() - dwStart < dwTimeoutMs;) {
        ClickButton(kIdAutoPlay);
        WaitForAutoPlay(true, 1000);
    }
    return IsAutoPlayOn();
}

void MovePointerSteadily(POINT pt)
{
    MoveMouseAbsolute(pt.x, pt.y);
    WaitForPointerAt(pt);
}

void WaitForPointerAt(POINT pt)
{
    const DWORD dwTimeoutMs = Deadline(2000);
    DWORD dwSteadySince = GetTickCount();
    // A reading off the point restarts the 100 ms count; on timeout the function just returns and
    // the caller is not told.
    for (DWORD dwStart = dwSteadySince; GetTickCount() - dwStart < dwTimeoutMs; Sleep(5)) {
        POINT now = {};
        GetCursorPos(&now);
        if (now.x != pt.x || now.y != pt.y)
            dwSteadySince = GetTickCount();
        else if (GetTickCount() - dwSteadySince >= 100)
            return;
    }
}
