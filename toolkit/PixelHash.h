#pragma once
// A 32-bit hash of a bitmap's pixel bytes over the CRC-32 table. The value is inverted
// after every byte, not once at the end, so it is not standard CRC-32: "abc" hashes to
// 0xA6FFBCB0, where CRC-32 gives 0x352441C2.

#include <windows.h>

#include <cstdint>

void Crc32Step(uint8_t nByte, uint32_t& nValue);
// Rows from the top, blue, green, red per pixel, row padding left out. An indexed image
// hashes to 0xFFFFFFFF; an image without pixels fails.
bool HashBitmapPixels(HBITMAP hBitmap, uint32_t* pHash);
