// The program's manifest and version information, linked into this test as into the program.

#include <windows.h>

#include <commctrl.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads one entry of the version resource's string table for U.S. English in Unicode (040904B0);
// an absent key yields "(missing)", so the expectation prints a readable mismatch.
std::string VersionString(const std::vector<char>& info, const char* pszName)
{
    char* pValue = nullptr;
    UINT nLength = 0;
    std::string strKey = std::string("\\StringFileInfo\\040904B0\\") + pszName;
    if (!::VerQueryValueA(info.data(), strKey.c_str(), reinterpret_cast<void**>(&pValue), &nLength))
        return "(missing)";
    return std::string(pValue);
}

TEST(AppInfo, VersionInformationNamesTheProgram)
{
    char szPath[MAX_PATH];
    ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    // Reads the version data of this test's own executable, which carries the program's resources.
    DWORD nSize = ::GetFileVersionInfoSizeA(szPath, nullptr);
    ASSERT_GT(nSize, 0u);
    std::vector<char> info(nSize);
    ASSERT_TRUE(::GetFileVersionInfoA(szPath, 0, nSize, info.data()));

    EXPECT_EQ(VersionString(info, "ProductName"), "Quorvane");
    EXPECT_EQ(VersionString(info, "FileDescription"), "Quorvane - assistant for the five-dice game");
    EXPECT_EQ(VersionString(info, "FileVersion"), "2.5.0.0");

    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT nLength = 0;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&pFixed), &nLength));
    EXPECT_EQ(pFixed->dwFileVersionMS, MAKELONG(5, 2));
    EXPECT_EQ(pFixed->dwFileVersionLS, 0u);
}

TEST(AppInfo, ManifestBringsCommonControlsSixAndDpiAwareness)
{
    // Type 24 is RT_MANIFEST, and id 1 is the manifest the loader applies to an executable.
    HRSRC hManifest = ::FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(hManifest, nullptr);
    std::string strManifest(static_cast<const char*>(::LockResource(::LoadResource(nullptr, hManifest))),
                            ::SizeofResource(nullptr, hManifest));
    EXPECT_NE(strManifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos);

    // The loader read the manifest: the common controls come from their version 6 assembly,
    // and the process is aware of the system's DPI.
    HMODULE hComCtl = nullptr;
    // Finds the module holding InitCommonControls from that function's address, without taking a
    // reference that would then need freeing.
    ASSERT_TRUE(::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                     reinterpret_cast<const char*>(&::InitCommonControls), &hComCtl));
    char szComCtl[MAX_PATH] = "";
    ::GetModuleFileNameA(hComCtl, szComCtl, MAX_PATH);
    // Matches part of the side-by-side assembly's folder name in the module path, and the path is
    // printed when the match fails.
    EXPECT_NE(::StrStrIA(szComCtl, "common-controls_6595b64144ccf1df_6."), nullptr) << szComCtl;
    EXPECT_TRUE(::IsProcessDPIAware());
}

} // namespace
