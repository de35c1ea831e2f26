// The text recogniser: the one-walk comparison of run-length codes, the choice of the best
// record of a set, the cutting of an area into glyphs, and the learning aid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "screen/GlyphTable.h"
#include "screen/TextRecog.h"
#include "tests/screen/PaintedCapture.h"
#include "toolkit/DebugLog.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelHash.h"

namespace {

// A glyph picture, top row first: '#' ink, anything else paper.
using Rows = std::vector<std::string>;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// The run-length code of a picture, ending in nEnd (-1 for a glyph, a character code for a record).
std::vector<int> CodeOf(const Rows& rows, int nEnd = -1)
{
    // Each row gives alternating run lengths that start with paper, then a 0 ends the row. For
    // example, ".#." gives 1,1,1,0, and a one-row picture ends as 1,1,1,0,-1.
    std::vector<int> code;
    for (const std::string& row : rows) {
        size_t x = 0;
        // The flag flips after every run, so the runs take turns between paper and ink. The row
        // ends once x reaches its size, so its last run is never followed by an empty one.
        for (bool bInk = false; x < row.size(); bInk = !bInk) {
            size_t nRun = 0;
            while (x < row.size() && (row[x] == '#') == bInk) {
                ++x;
                ++nRun;
            }
            code.push_back(static_cast<int>(nRun));
        }
        code.push_back(0);
    }
    code.push_back(nEnd);
    return code;
}

// A code read back into a picture; runs alternate paper, ink, ... from the left of each row.
Rows RowsOf(const int* pCode)
{
    // It starts with one empty row. Each 0 opens a new one, so the 0 that ends the last row leaves
    // an extra empty row, which the pop_back removes.
    Rows rows(1);
    bool bInk = false;
    // It stops at the first negative value, the end code, and leaves it unread.
    for (; *pCode >= 0; ++pCode) {
        if (*pCode == 0) {
            rows.emplace_back();
            bInk = false;
        } else {
            rows.back().append(*pCode, bInk ? '#' : '.');
            bInk = !bInk;
        }
    }
    rows.pop_back();
    return rows;
}

// The score by laying the two pictures on each other at their top-left pixels.
int OverlapScore(const Rows& glyph, const Rows& record)
{
    // Pixels outside a picture count as paper, so two pictures of different sizes compare as if
    // both were padded with paper.
    auto ink = [](const Rows& rows, size_t y, size_t x) {
        return y < rows.size() && x < rows[y].size() && rows[y][x] == '#';
    };
    int a = 0, b = 0, o = 0;
    for (size_t y = 0; y < std::max(glyph.size(), record.size()); ++y) {
        // Only the first 128 columns of each row are counted.
        for (size_t x = 0; x < 128; ++x) {
            a += ink(glyph, y, x);
            b += ink(record, y, x);
            o += ink(glyph, y, x) && ink(record, y, x);
        }
    }
    int nMax = std::max(a, b);
    // This is the overlap as a percentage of the larger ink count, truncated by the cast. For
    // example, 12 ink against 9 with 9 shared gives 9/12*100 = 75. With no ink on either side, the
    // result is 0.
    return nMax == 0 ? 0 : static_cast<int>(static_cast<double>(o) / nMax * 100);
}

int Score(const Rows& glyph, const Rows& record)
{
    // Ending the record with -5 gives it a known final value. The check below expects ScoreRecord
    // to move pRecord onto that value through the pointer it is given.
    std::vector<int> recordCode = CodeOf(record, -5);
    const int* pRecord = recordCode.data();
    // The glyph's code is a temporary that lives until the end of this full expression, which
    // covers the whole call.
    int nScore = TextRecog::ScoreRecord(CodeOf(glyph).data(), pRecord);
    EXPECT_EQ(pRecord, &recordCode.back()) << "the walk stops on the record's character code";
    return nScore;
}

// A 24-bit picture of the rows.
HBITMAP MakeBitmap(const Rows& rows, COLORREF crInk, COLORREF crPaper)
{
    // The width is taken from the first row, so every row is expected to be that long.
    const int nWidth = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const int nHeight = static_cast<int>(rows.size());
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    // With DIB_RGB_COLORS no device context is needed, and pBits receives the pixel memory that is
    // filled below.
    HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    // Each row of a DIB is padded to a multiple of 4 bytes. For example, a width of 5 needs 15
    // bytes, which rounds up to 16.
    const int nStride = (nWidth * 3 + 3) & ~3;
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            COLORREF cr = rows[y][x] == '#' ? crInk : crPaper;
            uint8_t* pPixel = static_cast<uint8_t*>(pBits) + y * nStride + 3 * x;
            // A 24-bit DIB stores each pixel as blue, green, red, the reverse of COLORREF's order.
            pPixel[0] = GetBValue(cr);
            pPixel[1] = GetGValue(cr);
            pPixel[2] = GetRValue(cr);
        }
    }
    return hBitmap;
}

// Draws the rows' ink (and only their ink) into g_hGameCapture with the top-left corner at (x, y).
void PaintInk(const Rows& rows, int x, int y, COLORREF crInk)
{
    // Paper pixels are left untouched, so whatever the capture already holds shows between the
    // ink. Each ink pixel is painted as a patch with the same pixel for both corners.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == '#')
                PaintPatch(x + static_cast<int>(c), y + static_cast<int>(r), x + static_cast<int>(c),
                           y + static_cast<int>(r), crInk);
        }
    }
}

// Every record of a set of the built-in table with its character code, in table order.
std::vector<std::pair<Rows, int>> TableRecords(int nGlyphSet)
{
    // A set is laid out as a set number and two more header values. Then come records, each a run
    // code ending in a negative character code. The set closes with 2000.
    std::vector<std::pair<Rows, int>> records;
    int i = 0;
    while (g_nGlyphTable[i] != nGlyphSet) {
        // Skip a whole set: header, records, end mark.
        for (i += 3; g_nGlyphTable[i] != 2000; ++i) {
            while (g_nGlyphTable[i] >= 0)
                ++i;
        }
        // This steps past the 2000 that closes the skipped set.
        ++i;
    }
    for (i += 3; g_nGlyphTable[i] != 2000; ++i) {
        Rows rows = RowsOf(&g_nGlyphTable[i]);
        while (g_nGlyphTable[i] >= 0)
            ++i;
        // The value the scan stopped on is the record's negative end, its character code.
        records.emplace_back(rows, g_nGlyphTable[i]);
    }
    return records;
}

// The first record of the set for a character: what the game draws for it.
Rows TableGlyph(int nGlyphSet, char ch)
{
    // Table order makes the first record for a character win, even if later records share the
    // character.
    for (const auto& record : TableRecords(nGlyphSet)) {
        if (TextRecog::RecordCharacter(record.second) == ch)
            return record.first;
    }
    ADD_FAILURE() << "no record for " << ch;
    // An empty picture comes back when no record has the character.
    return Rows();
}

Rows RandomGlyph(std::mt19937& random)
{
    // The width counts ink columns only. A paper column is added on each side below.
    int nWidth = std::uniform_int_distribution<int>(1, 12)(random);
    int nHeight = std::uniform_int_distribution<int>(1, 16)(random);
    // The ink density is itself drawn at random, so some glyphs are sparse and some dense.
    std::bernoulli_distribution ink(std::uniform_real_distribution<double>(0.1, 0.9)(random));
    // The paper border makes every row begin and end with paper, so its code never starts with a
    // run of 0.
    Rows rows(nHeight, std::string(nWidth + 2, '.'));
    for (std::string& row : rows) {
        for (int x = 1; x <= nWidth; ++x)
            row[x] = ink(random) ? '#' : '.';
    }
    return rows;
}

// The folder that this executable's learning prefix names, made for a test when it is
// missing, without numbered glyph files before and after it.
class LearningFolder
{
public:
    LearningFolder()
    {
        char szModule[MAX_PATH] = {};
        // Passing MAX_PATH - 1 leaves the last byte of the zeroed buffer as a terminator even if
        // the path is cut short.
        GetModuleFileNameA(nullptr, szModule, MAX_PATH - 1);
        m_prefix = TextRecog::LearningPrefix(szModule).str();
        // The folder is the prefix up to and including its last backslash. A prefix with no
        // backslash makes rfind return npos, and npos + 1 is 0, so the folder is an empty string.
        m_folder = m_prefix.substr(0, m_prefix.rfind('\\') + 1);
        // CreateDirectoryA fails for a folder that already exists. m_bMade is therefore true only
        // for a folder made here, and only that folder is removed again.
        m_bMade = CreateDirectoryA(m_folder.c_str(), nullptr) != 0;
        // This clears numbered files left by an earlier run, so numbering can be checked from 1.
        DeleteFiles();
    }
    ~LearningFolder()
    {
        DeleteFiles();
        if (m_bMade)
            RemoveDirectoryA(m_folder.c_str());
    }
    LearningFolder(const LearningFolder&) = delete;
    LearningFolder& operator=(const LearningFolder&) = delete;

    const std::string& Folder() const { return m_folder; }
    // For example, n = 3 gives the prefix followed by "3.bmp".
    std::string FileName(int n) const { return m_prefix + std::to_string(n) + ".bmp"; }

private:
    void DeleteFiles() const
    {
        // Only the numbers 1 to 10 are deleted.
        for (int n = 1; n <= 10; ++n)
            DeleteFileA(FileName(n).c_str());
    }

    std::string m_prefix;
    std::string m_folder;
    // This is set in the constructor and read only by the destructor.
    bool m_bMade;
};

} // namespace

// Random pictures and variants of them check that ScoreRecord's single walk over the two codes
// gives the same score as the pixel-by-pixel overlap.
TEST(TextRecogScore, TheWalkAgreesWithLayingThePicturesOnEachOther)
{
    // The fixed seed makes every run draw the same 300 pictures.
    std::mt19937 random(2024);
    for (int n = 0; n < 300; ++n) {
        const Rows glyph = RandomGlyph(random);
        // This adds one extra row, cut or padded to the glyph's width. Its first character is
        // already paper from RandomGlyph's border, and its last is forced to paper, so the row
        // keeps the border.
        Rows extraRow = glyph;
        extraRow.push_back(RandomGlyph(random)[0]);
        extraRow.back().resize(glyph[0].size(), '.');
        extraRow.back().back() = '.';
        Rows extraColumn = glyph;
        for (std::string& row : extraColumn)
            row.insert(row.size() - 1, 1, random() % 2 ? '#' : '.');
        Rows shiftedRight = glyph;
        // A leading paper column shifts all ink one pixel right, so a match by position can differ
        // from a match by shape.
        for (std::string& row : shiftedRight)
            row.insert(0, 1, '.');
        Rows shiftedDown = glyph;
        shiftedDown.insert(shiftedDown.begin(), std::string(glyph[0].size(), '.'));
        const Rows other = RandomGlyph(random);

        for (const Rows& record : {glyph, extraRow, extraColumn, shiftedRight, shiftedDown, other}) {
            SCOPED_TRACE(testing::Message() << "pair " << n);
            EXPECT_EQ(Score(glyph, record), OverlapScore(glyph, record));
            // Both orders are checked because either code may be the longer one in rows or runs.
            EXPECT_EQ(Score(record, glyph), OverlapScore(record, glyph));
        }
        bool bInk = std::any_of(glyph.begin(), glyph.end(),
                                [](const std::string& row) { return row.find('#') != std::string::npos; });
        // A glyph scores 100 against itself unless it has no ink, which scores 0.
        EXPECT_EQ(Score(glyph, glyph), bInk ? 100 : 0);
    }
}

TEST(TextRecogScore, ScoresAreTruncatedPercentagesOfTheLargerInk)
{
    struct Case
    {
        const char* pszName;
        Rows glyph, record;
        int nScore;
    };
    // Both rows are 102 pixels wide: one has 100 ink pixels and the other 29 at the same left
    // edge.
    const std::string hundred = "." + std::string(100, '#') + ".";
    const std::string twentyNine = "." + std::string(29, '#') + std::string(72, '.');
    // 29/100*100 in double precision falls just below 29, so the truncation gives 28. In the last
    // row case, 2 shared pixels against a larger ink count of 9 give 22.
    const Case kCases[] = {
        {"29 of 100 in double precision", {hundred}, {twentyNine}, 28},
        {"one more row of 3 ink under 9",
         {".###.", ".###.", ".###.", ".###."},
         {".###.", ".###.", ".###."},
         75},
        {"one more row of 1 ink under 3", {".#.", ".#.", ".#.", ".#."}, {".#.", ".#.", ".#."}, 75},
        {"one more row of 7 ink under 2", {".##......", ".#######."}, {".##......"}, 22},
        {"no ink on either side", {"...", "..."}, {"..."}, 0},
        {"ink against none", {".#."}, {"..."}, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(Score(c.glyph, c.record), c.nScore) << c.pszName;
        EXPECT_EQ(OverlapScore(c.glyph, c.record), c.nScore) << c.pszName;
    }
}

TEST(TextRecogMatch, TheBestRecordOfTheSetAboveItsThresholdWins)
{
    const Rows bar = {".###.", ".###.", ".###.", ".###."};
    const Rows barShort = {".###.", ".###.", ".###."};           // 75 against bar
    const Rows barTiny = {".###.", ".###."};                     // 50 against bar
    const Rows barNearly = {".###.", ".###.", ".###.", ".##.."}; // 91 against bar
    // The header is the set number, then 75, which the cases below show acting as the threshold,
    // then 0.
    std::vector<int> table = {3001, 75, 0};
    auto add = [&table](const Rows& rows, int nCode) {
        std::vector<int> code = CodeOf(rows, nCode);
        table.insert(table.end(), code.begin(), code.end());
    };
    add(barShort, -1); // '1'
    add(bar, -2);      // '2'
    add(bar, -3);      // '3': the same picture later in the set
    table.push_back(2000);
    // A second set uses the same threshold. Its best match for bar is barShort at exactly 75.
    table.insert(table.end(), {3002, 75, 0});
    add(barTiny, -4);
    add(barShort, -9999); // '0'
    table.push_back(2000);
    // A threshold of 0, with a record whose ink never overlaps the test glyph.
    table.insert(table.end(), {3003, 0, 0});
    add({"..#.."}, -120); // 'x'
    table.push_back(2000);

    struct Case
    {
        const char* pszName;
        Rows glyph;
        int nSet;
        bool bLearn;
        char ch;
    };
    const Case kCases[] = {
        {"a later, better record beats an earlier good one; ties keep the earlier", bar, 3001, false, '2'},
        {"learning accepts the exact record", bar, 3001, true, '2'},
        {"a score of exactly the threshold counts", bar, 3002, false, '0'},
        {"91 beats 81", barNearly, 3001, false, '2'},
        {"learning rejects 91", barNearly, 3001, true, '.'},
        {"nothing reaches the threshold", barTiny, 3001, false, '.'},
        {"a score of 0 never wins, even with a threshold of 0", {".#..."}, 3003, false, '.'},
        {"a set that is not in the table", bar, 3004, false, '.'},
    };
    // MatchCode is given the glyph's code, the whole table with its length, the set to search and
    // the learning flag. It returns '.' when no record wins.
    for (const Case& c : kCases)
        EXPECT_EQ(TextRecog::MatchCode(CodeOf(c.glyph), table.data(), static_cast<int>(table.size()), c.nSet,
                                       c.bLearn),
                  c.ch)
            << c.pszName;
}

TEST(TextRecogMatch, CharacterCodes)
{
    const std::pair<int, char> kCodes[] = {{-9999, '0'}, {-1, '1'},   {-7, '7'},   {-9, '9'},
                                           {-109, 'm'},  {-120, 'x'}, {-116, 't'}, {-115, 's'}};
    // The character codes are negative: -9999 stands for '0', and the other values tested map as
    // listed.
    for (const auto& code : kCodes)
        EXPECT_EQ(TextRecog::RecordCharacter(code.first), code.second) << code.first;
}

TEST(TextRecogMatch, EveryRecordOfTheBuiltInTableReadsAsItsOwnCharacter)
{
    // Each set number is paired with the number of records it holds in the built-in table.
    const std::pair<int, size_t> kSets[] = {{2001, 45}, {2004, 16}, {2005, 16}, {2006, 18}};
    for (const auto& set : kSets) {
        TextRecog recog;
        recog.Init(nullptr, 0, 0, set.first);
        std::vector<std::pair<Rows, int>> records = TableRecords(set.first);
        EXPECT_EQ(records.size(), set.second) << set.first;
        for (const auto& record : records) {
            // Black ink on white paper, the same colours passed to RecognizeGlyph.
            ScopedBitmap glyph(MakeBitmap(record.first, kBlack, kWhite));
            // Because ties keep the earlier record, this fails if a record's picture also matches
            // an earlier record with another character.
            EXPECT_EQ(recog.RecognizeGlyph(glyph, kWhite, true), TextRecog::RecordCharacter(record.second))
                << "set " << set.first << " code " << record.second;
        }
    }
}

TEST(TextRecogRead, CutsTheAreaIntoGlyphsAtEmptyColumns)
{
    // All three glyphs come from set 2006, the set the reader below is set up with.
    const Rows one = TableGlyph(2006, '1'), two = TableGlyph(2006, '2'), three = TableGlyph(2006, '3');
    const int w1 = static_cast<int>(one[0].size()), w2 = static_cast<int>(two[0].size());
    const int nBottom = 30; // the glyphs stand on this row of the capture
    // This is the top row that puts '1's bottom row on nBottom. For example, a 7-row glyph gives
    // 30 + 1 - 7 = 24.
    const int nOneTop = nBottom + 1 - static_cast<int>(one.size());

    struct Placed
    {
        const Rows* pRows;
        int x;      // left column of the record, its empty column included
        int nRaise; // rows above the common baseline
    };
    // How the area is read: the gap, trimmed or not, and whether only exact matches count
    // (learning mode, which saves nothing when every glyph matches exactly).
    struct Reading
    {
        int nGap;
        bool bTrim;
        bool bExact;
    };
    const Reading kUsual = {1, true, false}, kGap2 = {2, true, false}, kUntrimmed = {1, false, false},
                  kExact = {1, true, true};
    struct Case
    {
        const char* pszName;
        std::vector<Placed> glyphs;
        RECT rcArea;
        Reading reading;
        const char* pszText;
    };
    const RECT kArea = {10, 10, 120, 39};
    // The second record starts six columns after the first record ends, so several empty columns
    // lie between the inks.
    const std::vector<Placed> kFarApart = {{&one, 20, 0}, {&two, 20 + w1 + 6, 0}};
    // Each record starts one column before the previous one ends, so neighbouring border columns
    // overlap and exactly one empty column separates the inks.
    const std::vector<Placed> kOneApart = {{&one, 20, 0}, {&two, 19 + w1, 0}, {&three, 18 + w1 + w2, 0}};
    const Case kCases[] = {
        {"several empty columns between glyphs give no space", kFarApart, kArea, kUsual, "12"},
        {"one empty column between glyphs", kOneApart, kArea, kUsual, "123"},
        {"gap 2 passes over a glyph one empty column on", kOneApart, kArea, kGap2, "13"},
        {"glyphs off the baseline are trimmed one by one",
         {{&one, 20, 4}, {&two, 30 + w1, 0}},
         kArea,
         kExact,
         "12"},
        {"ink in the area's last row is part of the glyph", kFarApart, {10, 10, 120, nBottom}, kExact, "12"},
        {"untrimmed, a glyph below the area's top matches nothing", {{&one, 20, 0}}, kArea, kUntrimmed, "."},
        {"untrimmed, a glyph filling the area's rows matches",
         {{&one, 20, 0}},
         {10, nOneTop, 120, nBottom},
         kUntrimmed,
         "1"},
        {"touching inks make one glyph", {{&one, 20, 0}, {&two, 18 + w1, 0}}, kArea, kUsual, "."},
        {"ink in the area's first column is passed over",
         {{&one, 9, 0}, {&two, 12 + w1, 0}},
         kArea,
         kUsual,
         "2"},
        {"ink in the area's last column ends the reading",
         {{&one, 20, 0}, {&two, 123 - w2, 0}},
         kArea,
         kUsual,
         "1"},
        {"no ink", {}, kArea, kUsual, ""},
    };
    for (const Case& c : kCases) {
        // Each case reads a fresh black capture, so no ink is carried over from the case before.
        MakeBlankCapture(200, 60, kBlack);
        for (const Placed& placed : c.glyphs) {
            // The top is chosen so that the glyph's bottom row lands nRaise rows above nBottom.
            int nTop = nBottom + 1 - placed.nRaise - static_cast<int>(placed.pRows->size());
            PaintInk(*placed.pRows, placed.x, nTop, kWhite);
        }
        TextRecog recog;
        recog.Init(nullptr, 0, 0, 2006);
        const RECT& rc = c.rcArea;
        // The call takes the area's edges, white ink on black paper, the reading's exact flag, a
        // tolerance of 10, then the gap and the trim flag.
        CString text = recog.ReadText(rc.left, rc.top, rc.right, rc.bottom, kWhite, kBlack, c.reading.bExact,
                                      10, c.reading.nGap, c.reading.bTrim);
        EXPECT_STREQ(text, c.pszText) << c.pszName;
    }
    // This takes the last capture from the painting helpers and frees its bitmap.
    DeleteObject(TakeCapture());
}

TEST(TextRecogRead, InkIsWhateverLiesWithinTheToleranceOfTheInkColour)
{
    const Rows four = TableGlyph(2005, '4');
    struct Case
    {
        COLORREF crDrawn;
        int nTolerance;
        const char* pszText;
    };
    const Case kCases[] = {
        {RGB(25, 0, 25), 25, "4"}, {RGB(26, 0, 0), 25, ""}, {RGB(0, 0, 0), 0, "4"}, {RGB(0, 1, 0), 0, ""}};
    for (const Case& c : kCases) {
        // The paper is a light colour far from the black ink.
        MakeBlankCapture(100, 40, RGB(240, 240, 230));
        PaintInk(four, 20, 5, c.crDrawn);
        TextRecog recog;
        recog.Init(nullptr, 0, 0, 2005);
        // The paper colour passed is white, although the capture's paper is a slightly different
        // light colour.
        EXPECT_STREQ(recog.ReadText(5, 2, 80, 31, kBlack, kWhite, false, c.nTolerance, 1, true), c.pszText)
            << c.nTolerance;
    }
    DeleteObject(TakeCapture());
}

TEST(TextRecogLearning, PrefixCutsThePathBeforeItsLastCapitalR)
{
    const std::pair<const char*, const char*> kPaths[] = {
        {"C:\\Games\\Quorvane\\Release\\Quorvane.exe", "C:\\Games\\Quorvane\\unknown\\new_lett_"},
        {"C:\\Rooms\\Retro\\app.exe", "C:\\Rooms\\unknown\\new_lett_"},
        {"C:\\games\\quorvane.exe", "unknown\\new_lett_"},
        {"", "unknown\\new_lett_"},
    };
    for (const auto& path : kPaths)
        EXPECT_STREQ(TextRecog::LearningPrefix(path.first), path.second) << path.first;
}

// The learning state lives for the whole process; no other test here learns.
TEST(TextRecogLearning, EachNewGlyphIsSavedOnceNumberedWithoutGapsAndLogged)
{
    // These three shapes are meant to be new, so none of them reads as a character of set 2006.
    const Rows box = {".###.", ".#.#.", ".###."};
    const Rows bar = {".#.", ".#.", ".#.", ".#."};
    const Rows hook = {".##..", "...#.", "...#."};
    const Rows seven = TableGlyph(2006, '7');
    // The line: box 7 bar box hook bar; the known digit and the repeats save nothing.
    const std::vector<const Rows*> line = {&box, &seven, &bar, &box, &hook, &bar};
    MakeBlankCapture(200, 40, kBlack);
    // Each glyph is followed by two columns beyond its own paper border, so every glyph is cut on
    // its own.
    int x = 12;
    for (const Rows* pRows : line) {
        // Every glyph stands with its bottom row on row 24 of the capture.
        PaintInk(*pRows, x, 25 - static_cast<int>(pRows->size()), kWhite);
        x += static_cast<int>((*pRows)[0].size()) + 2;
    }

    // The folder is prepared before the reading, so the saved files land in a clean place and are
    // removed afterwards.
    LearningFolder learning;
    auto fileName = [&learning](int n) { return learning.FileName(n); };
    const std::string& folder = learning.Folder();

    // Whoever learns glyphs switches the debug log on for their lines.
    g_bDebugLogOn = true;
    TextRecog recog;
    recog.Init(nullptr, 0, 0, 2006);
    // Each '.' marks a glyph that matched no record. Only the digit 7 is read.
    EXPECT_STREQ(recog.ReadText(5, 5, 150, 34, kWhite, kBlack, true, 10, 1, true), ".7....");
    // A second reading of the same glyphs finds nothing new.
    EXPECT_STREQ(recog.ReadText(5, 5, 150, 34, kWhite, kBlack, true, 10, 1, true), ".7....");

    // These are the glyphs expected to be saved, in the order they first appear on the line,
    // numbered 1 to 3.
    const std::vector<const Rows*> saved = {&box, &bar, &hook};
    std::vector<std::string> expectedLines;
    for (size_t n = 1; n <= saved.size(); ++n) {
        SCOPED_TRACE(n);
        // White ink on black, as painted, so the hash should equal that of the cut glyph.
        ScopedBitmap glyph(MakeBitmap(*saved[n - 1], kWhite, kBlack));
        uint32_t nHash = 0;
        ASSERT_TRUE(HashBitmapPixels(glyph, &nHash));
        std::string record;
        // Each value of the run code gets a comma in front of it, as in ",1,1,1,0,-1".
        for (int nValue : CodeOf(*saved[n - 1]))
            record += "," + std::to_string(nValue);
        char szLine[256];
        std::snprintf(szLine, sizeof szLine, "case 0x%x: return 'new lett %d' ; %s", nHash,
                      static_cast<int>(n), record.c_str());
        expectedLines.push_back(szLine);

        // The saved file must load as a bitmap whose pixels hash the same as the glyph.
        ScopedBitmap file(static_cast<HBITMAP>(
            LoadImageA(nullptr, fileName(static_cast<int>(n)).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
        ASSERT_TRUE(file.Get() != nullptr) << fileName(static_cast<int>(n));
        uint32_t nFileHash = 0;
        HashBitmapPixels(file, &nFileHash);
        EXPECT_EQ(nFileHash, nHash) << "the file holds the glyph as cut";
    }
    // The repeated box and bar took no fourth number.
    EXPECT_EQ(GetFileAttributesA(fileName(4).c_str()), INVALID_FILE_ATTRIBUTES);

    // A glyph that cannot be read takes no number and leaves no file.
    TextRecog::SaveNewGlyph(nullptr, kBlack, folder + "new_lett_");
    // The fourth number must still be free after the unreadable glyph.
    EXPECT_EQ(GetFileAttributesA(fileName(4).c_str()), INVALID_FILE_ATTRIBUTES);

    // A folder that does not exist loses the file only: the number and the line go on.
    const Rows dot = {".#."};
    ScopedBitmap glyph(MakeBitmap(dot, kWhite, kBlack));
    uint32_t nHash = 0;
    HashBitmapPixels(glyph, &nHash);
    // The folder named here does not exist, so the file cannot be written, but glyph 4 is still
    // numbered and logged.
    TextRecog::SaveNewGlyph(glyph, kBlack, folder + "no such folder\\new_lett_");
    char szLine[256];
    std::snprintf(szLine, sizeof szLine, "case 0x%x: return 'new lett 4' ; ,1,1,1,0,-1", nHash);
    expectedLines.push_back(szLine);
    EXPECT_EQ(GetFileAttributesA((folder + "no such folder").c_str()), INVALID_FILE_ATTRIBUTES);

    std::vector<std::string> lines;
    // The debug log is read back, keeping only the lines that start with "case ".
    std::ifstream log(GetDebugLogPath());
    for (std::string logLine; std::getline(log, logLine);) {
        if (logLine.compare(0, 5, "case ") == 0)
            lines.push_back(logLine);
    }
    // Equality with exactly four lines in order means each new glyph was logged once, with no line
    // for the repeats or for the unreadable glyph.
    EXPECT_EQ(lines, expectedLines);
    // The log is switched off again before the next test runs.
    g_bDebugLogOn = false;
    DeleteObject(TakeCapture());
}
