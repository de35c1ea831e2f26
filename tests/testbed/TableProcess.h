#pragma once
// Runs the testbed table as its own process for a test: starts it with a log file, finds
// its frame and page windows, clicks its targets by name and reads its log.

#include <windows.h>

#include <string>
#include <vector>

// One clickable target of the screen the table shows, in game-window coordinates.
struct TableTarget
{
    std::string action;
    int arg;
    RECT rc;
};

class TableProcess
{
public:
    TableProcess() = default;
    ~TableProcess();
    TableProcess(const TableProcess&) = delete;
    TableProcess& operator=(const TableProcess&) = delete;

    // Starts the table with the arguments (the log option is added) and waits for its
    // first screen. False when it does not come up.
    bool Start(const std::string& arguments);
    void Stop();

    HWND Frame() const { return m_hFrame; }
    HANDLE MainThread() const { return m_process.hThread; }
    HWND Page() const { return m_hPage; }

    // Every line the table has logged so far.
    std::vector<std::string> Lines() const;
    // The last logged line that starts with the prefix; empty when there is none.
    std::string Last(const std::string& prefix) const;
    // The last lines of the log, one per line, for failure messages.
    std::string Tail(size_t count) const;
    // Waits up to Deadline(dwQuietMs) for a line that starts with the prefix after the first
    // `from` lines; with 0, only looks.
    bool WaitFor(const std::string& prefix, size_t from, DWORD dwQuietMs) const;
    // The same, and then for the screen report that the event leads to.
    bool WaitForEvent(const std::string& prefix, size_t from, DWORD dwQuietMs) const;

    std::vector<TableTarget> Targets() const;
    // Clicks the middle of the first target with the action (and arg, unless -1); the
    // click is handled before this returns. False when the screen has no such target.
    bool ClickTarget(const std::string& action, int arg = -1);
    // Clicks a point of the page given in game-window coordinates.
    void ClickAt(POINT windowPoint);
    // The page's top-left corner in game-window coordinates.
    POINT PageOrigin() const;

private:
    PROCESS_INFORMATION m_process = {}; // owned handles
    HWND m_hFrame = nullptr;            // not owned: the table's frame
    HWND m_hPage = nullptr;             // not owned: its page child
    std::string m_logPath;
};

// The folder of the test's executable, with its trailing separator.
std::string OwnFolder();

// A top-level window of the process with the class and the caption (null: any).
HWND FindProcessWindow(DWORD processId, const char* pszClass, const char* pszCaption);

// Starts a process for a test, in the folder (null: this one), in a job that ends it when the
// test process ends, so that a test stopped by its timeout leaves no window behind for the
// tests after it.
bool StartTestProcess(std::string commandLine, const char* pszFolder, PROCESS_INFORMATION& process);
// Closes the process's window (null: none), waits up to dwTimeoutMs for the process to end, ends
// it when it does not, and lets its handles go. True when it ended by itself; false too when
// there was no process.
bool EndTestProcess(PROCESS_INFORMATION& process, HWND hWindow, DWORD dwTimeoutMs);

// The lines of a text file, without their line ends; none when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);
// The last lines, one per line, for failure messages.
std::string LastLines(const std::vector<std::string>& lines, size_t count);

// Splits "name=value" words of a log line; the value of a missing key is empty.
std::string LogValue(const std::string& line, const std::string& key);
