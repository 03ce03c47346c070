/*
 * Checks a table of valued points, in one or more inputs, that answers any point by blending the
 * values of terms linked as neighbours along each axis. Terms are added one at a time and linked
 * as they come, or relinked all at once with LinkAll or ResetLinks. A term added at a point
 * already held folds into it as a running mean. The tests trace memberships and answers by hand,
 * check that links on an uneven grid join the next grid values, round-trip a table through its
 * text format, and require the loader to leave an empty table on any bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "onball/CProcessor.h"
#include "support/TempDir.h"

namespace {

// One-input table: the address of x serves as the one-element point that Evaluate reads.
double At(const CProcessor& table, double x)
{
    return table.Evaluate(&x);
}

double At(const CProcessor& table, double x, double y)
{
    const double point[2] = {x, y};
    return table.Evaluate(point);
}

// Terms at x = 0 (value 0) and x = 10 (value 1), linked to each other.
CProcessor TwoTerms()
{
    CProcessor table(1);
    const double a = 0;
    const double b = 10;
    table.AddTerm(&a, 0);
    // Adding the second term links the two at once: term 0's upper link on axis 0 becomes 1 and
    // term 1's lower link becomes 0, which the asserts below rely on.
    table.AddTerm(&b, 1);
    return table;
}

TEST(CProcessor, EvaluatesTheSmallTables)
{
    // With no terms every point answers 0.
    EXPECT_EQ(At(CProcessor(1), 3), 0) << "an empty table";

    CProcessor one(2);
    const double p[2] = {4, 4};
    // A lone term has no neighbour to fall off toward, so its value holds everywhere, far points
    // included.
    one.AddTerm(p, 0.7);
    for (const auto& q : std::vector<std::pair<double, double>>{{4, 4}, {-100, 3}, {1e6, -1e6}})
        EXPECT_DOUBLE_EQ(At(one, q.first, q.second), 0.7) << "one term covers every point";

    const CProcessor two = TwoTerms();
    ASSERT_EQ(two.Terms()[0].upper[0], 1);
    ASSERT_EQ(two.Terms()[1].lower[0], 0);
    struct Row {
        double x;
        double first;  // memberships of the two terms
        double second;
        double value;
    };
    // Worked row: at x = 2.5 the first term's membership is 1 - 2.5 / 10 = 0.75 and the second's
    // is 0.25, so the answer is 0.75 * 0 + 0.25 * 1 = 0.25; past either end the nearer term takes
    // full membership.
    const Row rows[] = {
        {5, 0.5, 0.5, 0.5},   {2.5, 0.75, 0.25, 0.25}, {-3, 1, 0, 0}, {12, 0, 1, 1},
        {0, 1, 0, 0},         {10, 0, 1, 1},  // on a term: the lower neighbour sets the fall-off
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_DOUBLE_EQ(two.Membership(0, &row.x), row.first);
        EXPECT_DOUBLE_EQ(two.Membership(1, &row.x), row.second);
        EXPECT_DOUBLE_EQ(At(two, row.x), row.value);
    }
}

TEST(CProcessor, AddingAtAnExistingPointKeepsTheMeanOfItsSamples)
{
    CProcessor table(2);
    const double p[2] = {1, 2};
    const double q[2] = {3, 2};
    // AddTerm answers -1 for a new term and the index of the existing term when the coordinates
    // match.
    EXPECT_EQ(table.AddTerm(p, 1), -1);
    EXPECT_EQ(table.AddTerm(q, 5), -1);
    // Mean of 1 and 3 is 2 with count 2; adding 8 then gives (1 + 3 + 8) / 3 = 4 with count 3, so
    // the stored value is weighted by count, not a mean of the last two samples.
    EXPECT_EQ(table.AddTerm(p, 3), 0);
    ASSERT_EQ(table.TermCount(), 2);
    EXPECT_EQ(table.Terms()[0].count, 2);
    EXPECT_DOUBLE_EQ(table.Terms()[0].value, 2);
    EXPECT_EQ(table.AddTerm(p, 8), 0);
    EXPECT_EQ(table.Terms()[0].count, 3);
    EXPECT_DOUBLE_EQ(table.Terms()[0].value, 4);
}

TEST(CProcessor, LinksAlongTheAxisOfTheWidestGap)
{
    struct Row {
        double x;
        double y;
        int axis;
    };
    // The link runs along the axis where the two points lie farthest apart: (3, 1) picks x and (1,
    // 3) picks y; on a tie such as (2, 2) x wins; a negative offset such as (-2, 2) or (1, -3)
    // links through the origin's lower side.
    const Row rows[] = {{3, 1, 0}, {1, 3, 1}, {2, 2, 0}, {-2, 2, 0}, {1, -3, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        CProcessor table(2);
        const double origin[2] = {0, 0};
        const double other[2] = {row.x, row.y};
        table.AddTerm(origin, 0);
        table.AddTerm(other, 1);
        const CTerm& o = table.Terms()[0];
        const CTerm& t = table.Terms()[1];
        // up tells which side of the origin the other term lies on along the linked axis, so the
        // matching pair of upper and lower links is checked; the origin's other side and its other
        // axis must stay at -1.
        const bool up = other[row.axis] > 0;
        EXPECT_EQ((up ? o.upper : o.lower)[row.axis], 1);
        EXPECT_EQ((up ? t.lower : t.upper)[row.axis], 0);
        EXPECT_EQ((up ? o.lower : o.upper)[row.axis], -1);
        EXPECT_EQ(o.upper[1 - row.axis], -1);
        EXPECT_EQ(o.lower[1 - row.axis], -1);
    }
}

TEST(CProcessor, GridBuiltTermByTermInterpolatesBetweenGridNeighbours)
{
    // Uneven spacing on both axes, so a link to anything but the next grid value would show.
    const std::vector<double> xs = {0, 2, 4, 5, 6, 10};
    const std::vector<double> ys = {0, 1, 2, 4, 7};
    // A plane, so the true value anywhere between nodes is known.
    const auto f = [](double x, double y) { return 0.05 * x + 0.1 * y; };
    CProcessor table(2);
    for (double x : xs) {
        for (double y : ys) {
            const double p[2] = {x, y};
            table.AddTerm(p, f(x, y));
        }
    }
    // Links are set again over the whole grid once all 30 terms are in.
    table.LinkAll();
    // Only a neighbour's coordinate on the link's own axis shapes a cell:
    // it must be the next grid value there.
    const std::vector<double>* grid[2] = {&xs, &ys};
    for (const CTerm& term : table.Terms()) {
        for (int d = 0; d < 2; ++d) {
            const std::vector<double>& g = *grid[d];
            const auto at = std::find(g.begin(), g.end(), term.coords[d]);
            const bool last = at + 1 == g.end();
            const bool first = at == g.begin();
            SCOPED_TRACE(testing::Message() << term.coords[0] << "," << term.coords[1] << " axis " << d);
            // Edge terms, and only they, hold -1 on the side with no further grid value.
            ASSERT_EQ(term.upper[d] < 0, last);
            ASSERT_EQ(term.lower[d] < 0, first);
            if (!last) {
                EXPECT_EQ(table.Terms()[term.upper[d]].coords[d], *(at + 1));
            }
            if (!first) {
                EXPECT_EQ(table.Terms()[term.lower[d]].coords[d], *(at - 1));
            }
        }
    }
    // At every node the answer is the node's own value.
    for (double x : xs) {
        for (double y : ys)
            EXPECT_NEAR(At(table, x, y), f(x, y), 1e-12);
    }
    // Between nodes the answer is a mean of the cell's corners.
    EXPECT_NEAR(At(table, 2.5, 1.2), f(2.5, 1.2), 0.02);
    // f(2, 1) = 0.2 and f(4, 2) = 0.4 are the cell's lowest and highest corners, so a blend of
    // corners lands between them; the plane itself gives f(2.5, 1.2) = 0.245.
    EXPECT_GT(At(table, 2.5, 1.2), f(2, 1));
    EXPECT_LT(At(table, 2.5, 1.2), f(4, 2));
    // Outside the grid the edge terms hold their values.
    EXPECT_NEAR(At(table, 20, 3), At(table, 10, 3), 1e-12);

    // Relinking from scratch gives the same table.
    CProcessor relinked = table;
    // ResetLinks rebuilds every link on the copy; the sweep from -1 to 11.6 by 0.7 and from -1 to
    // 7.4 by 0.6 crosses every cell and passes both edges of the grid.
    relinked.ResetLinks();
    for (double x = -1; x < 12; x += 0.7) {
        for (double y = -1; y < 8; y += 0.6)
            EXPECT_DOUBLE_EQ(At(relinked, x, y), At(table, x, y));
    }
}

TEST(CProcessor, ReplaceAndGetTerm)
{
    CProcessor table(2);
    const double a[2] = {0, 0};
    const double b[2] = {5, 0};
    const double c[2] = {9, 9};
    table.AddTerm(a, 0.1);
    table.AddTerm(b, 0.2);
    double point[2] = {-1, -1};
    double value = -1;

    // Moving term 0 onto term 1's point is refused: the answer is the clashing term's index, and
    // term 0 keeps its point and value.
    EXPECT_EQ(table.ReplaceTerm(0, b, 0.9), 1) << "another term has these coordinates";
    ASSERT_EQ(table.GetTerm(0, point, value), 1);
    EXPECT_EQ(point[0], 0);
    EXPECT_EQ(value, 0.1);

    // -1 means done: the term takes the new point and value, its count falls back to 1 and its own
    // links are cleared, while other terms keep their links to it.
    EXPECT_EQ(table.ReplaceTerm(1, c, 0.9), -1);
    ASSERT_EQ(table.GetTerm(1, point, value), 1);
    EXPECT_EQ(point[0], 9);
    EXPECT_EQ(point[1], 9);
    EXPECT_EQ(value, 0.9);
    EXPECT_EQ(table.Terms()[1].count, 1);
    EXPECT_EQ(table.Terms()[1].lower[0], -1);
    EXPECT_EQ(table.Terms()[0].upper[0], 1) << "nothing is relinked";
    EXPECT_EQ(table.ReplaceTerm(1, c, 0.9), -1) << "its own coordinates are no clash";

    // Indexes outside 0..1 at both ends: GetTerm answers 0 and ReplaceTerm answers -2.
    for (int bad : {-1, 2, 1000}) {
        EXPECT_EQ(table.GetTerm(bad, point, value), 0);
        EXPECT_EQ(table.ReplaceTerm(bad, a, 0), -2);
    }
    table.LinkTerm(5);  // no such term: nothing happens
    EXPECT_EQ(table.Optimize(), 1);
    // Reset empties the table and takes a new number of inputs.
    table.Reset(3);
    EXPECT_EQ(table.TermCount(), 0);
    EXPECT_EQ(table.Dims(), 3);
}

TEST(CProcessor, SavedTableReadsBackWithItsTermsLinksAndCounts)
{
    CProcessor table(2);
    for (double x : {0.0, 1.5, 4.0}) {
        for (double y : {0.0, 2.0}) {
            const double p[2] = {x, y};
            table.AddTerm(p, 1.0 / (1 + x + y) + 1e-9);
        }
    }
    // A second sample at (1.5, 2), which is term 3 by the order of the loops above, so its count
    // of 2 must survive the file.
    const double again[2] = {1.5, 2.0};
    table.AddTerm(again, 0.25);
    table.LinkAll();

    TempDir dir;
    const std::string path = dir.File("table.txt");
    // Save and Load answer 1 on success and 0 on failure.
    ASSERT_EQ(table.Save(path.c_str()), 1);
    const std::string text = dir.Read("table.txt");
    // The first line holds the term count, then the number of inputs; each following line is one
    // term.
    EXPECT_EQ(text.rfind("6 2\n", 0), 0u) << text;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        EXPECT_EQ(line.back(), ' ') << "every term line ends with a space";

    CProcessor read;
    ASSERT_EQ(read.Load(path.c_str()), 1);
    ASSERT_EQ(read.Dims(), 2);
    ASSERT_EQ(read.TermCount(), table.TermCount());
    for (int i = 0; i < table.TermCount(); ++i) {
        const CTerm& a = table.Terms()[i];
        const CTerm& b = read.Terms()[i];
        // Terms compare by coordinates only, so count, links and value are each checked on their
        // own.
        EXPECT_EQ(a, b);
        EXPECT_EQ(a.count, b.count);
        EXPECT_EQ(a.upper, b.upper);
        EXPECT_EQ(a.lower, b.lower);
        EXPECT_NEAR(a.value, b.value, 5e-6 * a.value) << "six significant digits";
    }
    EXPECT_EQ(read.Terms()[3].count, 2);

    EXPECT_EQ(read.Load(dir.File("missing.txt").c_str()), 0);
    EXPECT_EQ(table.Save(dir.File("no/such/folder/table.txt").c_str()), 0) << "a failed write is no success";
}

TEST(CProcessor, MalformedTextLeavesAnEmptyTable)
{
    // Header of 2 terms with 1 input, then per term its count, coordinate, value, upper link and
    // lower link; at x = 1 the memberships are 0.75 and 0.25, so the answer is 0.75 * 0.5 + 0.25 *
    // 1 = 0.625.
    const char* good = "2 1\n1 0 0.5 1 -1\n1 4 1 -1 0\n";
    {
        CProcessor table;
        std::istringstream in(good);
        ASSERT_TRUE(table.LoadFromStream(in));
        EXPECT_DOUBLE_EQ(At(table, 1), 0.625);
    }
    struct Row {
        const char* what;
        const char* text;
    };
    // Links are checked as well as numbers: each must be -1 or another term's index, lie on the
    // right side along its axis, and not share the term's own coordinate.
    const Row rows[] = {
        {"nothing", ""},
        {"no dims", "2"},
        {"negative count", "-1 1\n"},
        {"no inputs", "1 0\n1 0.5\n"},
        {"too many inputs", "1 17\n"},
        {"a count beyond any table", "99999999 1\n1 0 0.5 -1 -1\n"},
        {"a count past the int range", "4294967296 1\n"},
        {"cut inside a term", "2 1\n1 0 0.5 1 -1\n1 4 1"},
        {"fewer terms than counted", "3 1\n1 0 0.5 1 -1\n1 4 1 -1 0\n"},
        {"a word for a number", "2 1\n1 0 0.5 1 -1\n1 four 1 -1 0\n"},
        {"a link past the last term", "2 1\n1 0 0.5 2 -1\n1 4 1 -1 0\n"},
        {"a link below -1", "2 1\n1 0 0.5 1 -2\n1 4 1 -1 0\n"},
        {"an upper link to a lower term", "2 1\n1 0 0.5 1 -1\n1 -4 1 -1 0\n"},
        {"a link to itself", "2 1\n1 0 0.5 0 -1\n1 4 1 -1 0\n"},
        {"a link to a term at the same coordinate", "2 1\n1 0 0.5 1 -1\n1 0 1 -1 0\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CProcessor table;
        std::istringstream seed(good);
        // Each bad text goes into a table already loaded from good text, so a failed load must
        // throw away what was there, not merely stop reading.
        ASSERT_TRUE(table.LoadFromStream(seed));
        std::istringstream in(row.text);
        EXPECT_FALSE(table.LoadFromStream(in));
        EXPECT_EQ(table.TermCount(), 0);
        EXPECT_EQ(At(table, 1), 0);
    }
}

TEST(CTerm, LineReaderTakesOneFieldPerLine)
{
    {
        // Unlike the table's term lines, this reader wants one field per line and starts with the
        // number of inputs, then count, coordinates, value, upper and lower links; it consumes
        // only its own lines and leaves the next one to the caller.
        std::istringstream in("2\n1\n0.5\n3\n0.25\n1\n-1\n-1\n0\nrest\n");
        CTerm term;
        ASSERT_TRUE(term.ReadLines(in));
        EXPECT_EQ(term.dims, 2);
        EXPECT_EQ(term.count, 1);
        EXPECT_EQ(term.coords, (std::vector<double>{0.5, 3}));
        EXPECT_EQ(term.value, 0.25);
        EXPECT_EQ(term.upper, (std::vector<int>{1, -1}));
        EXPECT_EQ(term.lower, (std::vector<int>{-1, 0}));
        std::string next;
        std::getline(in, next);
        EXPECT_EQ(next, "rest");
    }
    struct Row {
        const char* what;
        std::string text;
    };
    // A field must be a number alone on its line, and a line may hold at most 255 characters: 251
    // spaces plus 0.500 make 256.
    const Row rows[] = {
        {"cut short", "1\n1\n0.5\n"},
        {"no inputs", "0\n1\n"},
        {"too many inputs", "100000\n"},
        {"two numbers on a line", "1\n1\n0.5 2\n1\n-1\n-1\n"},
        {"a number with a tail", "1\n1\n0.5x\n1\n-1\n-1\n"},
        {"a line longer than 255 characters", "1\n1\n" + std::string(251, ' ') + "0.500\n1\n-1\n-1\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::istringstream in(row.text);
        // Built with 3 inputs, so a failed read visibly resets it to 0 inputs and no coordinates.
        CTerm term(3);
        EXPECT_FALSE(term.ReadLines(in));
        EXPECT_EQ(term.dims, 0);
        EXPECT_TRUE(term.coords.empty());
    }
    std::istringstream longest("1\n1\n" + std::string(250, ' ') + "0.500\n1\n-1\n-1\n");
    CTerm term;
    EXPECT_TRUE(term.ReadLines(longest)) << "255 characters are still a line";
}

TEST(CTerm, EqualByCoordinatesAlone)
{
    const double p[2] = {1, 2};
    const double q[2] = {1, 2.5};
    // Same point with a different value, count and link is still equal; a different coordinate or
    // a different number of inputs is not.
    CTerm a(2, 0.1, p);
    CTerm b(2, 0.9, p);
    b.count = 7;
    b.upper[0] = 3;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, CTerm(2, 0.1, q));
    EXPECT_NE(a, CTerm(1, 0.1, p));
    EXPECT_EQ(CTerm(), CTerm());
}

}  // namespace
