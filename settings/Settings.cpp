#include "settings/Settings.h"

#include <windows.h>

#include <mmsystem.h>

#include "settings/Config.h"
#include "settings/Globals.h"

namespace {

// A path cut the way the C run-time's _splitpath cuts it: '\' and '/' both separate, the
// drive is the first two characters when the second is ':', the directory runs to the
// last separator, and the extension from the last '.' of what follows.
struct PathParts
{
    CString strDrive, strDir, strName, strExt;
};

PathParts SplitPath(const CString& strPath)
{
    PathParts parts;
    int nStart = 0;
    if (strPath.GetLength() >= 2 && strPath[1] == ':') {
        parts.strDrive = strPath.Left(2);
        nStart = 2;
    }
    int nLastSep = -1;
    int nLastDot = -1;
    for (int i = nStart; i < strPath.GetLength(); ++i) {
        if (strPath[i] == '\\' || strPath[i] == '/')
            nLastSep = i;
        else if (strPath[i] == '.')
            nLastDot = i;
    }
    int nNameStart = nLastSep >= 0 ? nLastSep + 1 : nStart;
    parts.strDir = strPath.Mid(nStart, nNameStart - nStart);
    if (nLastDot > nLastSep) {
        parts.strName = strPath.Mid(nNameStart, nLastDot - nNameStart);
        parts.strExt = strPath.Mid(nLastDot);
    } else {
        parts.strName = strPath.Mid(nNameStart);
    }
    return parts;
}

// Joins the way _makepath does: the drive's letter and a colon, the directory with a '\'
// added unless it ends in a separator, the name, the extension with a '.' added unless it
// starts with one.
CString MakePath(const PathParts& parts)
{
    CString strPath;
    if (!parts.strDrive.IsEmpty()) {
        strPath += parts.strDrive[0];
        strPath += ':';
    }
    if (!parts.strDir.IsEmpty()) {
        strPath += parts.strDir;
        char chLast = parts.strDir[parts.strDir.GetLength() - 1];
        if (chLast != '\\' && chLast != '/')
            strPath += '\\';
    }
    strPath += parts.strName;
    if (!parts.strExt.IsEmpty()) {
        if (parts.strExt[0] != '.')
            strPath += '.';
        strPath += parts.strExt;
    }
    return strPath;
}

// nValue, or nDefault when it is outside nMin..nMax. The readers of these options take them as
// indexes and factors without checking them, and the engine's worker may read one while the
// settings load: no out-of-range value is stored even briefly.
int KeepInRange(int nValue, int nMin, int nMax, int nDefault)
{
    return nValue < nMin || nValue > nMax ? nDefault : nValue;
}

int ReadInRange(const CConfig& config, const char* pszSection, const char* pszKey, int nMin, int nMax,
                int nDefault)
{
    return KeepInRange(config.ReadInt(pszSection, pszKey, nDefault), nMin, nMax, nDefault);
}

} // namespace

void LoadSettings()
{
    CConfig config;
    g_nPlaySpeed = ReadInRange(config, "SPEED", "PlaySpeed:", 1, 10, 2);
    g_bAlwaysHint = config.ReadInt("GENERAL", "AlwaysHint:", 1) != 0;
    g_bMinimizeToTray = config.ReadInt("GENERAL", "MinimizeToTray:", 0) != 0;
    g_bAlwaysOnTop = config.ReadInt("GENERAL", "AlwaysOnTop:", 1) != 0;
    // A play time ends auto-play only through the play-again flag, so a limit needs it set. The
    // flag follows the play time as stored: an older options dialog saved -1 for no choice,
    // which has always meant playing on, and still does once the range repair makes it 6.
    const int nStoredPlayTime = config.ReadInt("AUTO-PLAY", "PlayTime:", 6);
    g_bAlwaysPlayAgain = config.ReadInt("AUTO-PLAY", "AlwaysPlayAgain:", 1) != 0 || nStoredPlayTime < 6;
    g_nPlayTime = KeepInRange(nStoredPlayTime, 0, 6, 6);
    g_bRollForYahtzee = config.ReadInt("AUTO-PLAY", "yahtzee:", 0) != 0;
    g_nRollNum = ReadInRange(config, "AUTO-PLAY", "rollnum:", 0, 5, 5);
    g_bPlaySoundOnStart = config.ReadInt("SOUND", "PlaySoundOnStart2:", 0) != 0;
    g_strSoundFile = config.ReadString("SOUND", "SoundFile:", "Quorvane.wav");
    g_nGameMode = ReadInRange(config, "GAME", "mode", 0, 2, 0);
}

CString GetExeDirectory()
{
    char szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    CString strPath(szPath, n < MAX_PATH ? static_cast<int>(n) : 0);
    int nSep = strPath.ReverseFind('\\');
    return nSep < 0 ? CString() : strPath.Left(nSep);
}

CString MakeFullPath(CString strDir, const char* pszFile)
{
    CString strFile(pszFile);
    PathParts file = SplitPath(strFile);
    if (!file.strDrive.IsEmpty())
        return strFile;

    strDir += '\\';
    CString strNormal;
    for (char ch : strDir.str()) {
        if (ch == '/')
            ch = '\\';
        if (ch != '\\' || strNormal.IsEmpty() || strNormal[strNormal.GetLength() - 1] != '\\')
            strNormal += ch;
    }
    PathParts dir = SplitPath(strNormal);
    dir.strDir += file.strDir;
    dir.strName = file.strName;
    dir.strExt = file.strExt;
    return MakePath(dir);
}

void PlaySoundFile(const CString& strFile)
{
    if (strFile.IsEmpty())
        return;
    // No file has a longer name, and the sound functions fail on one with an access violation.
    const CString strPath = MakeFullPath(GetExeDirectory(), strFile);
    if (strPath.GetLength() < MAX_PATH)
        ::sndPlaySoundA(strPath, SND_ASYNC);
}
