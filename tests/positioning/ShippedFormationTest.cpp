#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "positioning/FormationFileWorld.h"
#include "positioning/Formations.h"

namespace {

// The file the team plays with, as the players read it from the team folder.
struct ShippedFormation : ::testing::Test {
    FormationFileWorld w{5};

    void SetUp() override
    {
        w.UsePath(std::string(QV_TEST_DATA) + "/../../team/formations.conf");
        testing::internal::CaptureStdout();
        LoadFormationFile();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
};

struct Line {
    int roles;
    const char* name;
};
const Line kLines[] = {{PR_Sweeper | PR_Defender, "backs"}, {PR_Midfielder, "midfield"}, {PR_Forward, "forwards"}};

TEST_F(ShippedFormation, EveryShapeHasAllLinesOnBothWings)
{
    EXPECT_FALSE(PlayerLabel.empty());
    for (int type = 0; type < kFormationTypes; ++type) {
        SCOPED_TRACE(type);
        const FormationData& data = TheFormationData[type];
        EXPECT_EQ(data.formation_type, type);
        EXPECT_EQ(data.role[0], PR_Goalie);
        EXPECT_EQ(std::count(data.role, data.role + 11, PR_Goalie), 1);
        EXPECT_EQ(std::count(data.role, data.role + 11, PR_Sweeper), 1);
        for (const Line& line : kLines) {
            for (int lane : {PS_Left, PS_Right}) {
                int found = 0;
                for (int k = 0; k < 11; ++k)
                    found += (data.role[k] & line.roles) != 0 && data.side[k] == lane ? 1 : 0;
                EXPECT_GT(found, 0) << line.name << " lane " << lane;
            }
        }
        // Every field player backs somebody up and is backed up.
        for (int k = 0; k < 10; ++k) {
            EXPECT_TRUE(std::any_of(data.relation[k], data.relation[k] + 10, [](int r) { return r > 0; })) << k;
            EXPECT_TRUE(std::any_of(data.relation, data.relation + 10, [k](const int* row) { return row[k] > 0; }))
                << k;
        }
    }
}

// The homes of one formation type for one ball, by uniform number.
struct Shape {
    const FormationData& data;
    Vector home[12];

    bool In(int n, int roles) const { return (data.role[n - 1] & roles) != 0; }
    float Lowest(int roles) const
    {
        float x = 100;
        for (int n = 1; n <= 11; ++n)
            x = In(n, roles) ? std::min(x, home[n].x) : x;
        return x;
    }
    float Highest(int roles) const
    {
        float x = -100;
        for (int n = 1; n <= 11; ++n)
            x = In(n, roles) ? std::max(x, home[n].x) : x;
        return x;
    }
    // Left wing, centre and right wing in order within the line.
    void ExpectLanesInOrder(const Line& line) const
    {
        for (int a = 1; a <= 11; ++a) {
            for (int b = 1; b <= 11; ++b) {
                if (In(a, line.roles) && In(b, line.roles) && data.side[a - 1] < data.side[b - 1]) {
                    EXPECT_LT(home[a].y, home[b].y) << line.name << " " << a << " " << b;
                }
            }
        }
    }
};

TEST_F(ShippedFormation, ShapeHoldsForEveryBallPosition)
{
    for (int type = 0; type < kFormationTypes; ++type) {
        Formations f;
        f.SetFormation(type);
        for (float bx = -52.5f; bx <= 52.5f; bx += 7.5f) {
            for (float by : {-34.0f, -17.0f, -5.0f, 0.0f, 5.0f, 17.0f, 34.0f}) {
                // Their last defender well up the pitch, or no opponent seen at all.
                for (bool opponentsSeen : {true, false}) {
                    const float offsideLine = std::max(bx, opponentsSeen ? 30.0f : 0.0f);
                    w.m.TheirOffsideLineX = offsideLine;
                    SCOPED_TRACE("type " + std::to_string(type) + " ball " + std::to_string(bx) + " " +
                                 std::to_string(by) + " offside line " + std::to_string(offsideLine));
                    Shape shape{TheFormationData[type], {}};
                    float meanY = 0;
                    for (int n = 1; n <= 11; ++n) {
                        const Vector home = f.GetHomePositionForBall(Vector(bx, by), n);
                        shape.home[n] = home;
                        EXPECT_LE(std::fabs(home.x), 52.5f) << n;
                        EXPECT_LE(std::fabs(home.y), 34) << n;
                        meanY += n > 1 ? home.y / 10 : 0;
                    }
                    EXPECT_LE(shape.home[1].x, -36);  // the goalie stays at his goal
                    // Lines in order, the sweeper last, the forwards onside.
                    EXPECT_LT(shape.Highest(PR_Sweeper | PR_Defender), shape.Lowest(PR_Midfielder));
                    EXPECT_LT(shape.Highest(PR_Midfielder), shape.Lowest(PR_Forward));
                    EXPECT_LE(shape.Highest(PR_Sweeper), shape.Lowest(PR_Defender));
                    EXPECT_LT(shape.Highest(PR_Forward), offsideLine);
                    const float depth = shape.Highest(PR_Forward) - shape.Lowest(PR_Defender);
                    EXPECT_LE(depth, 45);
                    // Deep in our half the block is at its most compact
                    // (22.5 m): the forwards stay within a pass of the backs.
                    if (opponentsSeen) {
                        EXPECT_GE(depth, 20);
                    }
                    for (const Line& line : kLines)
                        shape.ExpectLanesInOrder(line);
                    // The team slides toward the ball's side.
                    if (by == 0) {
                        EXPECT_NEAR(meanY, 0, 1e-3);
                    } else {
                        EXPECT_GT(meanY * by, 0);
                    }
                }
            }
        }
    }
}

TEST_F(ShippedFormation, BeginPositionsForAKickOff)
{
    ASSERT_GE(BeginPositionTable.count, 1);
    const Vector* set = &BeginPositionTable.positions[static_cast<size_t>(BeginPositionTable.count - 1) * 11];
    const FormationData& data = TheFormationData[1];
    int inCircle = 0;
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const Vector& p = set[n - 1];
        EXPECT_LE(p.x, 0);
        EXPECT_GE(p.x, -52.5f);
        EXPECT_LE(std::fabs(p.y), 34);
        if (p.Length() < 9.15f) {
            EXPECT_EQ(data.role[n - 1], PR_Forward);
            ++inCircle;
        }
    }
    EXPECT_GE(inCircle, 1);  // someone to take our kick-off
    EXPECT_LE(inCircle, 2);
    EXPECT_LE(set[0].x, -36);  // the goalie in his area
    EXPECT_EQ(GetBeginPosition(), set[4]);
}

} // namespace
