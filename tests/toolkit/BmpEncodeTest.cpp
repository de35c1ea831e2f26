/*
 * Checks the BMP writer by saving small images to temporary files and reading the bytes back at
 * fixed little-endian offsets, and checks its refusals: no image, no file handler, an unknown
 * format, or writes that stop after a set count. FailingFile is the DibFile that cuts writes
 * short, and its m_nWrites shows how many writes the encoder tried. The last test drives DibIOFile
 * over a caller's FILE* stream and with no stream.
 */
#include "toolkit/DibIOFile.h"
#include "toolkit/DibImageBMP.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/GdiHandles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string TempPath()
{
    char szFolder[MAX_PATH], szPath[MAX_PATH];
    GetTempPath(MAX_PATH, szFolder);
    // With a unique number of 0, GetTempFileName creates the empty file as well as naming it.
    GetTempFileName(szFolder, "bmp", 0, szPath);
    return szPath;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* pFile = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(pFile)) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(pFile);
    }
    return bytes;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    // Little-endian; the top byte is widened to uint32_t before the shift so a byte of 0x80 or
    // more lands in bit 31 of an unsigned value.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Accepts the first nGood writes and stores nothing of the rest.
class FailingFile : public DibFile
{
public:
    explicit FailingFile(int nGood) : m_nGood(nGood) {}
    int m_nGood;
    int m_nWrites = 0;

    // The first m_nGood calls report every item written and later calls report none; m_nWrites
    // counts failed calls too.
    size_t Write(const void*, size_t, size_t nCount) override { return m_nWrites++ < m_nGood ? nCount : 0; }
    bool Close() override { return true; }
    size_t Read(void*, size_t, size_t) override { return 0; }
    bool Seek(long, int) override { return false; }
    long Tell() override { return 0; }
    long Size() override { return 0; }
    bool Flush() override { return true; }
    bool Eof() override { return true; }
    long Error() override { return 0; }
    long GetC() override { return -1; }
};

} // namespace

TEST(BmpEncode, TwentyFourBitFileHoldsHeadersAndRowsAsInMemory)
{
    DibImage image;
    image.Create(3, 2, 24, 0);
    // Three 3-byte pixels pad to 12 bytes a row, so two rows fill these 24 bytes, the biSizeImage
    // below; with 14 + 40 header bytes the file is 78.
    std::memset(image.GetBits(0), 0xEE, 24); // padding bytes too, to see them written as held
    image.SetPixelColor(0, 0, RGB(1, 2, 3));
    image.SetPixelColor(2, 1, RGB(4, 5, 6));
    std::string path = TempPath();
    ASSERT_TRUE(image.Save(path.c_str(), DIB_TYPE_BMP));

    std::vector<uint8_t> b = ReadFile(path);
    std::remove(path.c_str());
    ASSERT_EQ(b.size(), 78u);
    const struct
    {
        const char* name;
        size_t at, size;
        uint32_t value;
    } fields[] = {
        {"bfType", 0, 2, 0x4D42},         {"bfSize", 2, 4, 78},       {"bfReserved", 6, 4, 0},
        {"bfOffBits", 10, 4, 54},         {"biSize", 14, 4, 40},      {"biWidth", 18, 4, 3},
        {"biHeight", 22, 4, 2},           {"biPlanes", 26, 2, 1},     {"biBitCount", 28, 2, 24},
        {"biCompression", 30, 4, 0},      {"biSizeImage", 34, 4, 24}, {"biXPelsPerMeter", 38, 4, 3780},
        {"biYPelsPerMeter", 42, 4, 3780}, {"biClrUsed", 46, 4, 0},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.size == 2 ? U16(b, f.at) : U32(b, f.at), f.value) << f.name;
    EXPECT_EQ(std::memcmp(&b[54], image.GetBits(0), 24), 0);
    EXPECT_EQ(b[54], 3); // bottom row first, blue green red
    // The second stored row starts at 54 + 12 = 66; pixel x = 2 is 6 bytes in, and its blue byte
    // is the 6 of RGB(4, 5, 6).
    EXPECT_EQ(b[66 + 6], 6);
}

TEST(BmpEncode, EightBitFileCarriesThePaletteBeforeThePixels)
{
    const std::vector<COLORREF> palette = {RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90)};
    ScopedBitmap bitmap(MakeBitmap8(5, 2, palette, [](int x, int) { return x % 3; }));
    std::string path = TempPath();
    ASSERT_TRUE(SaveBitmapAsBmp(bitmap, path.c_str()));

    std::vector<uint8_t> b = ReadFile(path);
    std::remove(path.c_str());
    // All 256 palette entries of 4 bytes are written though 3 are used; five 1-byte pixels pad to
    // 8 a row, 16 for both.
    const size_t offBits = 54 + 1024;
    ASSERT_EQ(b.size(), offBits + 16);
    EXPECT_EQ(U32(b, 2), offBits + 16);
    EXPECT_EQ(U32(b, 10), offBits);
    EXPECT_EQ(U16(b, 28), 8);
    EXPECT_EQ(U32(b, 46), 256u);
    // Bytes 60, 50, 40, 0 read little-endian make 0x0028323C.
    EXPECT_EQ(U32(b, 54 + 4), 0x0028323Cu); // entry 1: blue 60, green 50, red 40, reserved 0
    // Pixels are x % 3, so x = 1, 2, 4 give 1, 2, 1.
    EXPECT_EQ(b[offBits + 1], 1);
    EXPECT_EQ(b[offBits + 2], 2);
    EXPECT_EQ(b[offBits + 4], 1);
}

TEST(BmpEncode, UnreadableBitmapLeavesNoFile)
{
    const HBITMAP kBogus = reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(0x7A5C0));
    for (HBITMAP hBitmap : {static_cast<HBITMAP>(nullptr), kBogus}) {
        std::string path = TempPath();
        // Removed first because TempPath created it, so its absence afterwards shows the failed
        // save wrote nothing.
        std::remove(path.c_str());
        EXPECT_FALSE(SaveBitmapAsBmp(hBitmap, path.c_str()));
        EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << hBitmap;
        std::remove(path.c_str());
    }
}

TEST(BmpEncode, RefusalsLeaveTheirText)
{
    DibImage image;
    image.Create(2, 2, 24, 0);
    FailingFile file(2);
    EXPECT_FALSE(image.Encode(&file, DIB_TYPE_NONE));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");
    // The unknown format is refused before any write reaches the file.
    EXPECT_EQ(file.m_nWrites, 0);

    EXPECT_FALSE(image.Encode(static_cast<DibFile*>(nullptr), DIB_TYPE_BMP));
    EXPECT_STREQ(image.GetLastError(), "null file handler");

    // An empty image still creates the file, empty.
    DibImage empty;
    std::string path = TempPath();
    EXPECT_FALSE(empty.Save(path.c_str(), DIB_TYPE_BMP));
    EXPECT_STREQ(empty.GetLastError(), "null image!!!");
    EXPECT_EQ(GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_TRUE(ReadFile(path).empty());
    std::remove(path.c_str());

    // A folder that does not exist: no file, no new text.
    EXPECT_FALSE(image.Save("Z:\\no\\such\\folder\\x.bmp", DIB_TYPE_BMP));
    EXPECT_STREQ(image.GetLastError(), "null file handler");
}

TEST(BmpEncode, ShortWriteIsAFailure)
{
    // Fewer than two good writes must fail the encode with the write-failed text; two must be
    // enough for a 2 x 2 image.
    for (int nGood : {0, 1}) {
        SCOPED_TRACE(nGood);
        DibImage image;
        image.Create(2, 2, 24, 0);
        FailingFile file(nGood);
        EXPECT_FALSE(image.Encode(&file, DIB_TYPE_BMP));
        EXPECT_STREQ(image.GetLastError(), "DibImageBMP::Encode : write failed");
    }
    DibImage image;
    image.Create(2, 2, 24, 0);
    FailingFile file(2);
    EXPECT_TRUE(image.Encode(&file, DIB_TYPE_BMP));
}

TEST(DibIOFile, WrapsAStreamWithoutClosingIt)
{
    FILE* pStream = std::tmpfile();
    ASSERT_NE(pStream, nullptr);
    {
        DibIOFile file(pStream);
        // Two items of 2 bytes write "abcd", and the count returned is items, not bytes; PutC then
        // makes the stream 5 bytes long.
        EXPECT_EQ(file.Write("abcd", 2, 2), 2u);
        EXPECT_TRUE(file.PutC('e'));
        EXPECT_EQ(file.Tell(), 5);
        EXPECT_TRUE(file.Seek(1, SEEK_SET));
        EXPECT_EQ(file.Size(), 5);
        EXPECT_EQ(file.Tell(), 1); // Size puts the position back
        EXPECT_EQ(file.GetC(), 'b');
        char buffer[4] = {};
        // Only 3 bytes follow 'b', so 3 of the 4 items asked are read, buffer[3] stays 0 to end
        // the string, and the short read sets end of file.
        EXPECT_EQ(file.Read(buffer, 1, 4), 3u);
        EXPECT_STREQ(buffer, "cde");
        EXPECT_TRUE(file.Eof());
        EXPECT_EQ(file.Error(), 0);
        EXPECT_TRUE(file.Flush());
        EXPECT_TRUE(file.Close());
    }
    // Still open after Close and destruction: its opener closes it.
    EXPECT_EQ(std::fputc('x', pStream), 'x');
    EXPECT_EQ(std::fclose(pStream), 0);

    // With no stream, every call reports failure except Close and Eof, which report true.
    DibIOFile none;
    char c;
    EXPECT_EQ(none.Write("a", 1, 1), 0u);
    EXPECT_EQ(none.Read(&c, 1, 1), 0u);
    EXPECT_FALSE(none.PutC('a'));
    EXPECT_EQ(none.GetC(), -1);
    EXPECT_EQ(none.Size(), -1);
    EXPECT_EQ(none.Error(), -1);
    EXPECT_TRUE(none.Eof());
    EXPECT_FALSE(none.Seek(0, SEEK_SET));
    EXPECT_FALSE(none.Flush());
    EXPECT_TRUE(none.Close());
}
