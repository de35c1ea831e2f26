#pragma once
// One line per event of the table, flushed at once so that a test reading the file while
// the table runs sees every event that happened before its last click.

#include <cstdio>
#include <string>

class EventLog
{
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // An empty path writes to standard output. False when the file cannot be created.
    bool Open(const std::string& path);
    void Line(const char* format, ...);

private:
    FILE* m_file = nullptr; // owned unless it is stdout
};
