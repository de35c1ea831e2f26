/*
 * Forwards each DibFile call to the matching C stdio function on the held stream. With no stream,
 * Read and Write return 0, Seek and Flush fail, Size and Error give -1, and Eof reports true.
 */
#include "toolkit/DibIOFile.h"

DibIOFile::~DibIOFile()
{
    Close();
}

bool DibIOFile::Close()
{
    // A stream the object does not own is left open and still usable; an owned one is cleared
    // after fclose, so the destructor's second Close does nothing.
    if (!m_pStream || !m_bCloseFile)
        return true;
    bool bClosed = std::fclose(m_pStream) == 0;
    m_pStream = nullptr;
    return bClosed;
}

size_t DibIOFile::Read(void* pBuffer, size_t nSize, size_t nCount)
{
    return m_pStream ? std::fread(pBuffer, nSize, nCount, m_pStream) : 0;
}

size_t DibIOFile::Write(const void* pBuffer, size_t nSize, size_t nCount)
{
    return m_pStream ? std::fwrite(pBuffer, nSize, nCount, m_pStream) : 0;
}

bool DibIOFile::Seek(long nOffset, int nOrigin)
{
    return m_pStream && std::fseek(m_pStream, nOffset, nOrigin) == 0;
}

long DibIOFile::Tell()
{
    return m_pStream ? std::ftell(m_pStream) : 0;
}

long DibIOFile::Size()
{
    if (!m_pStream)
        return -1;
    // Size seeks to the end to measure and then returns to the saved position, so the caller's
    // position is unchanged.
    long nPos = std::ftell(m_pStream);
    std::fseek(m_pStream, 0, SEEK_END);
    long nSize = std::ftell(m_pStream);
    std::fseek(m_pStream, nPos, SEEK_SET);
    return nSize;
}

bool DibIOFile::Flush()
{
    return m_pStream && std::fflush(m_pStream) == 0;
}

bool DibIOFile::Eof()
{
    return !m_pStream || std::feof(m_pStream) != 0;
}

long DibIOFile::Error()
{
    return m_pStream ? std::ferror(m_pStream) : -1;
}

bool DibIOFile::PutC(unsigned char c)
{
    return m_pStream && std::fputc(c, m_pStream) == c;
}

long DibIOFile::GetC()
{
    return m_pStream ? std::fgetc(m_pStream) : -1;
}
