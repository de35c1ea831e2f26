#include "support/Register.h"

#include <string>

#include "app/OpenAddress.h"
#include "support/Module.h"

void __cdecl HelpFile(void)
{
    // The page's place comes only from where the library itself was loaded.
    std::string strFolder = GetModuleFolder();
    if (!strFolder.empty())
        OpenAddress((strFolder + "Instructions.html").c_str());
}

void __cdecl Forum(void)
{
    OpenSitePage("/forum");
}

void __cdecl RequestAFeature(void)
{
    OpenSitePage("/request-a-feature");
}

void __cdecl ReferAPellow(void)
{
    OpenSitePage("/refer-a-friend");
}
