/*
 * Checks the CString wrapper: printf-style formatting, construction from a repeated character,
 * case-insensitive comparison, indexing that tolerates out-of-range positions, slicing and
 * searching, and writing straight into its buffer.
 */
#include "framework/CString.h"

#include <gtest/gtest.h>

TEST(CString, FormatsAndCompares)
{
    CString s;
    s.Format("%d games, best %s", 12, "300");
    EXPECT_EQ(s, "12 games, best 300");
    EXPECT_EQ(s.GetLength(), 18);
    EXPECT_EQ(CString('.', 3), "...");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
}

TEST(CString, OutOfRangeIndexReadsAsNul)
{
    CString s("X.");
    EXPECT_EQ(s[1], '.');
    // Index 2 is one past the last character of "X.", and -1 is before the first; both must read
    // as NUL rather than fault.
    EXPECT_EQ(s[2], '\0');
    EXPECT_EQ(s[-1], '\0');
}

TEST(CString, CutsAndSearches)
{
    CString path("C:\\Games\\Quorvane\\Quorvane.exe");
    // The last backslash is at index 17, so Left(18) keeps the trailing separator and Mid(18)
    // starts at the file name.
    int slash = path.ReverseFind('\\');
    EXPECT_EQ(path.Left(slash + 1), "C:\\Games\\Quorvane\\");
    EXPECT_EQ(path.Mid(slash + 1), "Quorvane.exe");
    EXPECT_EQ(path.Right(3), "exe");
    EXPECT_EQ(path.Find("Games"), 3);
    EXPECT_EQ(path.Mid(100), "");
}

TEST(CString, BufferRoundTrip)
{
    CString s;
    char* buf = s.GetBuffer(32);
    strcpy(buf, "hello");
    // Called with no length, so the new length comes from the first NUL that strcpy wrote, here 5
    // for "hello".
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.GetLength(), 5);
}
