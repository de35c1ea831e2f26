/*
 * Works out the log file's path once per run and appends each formatted message as one line. The
 * file is opened and closed on every call, so each line is written out before the call returns.
 * The first call that logs deletes the previous file, guarded by the fresh flag in the globals.
 */
#include "toolkit/DebugLog.h"

#include "toolkit/Globals.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// An empty folder setting means the executable's own folder.
std::string MakeLogPath()
{
    std::string strFolder = QUORVANE_DEBUG_LOG_DIR;
    if (strFolder.empty()) {
        char szModule[MAX_PATH];
        DWORD nLength = GetModuleFileName(nullptr, szModule, MAX_PATH);
        strFolder.assign(szModule, nLength);
        // find_last_of gives npos when there is no separator; npos + 1 wraps to 0, so the whole
        // string is erased and only the bare file name remains.
        strFolder.erase(strFolder.find_last_of("\\/") + 1);
    } else if (strFolder.back() != '\\' && strFolder.back() != '/') {
        strFolder += '\\';
    }
    return strFolder + "DebugLog.txt";
}

} // namespace

const char* GetDebugLogPath()
{
    // Built on the first call and kept, so the folder cannot change later in the run.
    static const std::string s_strPath = MakeLogPath();
    return s_strPath.c_str();
}

void DebugLog(const char* pszFormat, ...)
{
    if (!g_bDebugLogOn)
        return;
    if (g_bDebugLogFresh) {
        DeleteFile(GetDebugLogPath());
        g_bDebugLogFresh = false;
    }
    FILE* pFile = std::fopen(GetDebugLogPath(), "at");
    if (!pFile)
        return;
    std::vector<char> buffer(65536);
    va_list args;
    va_start(args, pszFormat);
    // vsnprintf stops at the buffer size less the terminator, cutting an over-long message instead
    // of overrunning.
    std::vsnprintf(buffer.data(), buffer.size(), pszFormat, args);
    va_end(args);
    std::fprintf(pFile, "%s\n", buffer.data());
    std::fclose(pFile);
}
