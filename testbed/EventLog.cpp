/*
 * Writes printf-style lines to a file or standard output, adding the newline and flushing each
 * one; standard output is never closed.
 */
#include "testbed/EventLog.h"

#include <cstdarg>

EventLog::~EventLog()
{
    if (m_file && m_file != stdout)
        std::fclose(m_file);
}

bool EventLog::Open(const std::string& path)
{
    m_file = path.empty() ? stdout : std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

void EventLog::Line(const char* format, ...)
{
    // Before a successful Open nothing is written.
    if (!m_file)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_file, format, args);
    va_end(args);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}
