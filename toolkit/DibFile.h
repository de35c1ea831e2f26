/*
 * An abstract byte stream with C stdio-like calls, through which the BMP encoder writes, so image
 * data can go to any backing store. Only PutC has a default: a one-byte Write.
 */
#pragma once
// The file interface that the image encoder writes through.

#include <cstddef>

class DibFile
{
public:
    virtual ~DibFile() = default;
    virtual bool Close() = 0;
    virtual size_t Read(void* pBuffer, size_t nSize, size_t nCount) = 0;
    virtual size_t Write(const void* pBuffer, size_t nSize, size_t nCount) = 0;
    virtual bool Seek(long nOffset, int nOrigin) = 0;
    virtual long Tell() = 0;
    virtual long Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual long Error() = 0;
    virtual bool PutC(unsigned char c) { return Write(&c, 1, 1) == 1; }
    virtual long GetC() = 0;
};
