#include "app/OpenAddress.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

OpenAddressHook s_pfnHook = nullptr;

} // namespace

void OpenAddress(const char* pszAddress)
{
    if (s_pfnHook)
        s_pfnHook(pszAddress);
    else
        ::ShellExecuteA(nullptr, "open", pszAddress, nullptr, nullptr, SW_SHOW);
}

void OpenSitePage(const char* pszPath)
{
    OpenAddress((std::string(kSiteAddress) + pszPath).c_str());
}

void SetOpenAddressHook(OpenAddressHook pfnHook)
{
    s_pfnHook = pfnHook;
}
