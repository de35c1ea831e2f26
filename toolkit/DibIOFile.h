#pragma once
// DibFile over a C stream.

#include "toolkit/DibFile.h"

#include <cstdio>

class DibIOFile : public DibFile
{
public:
    // Over an open stream the object never closes it: that stays with whoever opened it.
    explicit DibIOFile(FILE* pStream = nullptr) : m_pStream(pStream), m_bCloseFile(pStream == nullptr) {}
    ~DibIOFile() override;
    DibIOFile(const DibIOFile&) = delete;
    DibIOFile& operator=(const DibIOFile&) = delete;

    bool Close() override;
    size_t Read(void* pBuffer, size_t nSize, size_t nCount) override;
    size_t Write(const void* pBuffer, size_t nSize, size_t nCount) override;
    bool Seek(long nOffset, int nOrigin) override;
    long Tell() override;
    long Size() override;
    bool Flush() override;
    bool Eof() override;
    long Error() override;
    bool PutC(unsigned char c) override;
    long GetC() override;

private:
    FILE* m_pStream; // owned only when m_bCloseFile
    bool m_bCloseFile;
};
