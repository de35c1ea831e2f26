#pragma once
// The BMP encoder of the image class, and the one-call save of a window-system bitmap.

#include "toolkit/DibImage.h"

class DibImageBMP : public DibImage
{
public:
    DibImageBMP() : DibImage(DIB_TYPE_BMP) {}
    bool Encode(DibFile* pFile);
};

bool SaveBitmapAsBmp(HBITMAP hBitmap, const char* pszPath);
