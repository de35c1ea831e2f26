#pragma once
// A picture of the testbed table for the benchmarks to read again and again.

#include <windows.h>

#include <initializer_list>
#include <string>

// The table's window at the screen's top-left corner and of the size, after the clicks on its
// targets; null when it does not get there. The caller deletes the bitmap.
HBITMAP CaptureTable(const std::string& arguments, std::initializer_list<const char*> clicks, SIZE size);
