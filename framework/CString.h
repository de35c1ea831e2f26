/*
 * Puts an MFC-style interface of int positions, C-string conversion and in-place edits over one
 * std::string. A const char* converts implicitly through the constructor and back through operator
 * const char*, so the constructor, += and == read a null pointer as the empty string. Where
 * GCC-style attributes exist, the compiler checks Format's arguments against its format string.
 */
#pragma once
// 8-bit text string with value semantics: every copy is independent.

#include <cstdarg>
#include <string>

// Lets the compiler check Format's arguments against its format string.
#if defined(__MINGW_PRINTF_FORMAT)
#define CSTRING_PRINTF(fmt, args) __attribute__((format(__MINGW_PRINTF_FORMAT, fmt, args)))
#elif defined(__GNUC__)
// Plain printf checking for other GCC-compatible compilers.
#define CSTRING_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
// Everywhere else the attribute expands to nothing and Format goes unchecked.
#define CSTRING_PRINTF(fmt, args)
#endif

class CString {
public:
    CString() = default;
    // A null pointer gives an empty string, since std::string must not be built from null.
    CString(const char* psz) : m_str(psz ? psz : "") {}
    // A negative or zero length gives an empty string; otherwise pch must hold at least nLength
    // characters, which may include '\0'.
    CString(const char* pch, int nLength) : m_str(pch, nLength > 0 ? nLength : 0) {}
    // A repeat count of zero or less gives an empty string.
    CString(char ch, int nRepeat) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
    CString(const std::string& str) : m_str(str) {}

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // Index outside the string reads as '\0' instead of failing.
    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }

    // The pointer stays valid only until the string is next changed or destroyed.
    operator const char*() const { return m_str.c_str(); }
    const char* c_str() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString& operator+=(const CString& other) { m_str += other.m_str; return *this; }
    CString& operator+=(const char* psz) { if (psz) m_str += psz; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }
    // The left operand is taken by value and appended to, so a + b copies a once and returns the
    // result.
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    // A null left pointer becomes an empty string first, so the result equals b.
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(CString a, char b) { return a += b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
    // A null pointer equals only the empty string.
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    // Byte-wise ordering of the contents, so CString can be a key in ordered containers.
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;
    int Find(char ch, int nStart = 0) const;
    int Find(const char* psz, int nStart = 0) const;
    int ReverseFind(char ch) const;
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;
    CString& MakeUpper();
    CString& MakeLower();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { return TrimRight().TrimLeft(); }

    // The attribute counts the implicit this as argument 1, so the format string is argument 2 and
    // the variadic arguments start at 3.
    void Format(const char* pszFormat, ...) CSTRING_PRINTF(2, 3);
    void FormatV(const char* pszFormat, va_list args);

    // Writable buffer of at least nMinLength characters; ReleaseBuffer fixes the
    // length at the first '\0' (or at nNewLength when that is given).
    char* GetBuffer(int nMinLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    // The only state; copies of the object copy this, so every copy is independent.
    std::string m_str;
};
