/*
 * Tests the fixed field the world model sets up, starting with marker and line positions for each
 * side. Side r mirrors side l, so my own goal always lies at negative x. It also covers the player
 * pool, areas and constants made at set-up, and how team_size sizes the pool. PerceivedWorld
 * builds a world for the side given; the last test builds Memory by hand and must point the global
 * Mem at it while PositionInfo::Initialize runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

TEST(FieldMarkersTest, MarkersStandWhereTheFieldPutsThemForEachSide)
{
    PerceivedWorld left('l');
    // Side l keeps the coordinates as laid out, and MarkerNames gives each enum value its own
    // name, up to No_Marker.
    EXPECT_EQ(left.m.Markers[Flag_RT10].pos, Vector(57.5f, -10));
    EXPECT_EQ(left.m.Markers[Flag_PLB].pos, Vector(-36, 20.16f));
    EXPECT_EQ(left.m.Markers[Flag_GRT].pos, Vector(52.5f, -7.01f));
    EXPECT_EQ(left.m.Markers[Flag_BL20].pos, Vector(-20, 39));
    EXPECT_EQ(left.m.Roles.MyGoal, Goal_L);
    EXPECT_EQ(left.m.Roles.MyPenaltyCenter, Flag_PLC);
    EXPECT_STREQ(MarkerNames[Flag_RT10], "Flag_RT10");
    EXPECT_STREQ(MarkerNames[No_Marker], "No_Marker");

    PerceivedWorld right('r');
    // Side r negates every position, so this flag lies at (-57.5, 10) and the roles switch to the
    // r goal.
    EXPECT_EQ(right.m.Markers[Flag_RT10].pos, Vector(-57.5f, 10));
    EXPECT_EQ(right.m.Roles.MyGoal, Goal_R);
    EXPECT_EQ(right.m.Roles.MyTopCorner, Flag_RB);
    // Whatever the side, my goal is at negative x.
    EXPECT_LT(right.m.Markers[right.m.Roles.MyGoal].pos.x, 0);
    EXPECT_LT(right.m.Markers[right.m.Roles.MyPenaltyCenter].pos.x, 0);
}

TEST(FieldMarkersTest, SideRMirrorsEveryMarkerAndLine)
{
    PerceivedWorld left('l');
    PerceivedWorld right('r');
    // 55 markers and 4 lines. Each marker on side r is the negation of side l's, carries its own
    // index and kind, and is fully valid.
    ASSERT_EQ(left.m.Markers.size(), 55u);
    ASSERT_EQ(right.m.Markers.size(), 55u);
    for (int i = 0; i < No_Marker; ++i) {
        EXPECT_EQ(right.m.Markers[i].pos, -left.m.Markers[i].pos) << MarkerNames[i];
        EXPECT_EQ(right.m.Markers[i].index, i);
        EXPECT_EQ(right.m.Markers[i].kind, OBJ_Marker);
        EXPECT_FLOAT_EQ(right.m.Markers[i].pos_valid(), 1);
    }
    ASSERT_EQ(right.m.Lines.size(), 4u);
    for (int i = 0; i < No_Line; ++i)
        EXPECT_EQ(right.m.Lines[i].pos, -left.m.Lines[i].pos) << i;
    // Every marker position is distinct.
    for (int i = 0; i < No_Marker; ++i)
        for (int j = i + 1; j < No_Marker; ++j)
            EXPECT_NE(left.m.Markers[i].pos, left.m.Markers[j].pos) << MarkerNames[i] << " " << MarkerNames[j];
}

TEST(FieldMarkersTest, SetUpBuildsAFreePoolAreasAndConstants)
{
    PerceivedWorld w;
    // A team of 11 gives a pool of 21 player objects, all free at first and none counted on any
    // side.
    EXPECT_EQ(w.m.PoolSize(), 21);
    EXPECT_EQ(w.m.FreeCount, 21);
    EXPECT_EQ(w.m.TeammateCount + w.m.OpponentCount + w.m.TeamlessCount, 0);
    EXPECT_EQ(w.m.UnknownPlayers.size(), 21u);
    EXPECT_EQ(w.m.FreePlayers[w.m.FreeCount - 1], &w.m.Players[0]) << "object 0 is handed out first";
    for (const PlayerObject& p : w.m.Players) {
        EXPECT_EQ(p.side, 'f');
        EXPECT_EQ(p.pos_valid(), 0);
    }
    EXPECT_EQ(w.m.Ball.kind, OBJ_Ball);
    EXPECT_FLOAT_EQ(w.m.Ball.kind_conf_decay, 0.9f);
    // Kick records start at Time(-1, 0), checked here in slot 6.
    EXPECT_EQ(w.m.Ball.kicks[6].time, Time(-1, 0));

    // The areas follow my goal at negative x: mine runs from -52.5 to -36.
    EXPECT_FLOAT_EQ(w.m.MyPenaltyArea.left, -52.5f);
    EXPECT_FLOAT_EQ(w.m.MyPenaltyArea.right, -36);
    EXPECT_FLOAT_EQ(w.m.TheirPenaltyArea.bottom, 20.16f);
    EXPECT_FLOAT_EQ(w.m.PitchRect.top, -34);
    EXPECT_NEAR(w.m.dist_quant_factor, 0.10004f, 1e-5);
    EXPECT_NEAR(w.m.dir_quant_tan, 0.0087269f, 1e-6);
    EXPECT_EQ(w.m.TeammateTiredTime[11], Time(-20, 0));
    EXPECT_EQ(w.m.LocalizationMarker, No_Marker);
    EXPECT_EQ(w.m.SeenLine, No_Line);
}

TEST(FieldMarkersTest, TeamSizeIsCheckedBeforeItSizesThePool)
{
    struct Case {
        int teamSize;
        int pool;
        bool reported;
    };
    // The pool holds 2 × team_size - 1 objects, so 5 gives 9 and 1 gives 1; 0, 12, -3 and 1000 are
    // reported and the pool falls back to 21.
    const Case cases[] = {{11, 21, false}, {5, 9, false}, {1, 1, false}, {0, 21, true}, {12, 21, true},
                          {-3, 21, true}, {1000, 21, true}};
    for (const Case& c : cases) {
        Memory m;
        // Initialize works through the global Mem, so Mem points at this Memory for the case and
        // is cleared before the Memory goes out of scope.
        Mem = &m;
        m.MySide = 'l';
        m.TheirSide = 'r';
        m.MyNumber = 1;
        m.team_size = c.teamSize;
        TraceCapture trace;
        m.PositionInfo::Initialize();
        EXPECT_EQ(m.PoolSize(), c.pool) << c.teamSize;
        EXPECT_EQ(m.FreeCount, c.pool);
        // TeamSize is recovered from the pool as (pool + 1) / 2.
        EXPECT_EQ(m.TeamSize(), (c.pool + 1) / 2);
        EXPECT_EQ(trace.Contains("team_size"), c.reported) << c.teamSize;
        Mem = nullptr;
    }
}

} // namespace
