#pragma once
// The application object: it runs the main dialog modally, and the program ends with it.

#include "framework/App.h"

class CBaseTemplateApp : public CWinApp
{
    DECLARE_MESSAGE_MAP()
public:
    BOOL InitInstance() override;
};
