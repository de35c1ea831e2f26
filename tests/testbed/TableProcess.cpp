/*
 * Runs the testbed table as a child process and talks to it only through its log file and its
 * windows. Start passes a fresh temporary log path, waits for the first screen line, then finds
 * the frame and its page child; Stop closes the window, ends the process and deletes the log.
 * Every query rereads the whole log, so Last, Targets and PageOrigin answer for what has been
 * written at the moment of the call. ClickTarget takes a rectangle from the latest targets line
 * and sends mouse messages to the page at its middle.
 */
#include "tests/testbed/TableProcess.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/toolkit/Deadline.h"

namespace {

// Input and result of one EnumWindows pass; hFound stays null when no window matches.
struct WindowSearch
{
    DWORD processId;
    const char* pszClass;   // null: any
    const char* pszCaption; // null: any
    HWND hFound;
};

BOOL CALLBACK FindWindowProc(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    // Class and caption are compared after truncation to 63 characters.
    char text[64] = "";
    if (processId != search->processId ||
        (search->pszClass &&
         (GetClassNameA(hWnd, text, sizeof(text)), std::string(text) != search->pszClass)) ||
        (search->pszCaption &&
         (GetWindowTextA(hWnd, text, sizeof(text)), std::string(text) != search->pszCaption)))
        return TRUE;
    search->hFound = hWnd;
    // FALSE stops the enumeration at the first match.
    return FALSE;
}

} // namespace

std::string OwnFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    // With no separator in the path, npos + 1 wraps to 0 and the result is empty.
    return dir.erase(dir.find_last_of("\\/") + 1);
}

HWND FindProcessWindow(DWORD processId, const char* pszClass, const char* pszCaption)
{
    WindowSearch search = {processId, pszClass, pszCaption, nullptr};
    EnumWindows(FindWindowProc, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

bool StartTestProcess(std::string commandLine, const char* pszFolder, PROCESS_INFORMATION& process)
{
    // Created once, on the first call; because the job kills its processes when its last handle
    // closes, they end with the test process. If creation fails, processes run without a job.
    static HANDLE s_hJob = [] {
        HANDLE hJob = CreateJobObjectA(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (hJob)
            SetInformationJobObject(hJob, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
        return hJob;
    }();
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    // CreateProcessA takes a writable command-line buffer, hence the copy passed by value.
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, pszFolder, &startup,
                        &process))
        return false;
    if (s_hJob)
        AssignProcessToJobObject(s_hJob, process.hProcess);
    return true;
}

bool EndTestProcess(PROCESS_INFORMATION& process, HWND hWindow, DWORD dwTimeoutMs)
{
    // Nothing was started, or the handles are already released.
    if (!process.hProcess)
        return false;
    if (hWindow)
        PostMessageA(hWindow, WM_CLOSE, 0, 0);
    const bool bEnded = WaitForSingleObject(process.hProcess, dwTimeoutMs) == WAIT_OBJECT_0;
    if (!bEnded)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // Cleared so a second call returns false without touching released handles.
    process = {};
    return bEnded;
}

std::string LogValue(const std::string& line, const std::string& key)
{
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        // Needs the key followed by '=': key "n" matches "n=2" but not "name=x". The first
        // matching word wins.
        if (word.compare(0, key.size() + 1, key + "=") == 0)
            return word.substr(key.size() + 1);
    }
    return "";
}

TableProcess::~TableProcess()
{
    Stop();
}

bool TableProcess::Start(const std::string& arguments)
{
    char tempDir[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, tempDir);
    char tempFile[MAX_PATH] = "";
    // Unique value 0 makes the call create the empty file and return its name.
    GetTempFileNameA(tempDir, "tbl", 0, tempFile);
    m_logPath = tempFile;
    std::string commandLine =
        "\"" + OwnFolder() + TESTBED_EXE_RELATIVE + "\" " + arguments + " --log \"" + m_logPath + "\"";
    if (!StartTestProcess(commandLine, nullptr, m_process))
        return false;
    // The first "screen " line means the table is up; a false return leaves the process running
    // until Stop or the destructor.
    if (!WaitFor("screen ", 0, 20000))
        return false;
    m_hFrame = FindProcessWindow(m_process.dwProcessId, "Chrome_WidgetWin_1", nullptr);
    // The page is the frame's child of this class; clicks and page-size checks go to it.
    m_hPage = m_hFrame ? FindWindowExA(m_hFrame, nullptr, "Chrome_RenderWidgetHostHWND", nullptr) : nullptr;
    return m_hPage != nullptr;
}

void TableProcess::Stop()
{
    if (!m_process.hProcess)
        return;
    EndTestProcess(m_process, m_hFrame, Deadline(5000));
    m_hFrame = m_hPage = nullptr;
    // Deleted only after the process has ended.
    DeleteFileA(m_logPath.c_str());
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Strips a carriage return left by CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string LastLines(const std::vector<std::string>& lines, size_t count)
{
    std::string tail;
    // Starts count lines from the end, or at the first line when there are fewer.
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

std::vector<std::string> TableProcess::Lines() const
{
    return ReadLines(m_logPath);
}

std::string TableProcess::Last(const std::string& prefix) const
{
    std::vector<std::string> lines = Lines();
    // Searches from the newest line backwards.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->compare(0, prefix.size(), prefix) == 0)
            return *it;
    }
    return "";
}

std::string TableProcess::Tail(size_t count) const
{
    return LastLines(Lines(), count);
}

bool TableProcess::WaitFor(const std::string& prefix, size_t from, DWORD dwQuietMs) const
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Deadline(dwQuietMs));
    // The do loop looks at least once, even with a zero timeout, then polls every 10 ms until the
    // deadline.
    do {
        std::vector<std::string> lines = Lines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].compare(0, prefix.size(), prefix) == 0)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool TableProcess::WaitForEvent(const std::string& prefix, size_t from, DWORD dwQuietMs) const
{
    if (!WaitFor(prefix, from, dwQuietMs))
        return false;
    std::vector<std::string> lines = Lines();
    size_t event = from;
    // Relies on the reread log still holding the line WaitFor found after `from`.
    while (lines[event].compare(0, prefix.size(), prefix) != 0)
        ++event;
    // The report's last line lists the targets.
    return WaitFor("targets", event + 1, dwQuietMs);
}

std::vector<TableTarget> TableProcess::Targets() const
{
    std::vector<TableTarget> targets;
    std::istringstream words(Last("targets"));
    std::string word;
    words >> word; // "targets"
    while (words >> word) {
        TableTarget target = {};
        char action[32] = "";
        // Each word reads "action:arg:left,top,right,bottom", e.g. "die:2:100,200,140,240"; words
        // without all six fields are dropped.
        if (std::sscanf(word.c_str(), "%31[^:]:%d:%ld,%ld,%ld,%ld", action, &target.arg, &target.rc.left,
                        &target.rc.top, &target.rc.right, &target.rc.bottom) == 6) {
            target.action = action;
            targets.push_back(target);
        }
    }
    return targets;
}

POINT TableProcess::PageOrigin() const
{
    POINT origin = {0, 0};
    // Taken from "page=" in the latest screen line; stays (0,0) when that value is missing.
    std::sscanf(LogValue(Last("screen "), "page").c_str(), "%ld,%ld", &origin.x, &origin.y);
    return origin;
}

void TableProcess::ClickAt(POINT windowPoint)
{
    POINT origin = PageOrigin();
    // The page's client coordinates are the game-window point minus the page origin.
    LPARAM where = MAKELPARAM(windowPoint.x - origin.x, windowPoint.y - origin.y);
    // Sent, not posted: the table has handled the click and logged it when this returns.
    SendMessageA(m_hPage, WM_LBUTTONDOWN, MK_LBUTTON, where);
    SendMessageA(m_hPage, WM_LBUTTONUP, 0, where);
}

bool TableProcess::ClickTarget(const std::string& action, int arg)
{
    for (const TableTarget& target : Targets()) {
        if (target.action == action && (arg < 0 || target.arg == arg)) {
            // The rectangle 100,200,140,240 is clicked at (120,220).
            ClickAt({(target.rc.left + target.rc.right) / 2, (target.rc.top + target.rc.bottom) / 2});
            return true;
        }
    }
    return false;
}
