#pragma once
// The library's own module: its handle (for its resources and window class) and its folder,
// which is also the program's folder, since the library ships beside the program.

#include <windows.h>

#include <string>

HINSTANCE GetModuleInstance();

// The library's folder with a trailing backslash.
std::string GetModuleFolder();
