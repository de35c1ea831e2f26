/*
 * Records the handle the loader passes at process attach; GetModuleFolder derives the folder from
 * that module's path.
 */
#include "support/Module.h"

namespace {

HINSTANCE s_hInstance = nullptr; // this library; not owned

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        s_hInstance = hInstance;
        ::DisableThreadLibraryCalls(hInstance);
    }
    return TRUE;
}

HINSTANCE GetModuleInstance()
{
    return s_hInstance;
}

std::string GetModuleFolder()
{
    char szPath[MAX_PATH];
    DWORD nLength = ::GetModuleFileNameA(s_hInstance, szPath, MAX_PATH);
    // Zero is failure and MAX_PATH means the path may be truncated; both give an empty folder.
    if (nLength == 0 || nLength == MAX_PATH)
        return std::string();
    std::string strPath(szPath, nLength);
    return strPath.substr(0, strPath.find_last_of('\\') + 1);
}
