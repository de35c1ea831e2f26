#include "app/OpenAddress.h"

#include <shellapi.h>

#include <string>

namespace {

OpenAddressHook s_pfnOpen = nullptr;
OpenFailureHook s_pfnTell = nullptr;

bool OpenWithShell(const char* pszAddress)
{
    // Values up to 32 are the shell's error codes (no handler, file not found, ...).
    return reinterpret_cast<INT_PTR>(
               ::ShellExecuteA(nullptr, "open", pszAddress, nullptr, nullptr, SW_SHOW)) > 32;
}

} // namespace

void OpenAddress(const char* pszAddress)
{
    if (s_pfnOpen ? s_pfnOpen(pszAddress) : OpenWithShell(pszAddress))
        return;
    // Otherwise the command or link would seem to do nothing at all.
    const std::string strText = std::string("Quorvane could not open ") + pszAddress + ".";
    HWND hOwner = ::GetActiveWindow();
    if (s_pfnTell)
        s_pfnTell(hOwner, strText.c_str());
    else
        ::MessageBoxA(hOwner, strText.c_str(), "Quorvane", MB_OK | MB_ICONWARNING);
}

void OpenSitePage(const char* pszPath)
{
    OpenAddress((std::string(kSiteAddress) + pszPath).c_str());
}

void SetOpenAddressHooks(OpenAddressHook pfnOpen, OpenFailureHook pfnTell)
{
    s_pfnOpen = pfnOpen;
    s_pfnTell = pfnTell;
}
