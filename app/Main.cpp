// The one application object; WinMain (framework) runs it.
#include "app/BaseTemplateApp.h"

CBaseTemplateApp theApp;
