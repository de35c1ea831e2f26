/*
 * Checks the layout of g_nGlyphTable, a flat int array read as a sequence of sets. ReadTable walks
 * the array from index 0 with ReadSet. ReadSet consumes a three-value header (id, threshold, 0),
 * then records until the value 2000, and leaves the index just past that mark. A record is a run
 * of non-negative values in which each 0 closes a row of run lengths, and one negative code ends
 * it. The tests compare the parsed sets against fixed ids, start indices and record counts, pin
 * two records value by value, and check the shape of every record.
 */
#include "screen/GlyphTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Record
{
    std::vector<std::vector<int>> rows; // runs of each row, paper first
    // The negative value that ends the record, stored as read.
    int code = 0;
};

struct GlyphSet
{
    int id = 0;
    int threshold = 0;
    // Table index of the set's header, kept so a test can check where each set begins.
    int first = 0;
    std::vector<Record> records;
};

// Walks one set from its header at index i; leaves i just past its end mark.
GlyphSet ReadSet(int& i)
{
    GlyphSet set;
    set.first = i;
    set.id = g_nGlyphTable[i++];
    set.threshold = g_nGlyphTable[i++];
    // The third header value must be 0; a nonzero value is reported, but parsing goes on.
    EXPECT_EQ(0, g_nGlyphTable[i++]);
    // Records continue until the 2000 end mark, and the kGlyphTableSize bound keeps a missing mark
    // from reading past the array.
    while (i < kGlyphTableSize && g_nGlyphTable[i] != 2000) {
        Record record;
        std::vector<int> row;
        // Each 0 closes the current row, and any other non-negative value is a run added to it, so
        // 1, 7, 1, 0 yields the row {1, 7, 1}.
        while (i < kGlyphTableSize && g_nGlyphTable[i] >= 0) {
            const int value = g_nGlyphTable[i++];
            if (value == 0) {
                record.rows.push_back(row);
                row.clear();
            } else {
                row.push_back(value);
            }
        }
        // The first negative value ends the record and becomes its code.
        record.code = g_nGlyphTable[i++];
        set.records.push_back(record);
    }
    // Steps over the 2000 end mark so that the next set's header comes next.
    ++i;
    return set;
}

std::vector<GlyphSet> ReadTable()
{
    std::vector<GlyphSet> sets;
    int i = 0;
    // Each ReadSet call advances i past one whole set, so the loop ends once the last end mark is
    // consumed.
    while (i < kGlyphTableSize)
        sets.push_back(ReadSet(i));
    return sets;
}

TEST(GlyphTable, HoldsTheFourSetsAtTheirPlaces)
{
    const std::vector<GlyphSet> sets = ReadTable();
    ASSERT_EQ(4u, sets.size());
    const struct
    {
        int id;
        int first;
        size_t records;
    } expected[] = {{2001, 0, 45}, {2004, 2379, 16}, {2005, 3147, 16}, {2006, 4371, 18}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(expected[k].id);
        EXPECT_EQ(expected[k].id, sets[k].id);
        EXPECT_EQ(expected[k].first, sets[k].first);
        EXPECT_EQ(expected[k].records, sets[k].records.size());
        EXPECT_EQ(75, sets[k].threshold);
    }
    // The last set's end mark is the array's final element, so nothing trails it.
    EXPECT_EQ(5579, kGlyphTableSize);
    EXPECT_EQ(2000, g_nGlyphTable[5578]);
}

TEST(GlyphTable, FirstRecordsOfTheDigitAndResultSetsAreExact)
{
    // The first record of the first set starts at index 3, just after its three-value header; its
    // first row 1, 7, 1 sums to width 9.
    const int seven[] = {1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2, 2, 0, 5, 1, 3, 0, 5, 1, 3,
                         0, 4, 1, 4, 0, 4, 1, 4, 0, 4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7};
    const int plus[] = {6,  1, 6, 0, 6, 1, 6, 0, 6, 1, 6, 0, 6, 1, 6, 0, 1, 11, 1, 0,   1,
                        11, 1, 0, 6, 1, 6, 0, 6, 1, 6, 0, 6, 1, 6, 0, 6, 1, 6,  0, -109};
    for (size_t k = 0; k < sizeof(seven) / sizeof(seven[0]); ++k)
        EXPECT_EQ(seven[k], g_nGlyphTable[3 + k]) << "at " << k;
    for (size_t k = 0; k < sizeof(plus) / sizeof(plus[0]); ++k)
        EXPECT_EQ(plus[k], g_nGlyphTable[3147 + 3 + k]) << "at " << k;
}

// Every record must be a glyph the reader can cut out of a line: rows of one width that begin
// and end with paper, ink in its first and last rows.
TEST(GlyphTable, EveryRecordIsAWellFormedGlyph)
{
    for (const GlyphSet& set : ReadTable()) {
        for (size_t r = 0; r < set.records.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "set " << set.id << " record " << r);
            const Record& record = set.records[r];
            ASSERT_FALSE(record.rows.empty());
            EXPECT_LT(record.code, 0);
            int width = -1;
            for (const std::vector<int>& row : record.rows) {
                // With paper first, an odd run count makes the last run paper too: {1, 7, 1} has
                // three runs.
                ASSERT_EQ(1u, row.size() % 2) << "a row must begin and end with paper";
                int sum = 0;
                for (int run : row)
                    sum += run;
                // The first row fixes the width that every later row must match.
                if (width < 0)
                    width = sum;
                EXPECT_EQ(width, sum);
            }
            // A lone run is all paper, so more than one run means the row holds ink.
            EXPECT_GT(record.rows.front().size(), 1u);
            EXPECT_GT(record.rows.back().size(), 1u);
        }
    }
}

} // namespace
