#include "tests/app/TableGameLog.h"

#include <cstring>

#include "tests/testbed/TableProcess.h"

namespace {

const int kUpperBonusFrom = 63;
const int kUpperBonus = 35;

bool IsUpperCell(const std::string& name)
{
    for (const char* upper : {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"}) {
        if (name == upper)
            return true;
    }
    return false;
}

} // namespace

bool StartsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

size_t CountClicks(const TableProcess& table)
{
    size_t n = 0;
    for (const std::string& line : table.Lines())
        n += StartsWith(line, "click ");
    return n;
}

TableGameLog::TableGameLog(const std::vector<std::string>& lines)
{
    int nUpper = 0;
    for (size_t i = 0; i < lines.size() && nFinal < 0; ++i) {
        const std::string& line = lines[i];
        if (StartsWith(line, "score ")) {
            std::string cell = LogValue(line, "cell");
            int nPoints = std::stoi(LogValue(line, "points"));
            if (!cells.insert(cell).second)
                twice.push_back(line);
            nSum += nPoints;
            nUpper += IsUpperCell(cell) ? nPoints : 0;
        } else if (StartsWith(line, "ignored")) {
            refused.push_back(line);
        } else if (StartsWith(line, "click ") && LogValue(line, "target") == "none") {
            beside.push_back(line);
        } else if (StartsWith(line, "game over ")) {
            nFinal = std::stoi(LogValue(line, "score"));
            nGameOverLine = i + 1;
        }
    }
    if (nUpper >= kUpperBonusFrom)
        nSum += kUpperBonus;
}
