#include "settings/Settings.h"
#include "settings/Config.h"
#include "settings/Globals.h"
#include "tests/toolkit/ImportPatch.h"

#include <windows.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The import of WritePrivateProfileStringA that the settings code, linked into this test, calls
// through.
extern "C" decltype(&WritePrivateProfileStringA) __imp_WritePrivateProfileStringA;

namespace {

// Each test starts without a settings file and leaves none behind.
class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    void Remove()
    {
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_config.m_szPath); // flush the cache
        ::DeleteFileA(m_config.m_szPath);
        ::RemoveDirectoryA(m_config.m_szPath);
    }
    void Write(const char* pszSection, const char* pszKey, const char* pszValue)
    {
        ASSERT_TRUE(m_config.WriteString(pszSection, pszKey, pszValue));
    }
    // The file as stored, byte for byte; it is written and read past the profile functions.
    std::string Bytes() const
    {
        std::ifstream file(m_config.m_szPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void WriteBytes(const std::string& strBytes)
    {
        std::ofstream(m_config.m_szPath, std::ios::binary) << strBytes;
    }
    // Files that a save might leave behind in the settings file's folder.
    static int CountTemporaryFiles()
    {
        WIN32_FIND_DATAA fd;
        HANDLE hFind = ::FindFirstFileA((GetExeDirectory() + "\\*.tmp").c_str(), &fd);
        if (hFind == INVALID_HANDLE_VALUE)
            return 0;
        int nCount = 0;
        do
            ++nCount;
        while (::FindNextFileA(hFind, &fd));
        ::FindClose(hFind);
        return nCount;
    }

    CConfig m_config;
};

TEST_F(SettingsFile, LivesBesideTheExecutable)
{
    EXPECT_EQ(CString(m_config.m_szPath), GetExeDirectory() + "\\Quorvane.ini");
    CString strDir = GetExeDirectory();
    ASSERT_FALSE(strDir.IsEmpty());
    EXPECT_NE(strDir[strDir.GetLength() - 1], '\\');
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults)
{
    g_nPlaySpeed = 9;
    g_bAlwaysHint = false;
    g_bMinimizeToTray = true;
    g_bAlwaysOnTop = false;
    g_bAlwaysPlayAgain = false;
    g_nPlayTime = 1;
    g_bRollForYahtzee = true;
    g_nRollNum = 0;
    g_bPlaySoundOnStart = true;
    g_strSoundFile = "other.wav";
    g_nGameMode = 2;

    LoadSettings();

    EXPECT_EQ(g_nPlaySpeed, 2);
    EXPECT_TRUE(g_bAlwaysHint);
    EXPECT_FALSE(g_bMinimizeToTray);
    EXPECT_TRUE(g_bAlwaysOnTop);
    EXPECT_TRUE(g_bAlwaysPlayAgain);
    EXPECT_EQ(g_nPlayTime, 6);
    EXPECT_FALSE(g_bRollForYahtzee);
    EXPECT_EQ(g_nRollNum.load(), 5);
    EXPECT_FALSE(g_bPlaySoundOnStart);
    EXPECT_EQ(g_strSoundFile, "Quorvane.wav");
    EXPECT_EQ(g_nGameMode, 0);
}

TEST_F(SettingsFile, ReadsWhatTheOptionsDialogWrites)
{
    m_config.WriteInt("SPEED", "PlaySpeed:", 7);
    m_config.WriteInt("GENERAL", "AlwaysHint:", 0);
    m_config.WriteInt("GENERAL", "MinimizeToTray:", 1);
    m_config.WriteInt("GENERAL", "AlwaysOnTop:", 0);
    m_config.WriteInt("AUTO-PLAY", "AlwaysPlayAgain:", 1);
    m_config.WriteInt("AUTO-PLAY", "PlayTime:", 3);
    m_config.WriteInt("AUTO-PLAY", "yahtzee:", 1);
    m_config.WriteInt("AUTO-PLAY", "rollnum:", 2);
    m_config.WriteInt("SOUND", "PlaySoundOnStart2:", 1);
    m_config.WriteString("SOUND", "SoundFile:", "D:\\Media\\ding.wav");
    m_config.WriteInt("GAME", "mode", 1);

    LoadSettings();

    EXPECT_EQ(g_nPlaySpeed, 7);
    EXPECT_FALSE(g_bAlwaysHint);
    EXPECT_TRUE(g_bMinimizeToTray);
    EXPECT_FALSE(g_bAlwaysOnTop);
    EXPECT_TRUE(g_bAlwaysPlayAgain);
    EXPECT_EQ(g_nPlayTime, 3);
    EXPECT_TRUE(g_bRollForYahtzee);
    EXPECT_EQ(g_nRollNum.load(), 2);
    EXPECT_TRUE(g_bPlaySoundOnStart);
    EXPECT_EQ(g_strSoundFile, "D:\\Media\\ding.wav");
    EXPECT_EQ(g_nGameMode, 1);
}

// Out of range, including numbers too large for an int (the profile reader wraps them), a
// number loads as its default; values inside the range load unchanged.
TEST_F(SettingsFile, NumbersOutsideTheirRangeLoadAsTheDefault)
{
    struct Case
    {
        const char* pszSection;
        const char* pszKey;
        int (*pfnOption)(); // the option's value after loading
        int nMin, nMax, nDefault;
    } cases[] = {
        {"SPEED", "PlaySpeed:", [] { return g_nPlaySpeed; }, 1, 10, 2},
        {"AUTO-PLAY", "PlayTime:", [] { return g_nPlayTime; }, 0, 6, 6},
        {"AUTO-PLAY", "rollnum:", [] { return g_nRollNum.load(); }, 0, 5, 5},
        {"GAME", "mode", [] { return g_nGameMode; }, 0, 2, 0},
    };
    const char* kHuge[] = {"99999999999", "-99999999999", "2147483648", "-2147483649", "4294967295"};
    for (const Case& c : cases) {
        for (int nStored = c.nMin - 2; nStored <= c.nMax + 2; ++nStored) {
            Write(c.pszSection, c.pszKey, std::to_string(nStored).c_str());
            LoadSettings();
            int nLoaded = nStored < c.nMin || nStored > c.nMax ? c.nDefault : nStored;
            EXPECT_EQ(c.pfnOption(), nLoaded) << c.pszKey << "=" << nStored;
        }
        for (const char* pszStored : kHuge) {
            Write(c.pszSection, c.pszKey, pszStored);
            LoadSettings();
            EXPECT_GE(c.pfnOption(), c.nMin) << c.pszKey << "=" << pszStored;
            EXPECT_LE(c.pfnOption(), c.nMax) << c.pszKey << "=" << pszStored;
        }
    }
}

// Text that does not start with a number means the key's default, for numbers and booleans
// alike; text after a number is ignored.
TEST_F(SettingsFile, ValuesThatAreNotNumbersLoadAsTheDefault)
{
    struct Case
    {
        const char* pszSection;
        const char* pszKey;
        int (*pfnOption)(); // the option's value after loading
        int nDefault;
        const char* pszNumberWithText; // and the value it stands for
        int nNumber;
    } cases[] = {
        {"SPEED", "PlaySpeed:", [] { return g_nPlaySpeed; }, 2, "7 slow", 7},
        {"GENERAL", "AlwaysHint:", [] { return int(g_bAlwaysHint); }, 1, "0 no", 0},
        {"GENERAL", "MinimizeToTray:", [] { return int(g_bMinimizeToTray); }, 0, "1yes", 1},
        {"GENERAL", "AlwaysOnTop:", [] { return int(g_bAlwaysOnTop); }, 1, "0off", 0},
        {"AUTO-PLAY", "AlwaysPlayAgain:", [] { return int(g_bAlwaysPlayAgain); }, 1, "0x", 0},
        {"AUTO-PLAY", "PlayTime:", [] { return g_nPlayTime; }, 6, "+2h", 2},
        {"AUTO-PLAY", "yahtzee:", [] { return int(g_bRollForYahtzee.load()); }, 0, "1!", 1},
        {"AUTO-PLAY", "rollnum:", [] { return g_nRollNum.load(); }, 5, "3rd", 3},
        {"SOUND", "PlaySoundOnStart2:", [] { return int(g_bPlaySoundOnStart); }, 0, "1 please", 1},
        {"GAME", "mode", [] { return g_nGameMode; }, 0, "  2 challenge", 2},
    };
    const char* kNotNumbers[] = {"x", "junk", "abc", "fast", "", "-", "+", "- 1", ".5", "one"};
    for (const Case& c : cases) {
        for (const char* pszStored : kNotNumbers) {
            Write(c.pszSection, c.pszKey, pszStored);
            LoadSettings();
            EXPECT_EQ(c.pfnOption(), c.nDefault) << c.pszKey << "=" << pszStored;
        }
        Write(c.pszSection, c.pszKey, c.pszNumberWithText);
        LoadSettings();
        EXPECT_EQ(c.pfnOption(), c.nNumber) << c.pszKey << "=" << c.pszNumberWithText;
        Write(c.pszSection, c.pszKey, nullptr);
    }
}

TEST_F(SettingsFile, PlayTimeForcesPlayAgainWithoutWritingIt)
{
    // The play time as stored decides: below 6, negative ones included, forces playing again,
    // and a play time out of range then loads as "never stop".
    struct Case
    {
        const char* pszPlayTime;
        bool bPlayAgain;
        int nPlayTime;
    } cases[] = {{"3", true, 3},  {"0", true, 0},  {"5", true, 5},  {"6", false, 6},
                 {"-1", true, 6}, {"-5", true, 6}, {"7", false, 6}, {"x", false, 6}};
    for (const Case& c : cases) {
        Write("AUTO-PLAY", "AlwaysPlayAgain:", "0");
        Write("AUTO-PLAY", "PlayTime:", c.pszPlayTime);
        LoadSettings();
        EXPECT_EQ(g_bAlwaysPlayAgain, c.bPlayAgain) << "PlayTime:=" << c.pszPlayTime;
        EXPECT_EQ(g_nPlayTime, c.nPlayTime) << "PlayTime:=" << c.pszPlayTime;
        EXPECT_EQ(m_config.ReadInt("AUTO-PLAY", "AlwaysPlayAgain:", 1), 0);
    }
}

// A settings file that cannot be written: the name taken by a folder, or the file held open
// by another program without sharing.
TEST_F(SettingsFile, WritesReportAFileThatCannotBeWritten)
{
    ASSERT_TRUE(::CreateDirectoryA(m_config.m_szPath, nullptr));
    EXPECT_FALSE(m_config.WriteInt("SPEED", "PlaySpeed:", 3));
    EXPECT_FALSE(m_config.WriteString("SOUND", "SoundFile:", "a.wav"));
    ::RemoveDirectoryA(m_config.m_szPath);

    HANDLE hLocked =
        ::CreateFileA(m_config.m_szPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(hLocked, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(m_config.WriteInt("SPEED", "PlaySpeed:", 3));
    ::CloseHandle(hLocked);

    EXPECT_TRUE(m_config.WriteInt("SPEED", "PlaySpeed:", 3));
    EXPECT_EQ(m_config.ReadInt("SPEED", "PlaySpeed:", 0), 3);
}

TEST_F(SettingsFile, KeysKeepTheirColonButNotTheirCase)
{
    Write("SPEED", "PlaySpeed", "5");
    Write("GENERAL", "AlwaysHint:", "5");
    Write("general", "alwaysontop:", "0");
    LoadSettings();
    EXPECT_EQ(g_nPlaySpeed, 2);
    EXPECT_TRUE(g_bAlwaysHint);
    EXPECT_FALSE(g_bAlwaysOnTop);
}

// The reader takes 32,766 characters; a longer value is written cut to what reads back.
TEST_F(SettingsFile, OverlongValueIsCutToWhatTheReaderReadsBack)
{
    const std::string value(50000, 'a');
    EXPECT_TRUE(m_config.WriteString("SOUND", "SoundFile:", value.c_str()));
    EXPECT_EQ(m_config.ReadString("SOUND", "SoundFile:", "").str(), value.substr(0, 32766));
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_config.m_szPath); // flush the cache
    std::ifstream file(m_config.m_szPath);
    std::string line;
    while (std::getline(file, line) && line.compare(0, 10, "SoundFile:") != 0) {
    }
    EXPECT_EQ(line.find_last_not_of("\r") + 1, sizeof("SoundFile:=") - 1 + 32766)
        << "the file holds no more than reads back";
}

// A line break would end the value and start lines of the file's own: keys and sections.
TEST_F(SettingsFile, ValueIsCutAtItsFirstLineBreak)
{
    struct Case
    {
        const char* pszValue;
        const char* pszStored;
    } cases[] = {
        {"a.wav\r\n[SPEED]\r\nPlaySpeed:=9", "a.wav"},
        {"a.wav\n[SPEED]\nPlaySpeed:=9", "a.wav"},
        {"a.wav\r[SPEED]\rPlaySpeed:=9", "a.wav"},
        {"\r\n[SPEED]\r\nPlaySpeed:=9", ""},
    };
    for (const Case& c : cases) {
        Remove();
        Write("SPEED", "PlaySpeed:", "3");
        Write("SOUND", "SoundFile:", c.pszValue);
        EXPECT_EQ(m_config.ReadString("SOUND", "SoundFile:", "none"), c.pszStored);
        LoadSettings();
        EXPECT_EQ(g_nPlaySpeed, 3);
        ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_config.m_szPath); // flush the cache
        EXPECT_EQ(Bytes().find("PlaySpeed:=9"), std::string::npos) << Bytes();
    }
}

// A save replaces the file as a whole: what it does not write survives, and a later load reads
// what it wrote, although the profile functions had read the old file before.
TEST_F(SettingsFile, SaveKeepsWhatItDoesNotWrite)
{
    WriteBytes("; my notes\r\n[SPEED]\r\nPlaySpeed:=3\r\n[OTHER]\r\nkeep=1\r\n");
    LoadSettings();
    ASSERT_EQ(g_nPlaySpeed, 3);
    const int nTemporary = CountTemporaryFiles();

    EXPECT_TRUE(WriteSettingsFile([](const CConfig& config) {
        return config.WriteInt("SPEED", "PlaySpeed:", 7) && config.WriteInt("GAME", "mode", 2);
    }));
    LoadSettings();
    EXPECT_EQ(g_nPlaySpeed, 7);
    EXPECT_EQ(g_nGameMode, 2);
    EXPECT_EQ(m_config.ReadString("OTHER", "keep", ""), "1");
    EXPECT_EQ(Bytes().rfind("; my notes\r\n", 0), 0u) << Bytes();
    EXPECT_EQ(CountTemporaryFiles(), nTemporary);
}

// Profile functions that hold what they are told to write until the file is flushed, as Windows
// may hold it in its profile cache. Wine writes each key at once, where a save that replaced the
// file with a copy it never flushed would lose nothing.
class HeldProfileWrites
{
public:
    HeldProfileWrites()
    {
        s_pfnReal = __imp_WritePrivateProfileStringA;
        Patch(&Hold);
    }
    ~HeldProfileWrites()
    {
        Patch(s_pfnReal);
        s_held.clear(); // whatever was never flushed is lost
    }
    HeldProfileWrites(const HeldProfileWrites&) = delete;
    HeldProfileWrites& operator=(const HeldProfileWrites&) = delete;

private:
    // One call's arguments, each absent where the call passed null.
    struct Write
    {
        std::optional<std::string> section, key, value;
    };

    static std::optional<std::string> Text(LPCSTR psz)
    {
        return psz ? std::optional<std::string>(psz) : std::nullopt;
    }
    static LPCSTR Pointer(const std::optional<std::string>& str) { return str ? str->c_str() : nullptr; }

    static BOOL WINAPI Hold(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszValue, LPCSTR pszFile)
    {
        if (!pszFile)
            return s_pfnReal(pszSection, pszKey, pszValue, pszFile);
        if (pszSection || pszKey || pszValue) {
            s_held[pszFile].push_back({Text(pszSection), Text(pszKey), Text(pszValue)});
            return TRUE;
        }
        for (const Write& write : s_held[pszFile])
            s_pfnReal(Pointer(write.section), Pointer(write.key), Pointer(write.value), pszFile);
        s_held.erase(pszFile);
        return s_pfnReal(nullptr, nullptr, nullptr, pszFile);
    }
    static void Patch(decltype(&WritePrivateProfileStringA) pfn)
    {
        PatchImport(__imp_WritePrivateProfileStringA, pfn);
    }

    static inline std::map<std::string, std::vector<Write>> s_held; // by file
    static inline decltype(&WritePrivateProfileStringA) s_pfnReal = nullptr;
};

// The copy is flushed before it takes the file's place: what the save wrote is in the file.
TEST_F(SettingsFile, SaveIsWholeWhereTheSystemHoldsProfileWritesBack)
{
    WriteBytes("[SPEED]\r\nPlaySpeed:=3\r\n[OTHER]\r\nkeep=1\r\n");
    {
        HeldProfileWrites held;
        EXPECT_TRUE(WriteSettingsFile([](const CConfig& config) {
            return config.WriteInt("SPEED", "PlaySpeed:", 7) && config.WriteInt("GAME", "mode", 2);
        }));
    }
    LoadSettings();
    EXPECT_EQ(g_nPlaySpeed, 7);
    EXPECT_EQ(g_nGameMode, 2);
    EXPECT_EQ(m_config.ReadString("OTHER", "keep", ""), "1");
}

// Whatever step fails, the file stays as it was (or absent) and no copy is left behind: a
// write in the middle of the save, or the replacing of a file that another program holds open
// for reading and writing, but not for deleting.
TEST_F(SettingsFile, SaveThatFailsLeavesTheFileAsItWas)
{
    const std::string strOld = "[SPEED]\r\nPlaySpeed:=3\r\n[GAME]\r\nmode=1\r\n";
    const std::function<BOOL(const CConfig&)> writeThenFail = [](const CConfig& config) {
        config.WriteInt("SPEED", "PlaySpeed:", 7);
        config.WriteInt("GENERAL", "AlwaysHint:", 0);
        return FALSE; // as a key that cannot be written would
    };
    const std::function<BOOL(const CConfig&)> writeAll = [](const CConfig& config) {
        return config.WriteInt("SPEED", "PlaySpeed:", 7) && config.WriteInt("GENERAL", "AlwaysHint:", 0);
    };
    struct Case
    {
        const char* pszName;
        bool bOldFile, bHeldOpen;
        const std::function<BOOL(const CConfig&)>& write;
    } cases[] = {
        {"no file, a write fails", false, false, writeThenFail},
        {"a write fails", true, false, writeThenFail},
        {"held open", true, true, writeAll},
    };
    const int nTemporary = CountTemporaryFiles();
    for (const Case& c : cases) {
        Remove();
        if (c.bOldFile) {
            WriteBytes(strOld);
            LoadSettings();
        }
        HANDLE hHeld =
            c.bHeldOpen ? ::CreateFileA(m_config.m_szPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr)
                        : INVALID_HANDLE_VALUE;
        EXPECT_FALSE(WriteSettingsFile(c.write)) << c.pszName;
        if (hHeld != INVALID_HANDLE_VALUE)
            ::CloseHandle(hHeld);

        EXPECT_EQ(::GetFileAttributesA(m_config.m_szPath) != INVALID_FILE_ATTRIBUTES, c.bOldFile)
            << c.pszName;
        EXPECT_EQ(Bytes(), c.bOldFile ? strOld : "") << c.pszName;
        LoadSettings();
        EXPECT_EQ(g_nPlaySpeed, c.bOldFile ? 3 : 2) << c.pszName;
        EXPECT_TRUE(g_bAlwaysHint) << c.pszName;
        EXPECT_EQ(CountTemporaryFiles(), nTemporary) << c.pszName;
    }
}

TEST(MakeFullPath, JoinsNamesWithoutDriveToTheDirectory)
{
    struct Case
    {
        const char* pszDir;
        const char* pszFile;
        const char* pszFull;
    } cases[] = {
        {"C:\\Games\\App", "Quorvane.wav", "C:\\Games\\App\\Quorvane.wav"},
        {"C:\\Games\\App", "sounds\\ding.wav", "C:\\Games\\App\\sounds\\ding.wav"},
        {"C:\\Games\\App", "sounds/ding.wav", "C:\\Games\\App\\sounds/ding.wav"},
        {"C:\\Games\\App", "D:\\Media\\ding.wav", "D:\\Media\\ding.wav"},
        {"C:\\Games\\App", "D:/Media//ding.wav", "D:/Media//ding.wav"},
        {"C:\\Games\\App", "\\ding.wav", "C:\\Games\\App\\\\ding.wav"},
        {"C:/Games//App", "Quorvane.wav", "C:\\Games\\App\\Quorvane.wav"},
        {"C:/Games//App", "sounds\\ding.wav", "C:\\Games\\App\\sounds\\ding.wav"},
        {"C:\\Games\\App\\", "Quorvane.wav", "C:\\Games\\App\\Quorvane.wav"},
        {"\\\\server\\share\\App", "ding.wav", "\\server\\share\\App\\ding.wav"},
        {"", "ding.wav", "\\ding.wav"},
        {"", "sounds\\ding.wav", "\\sounds\\ding.wav"},
        {"C:\\Games\\App", "noext", "C:\\Games\\App\\noext"},
        {"C:\\Games\\App", "archive.tar.gz", "C:\\Games\\App\\archive.tar.gz"},
        {"C:\\Games\\App", "dir.d\\file", "C:\\Games\\App\\dir.d\\file"},
        {"C:\\Games\\App", "", "C:\\Games\\App\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeFullPath(c.pszDir, c.pszFile), c.pszFull) << c.pszDir << " + " << c.pszFile;
}

TEST(MakeFullPath, LeavesTheCallersDirectoryAlone)
{
    CString strDir = "C:/Games//App";
    MakeFullPath(strDir, "x.wav");
    EXPECT_EQ(strDir, "C:/Games//App");
}

} // namespace
