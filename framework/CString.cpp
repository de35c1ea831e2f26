/*
 * Implements the string class's out-of-line members on top of its single std::string member.
 * Positions and counts are checked or clamped against GetLength rather than trusted, so bad
 * positions give '\0', -1 or a shorter result instead of failing, and null C strings read as
 * empty. Format measures its output with one vsnprintf pass and writes it with a second. GetBuffer
 * and ReleaseBuffer are used as a pair around any direct write to the characters.
 */
#include "framework/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

char CString::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetLength() ? m_str[nIndex] : '\0';
}

void CString::SetAt(int nIndex, char ch)
{
    // Writes outside the string are ignored, so SetAt never grows it.
    if (nIndex >= 0 && nIndex < GetLength())
        m_str[nIndex] = ch;
}

int CString::Compare(const char* psz) const
{
    // A null psz compares as the empty string; the result is strcmp's sign, not a fixed -1, 0 or
    // 1.
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}

int CString::CompareNoCase(const char* psz) const
{
    const char* a = m_str.c_str();
    const char* b = psz ? psz : "";
    // Walks both strings in step, lowering each byte as unsigned char, and stops at the first
    // difference or where both end; "abc" against "ABD" gives 'c' - 'd' = -1.
    for (;; ++a, ++b) {
        int ca = std::tolower(static_cast<unsigned char>(*a));
        int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int CString::Find(char ch, int nStart) const
{
    // A start equal to the length is allowed and simply finds nothing.
    if (nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(ch, nStart);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* psz, int nStart) const
{
    if (!psz || nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(psz, nStart);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const
{
    return CString(m_str.substr(0, std::clamp(nCount, 0, GetLength())));
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    nFirst = std::clamp(nFirst, 0, GetLength());
    // The count is clamped after the start so the piece never passes the end: on "hello", Mid(3,
    // 10) takes 2 characters, "lo".
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(m_str.substr(nFirst, nCount));
}

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    // Right(2) on "hello" starts at 5 - 2 = 3 and gives "lo"; a count above the length returns the
    // whole string.
    return CString(m_str.substr(GetLength() - nCount));
}

CString& CString::MakeUpper()
{
    for (char& c : m_str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_str)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_str.size() && std::isspace(static_cast<unsigned char>(m_str[n])))
        ++n;
    m_str.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_str.empty() && std::isspace(static_cast<unsigned char>(m_str.back())))
        m_str.pop_back();
    return *this;
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // The measuring call walks a copy, because a va_list can be walked only once and args is still
    // needed for the real write.
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
        return;
    }
    // One extra byte holds the terminator vsnprintf writes; assign keeps only the n characters.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
    m_str.assign(buf.data(), n);
}

char* CString::GetBuffer(int nMinLength)
{
    // The buffer only grows; a smaller nMinLength leaves text and length as they are, and added
    // characters are '\0'.
    if (nMinLength > GetLength())
        m_str.resize(nMinLength);
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    // min stops an explicit nNewLength from growing the string past what GetBuffer provided.
    m_str.resize(std::min(nNewLength, GetLength()));
}
