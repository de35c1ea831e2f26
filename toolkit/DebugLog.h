#pragma once
// The debug log "DebugLog.txt", written only while g_bDebugLogOn is set: emptied by the first
// call of a run, then appended to, one line per call. Its folder is chosen when the program is
// built.

// printf-style; a line longer than 65,535 characters is cut.
void DebugLog(const char* pszFormat, ...);
// The log file's full path.
const char* GetDebugLogPath();
