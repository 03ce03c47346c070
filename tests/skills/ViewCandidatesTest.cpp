/*
 * Checks how VisualControl turns known objects into view candidates, picks the direction that
 * covers the most priority, applies it as a neck turn and dumps the list to the trace. Each test
 * calls View to set the half view angle, the next body angle and the body-turn option. It then
 * fills vc.candidates through the Add calls or with Centre entries, and reads directions back in
 * list order as degrees relative to my body.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "skills/VisionWorldFixture.h"
#include "support/TraceCapture.h"

namespace {

struct ViewCandidatesTest : ::testing::Test, VisionWorld {
    // ResetLookLimits runs after the three settings are stored, and each table row calls View
    // again so no row inherits earlier limits.
    void View(int width, float nextBody = 0, bool bodyTurn = false)
    {
        vc.chosen_half_angle = VisualControl::HalfViewAngleFor(width);
        vc.next_body_angle = nextBody;
        vc.consider_body_turn = bodyTurn;
        vc.ResetLookLimits();
    }
    // With me at the origin facing 0, At(60) is about (5, 8.66), which is 60 degrees from my body.
    static Vector At(float angle, float distance = 10) { return VectorFromPolar(distance, angle); }
    std::vector<float> Directions() const
    {
        std::vector<float> d;
        for (const ViewCandidate& c : vc.candidates)
            d.push_back(c.direction);
        return d;
    }
};

void ExpectDirections(const std::vector<float>& got, const std::vector<float>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-3) << what << " #" << i;
}

TEST_F(ViewCandidatesTest, AnObjectGivesItsCentreAndTwoEdgesWithinReach)
{
    // Wanted directions come as centre, upper edge, lower edge, with the edges 15 degrees off the
    // centre. At 130 the upper edge, 145, comes back to 135; at 170 even the lower edge, 155, lies
    // past 135, so nothing is added; with body turns 185 wraps to -175.
    struct Row {
        const char* what;
        int width;
        bool bodyTurn;
        float direction;
        std::vector<float> want;
    } rows[] = {
        {"narrow: edges at the look limit", VW_Narrow, false, 30, {30, 45, 15}},
        {"an edge clamped to the neck's reach", VW_Normal, false, 130, {130, 135, 115}},
        {"out of reach: nothing", VW_Normal, false, 170, {}},
        {"with body turns nothing is out of reach", VW_Normal, true, 170, {170, -175, 155}},
    };
    for (const Row& r : rows) {
        View(r.width, 0, r.bodyTurn);
        vc.candidates.clear();
        const Vector p = At(r.direction);
        // The rows expect a centre priority of 2 * 0.5 = 1 and an edge priority of 0.4 of that.
        vc.AddPositionCandidates(p.x, p.y, 2, 0.5f);
        ExpectDirections(Directions(), r.want, r.what);
        if (!vc.candidates.empty()) {
            EXPECT_FLOAT_EQ(vc.candidates[0].priority, 1) << r.what;
            EXPECT_FLOAT_EQ(vc.candidates[1].priority, 0.4f) << r.what;
            EXPECT_EQ(vc.candidates[0].code, VC_PositionCentre) << r.what;
            EXPECT_EQ(vc.candidates[2].code, VC_PositionEdge) << r.what;
            EXPECT_EQ(vc.candidates[2].position, p) << r.what;
        }
    }

    // Wider look limits: the edges stop 2 degrees inside the view.
    View(VW_Normal);
    // This is called after View, which resets the limits; the edges then sit 43 degrees out,
    // giving 10 + 43 = 53 and 10 - 43 = -33.
    vc.WideLookLimits();
    vc.candidates.clear();
    Opp(6, At(10));
    vc.AddOpponentCandidates(6, 1, 1);
    ExpectDirections(Directions(), {10, 53, -33}, "wide limits");
    EXPECT_EQ(vc.candidates[1].code, VC_OpponentEdge);
    EXPECT_EQ(vc.candidates[1].number, 6);
}

TEST_F(ViewCandidatesTest, OnlyKnownObjectsOtherThanMeGiveCandidates)
{
    View(VW_Normal);
    // Teammate 5 is me, and teammate 7, opponent 7 and the ball are not yet placed.
    vc.AddTeammateCandidates(5, 1, 1);  // me
    vc.AddTeammateCandidates(7, 1, 1);  // unknown
    vc.AddOpponentCandidates(7, 1, 1);
    vc.AddBallCandidates(1, 1);
    EXPECT_TRUE(vc.candidates.empty());

    Mate(7, At(-40));
    BallAt(At(20, 5));
    // Each object adds three entries, the teammate first; its centre priority is 3 * 0.01 = 0.03.
    vc.AddTeammateCandidates(7, 3, 0.01f);
    vc.AddBallCandidates(1, 100);
    ASSERT_EQ(vc.candidates.size(), 6u);
    EXPECT_EQ(vc.candidates[0].code, VC_TeammateCentre);
    EXPECT_EQ(vc.candidates[0].number, 7);
    EXPECT_NEAR(vc.candidates[0].direction, -40, 1e-3);
    EXPECT_FLOAT_EQ(vc.candidates[0].priority, 0.03f);
    EXPECT_EQ(vc.candidates[3].code, VC_BallCentre);
    EXPECT_EQ(vc.candidates[4].code, VC_BallEdge);
    EXPECT_NEAR(vc.candidates[3].direction, 20, 1e-3);
}

// Builds a candidate directly, a position centre with number 0 unless told otherwise, so the
// selection rows can set directions and priorities exactly.
ViewCandidate Centre(float direction, float priority, int code = VC_PositionCentre, int number = 0)
{
    return {direction, priority, code, number, Vector(direction, 0)};
}

TEST_F(ViewCandidatesTest, TheBestWindowCoversTheMostCountingPriority)
{
    // want is the chosen direction, or 360 when nothing can be covered. Traces: 170 and -175 (that
    // is 185) share a window whose middle is 177.5. With the body at -170, a candidate at -130 to
    // the body stops the neck at -260, that is 100. A ball edge without its centre adds nothing,
    // so the teammate's 0.9 loses to the ball's 1. The teammate centre plus its edge, 1.4, beats
    // the ball's 1.2.
    struct Row {
        const char* what;
        float nextBody;
        bool bodyTurn;
        std::vector<ViewCandidate> list;
        float want;
    } rows[] = {
        {"nothing to look at", 0, true, {}, 360},
        {"a window wraps past 180", 0, true, {Centre(-175, 1), Centre(0, 1), Centre(170, 1)}, 177.5f},
        {"the neck stops at 90 from the body", 0, false, {Centre(120, 1)}, 90},
        {"... relative to the next body", 30, false, {Centre(150, 1)}, 120},
        {"... on the other side", -170, false, {Centre(60, 1)}, 100},  // -130 to the body
        {"out of reach without a body turn", 0, false, {Centre(170, 1)}, 360},
        {"an edge counts only beside its centre",
         0,
         true,
         {Centre(0, 1, VC_BallCentre), Centre(95, 0.4f, VC_BallEdge), Centre(95, 0.9f, VC_TeammateCentre, 3)},
         0},
        {"... in the same window",
         0,
         true,
         {Centre(0, 1, VC_TeammateCentre, 3), Centre(40, 0.4f, VC_TeammateEdge, 3), Centre(100, 1.2f, VC_BallCentre)},
         20},
        {"the middle lies between counting candidates",
         0,
         false,
         {Centre(-30, 5, VC_BallEdge), Centre(0, 1), Centre(40, 1)},
         20},
    };
    for (const Row& r : rows) {
        View(VW_Normal, r.nextBody, r.bodyTurn);
        vc.candidates = r.list;
        EXPECT_NEAR(vc.BestViewDirection(), r.want, 1e-3) << r.what;
        EXPECT_EQ(vc.candidates.size(), r.list.size()) << r.what << ": the list itself stays";
    }
}

TEST_F(ViewCandidatesTest, EqualWindowsAreChosenByAFairCoin)
{
    View(VW_Normal, 0, true);
    // A fixed seed keeps the count repeatable; the test wants 100 picked in more than 900 and
    // fewer than 1100 of the 2000 runs.
    std::srand(7);
    int later = 0;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        vc.candidates = {Centre(-100, 1), Centre(100, 1)};
        const float best = vc.BestViewDirection();
        ASSERT_TRUE(best == -100 || best == 100) << best;
        later += best == 100 ? 1 : 0;
    }
    EXPECT_GT(later, runs * 0.45);
    EXPECT_LT(later, runs * 0.55);
}

TEST_F(ViewCandidatesTest, TheBestLookTurnsTheNeckAndEmptiesTheList)
{
    View(VW_Normal);
    m.OwnNeckAngle = 20;
    vc.AddPositionCandidates(At(60).x, At(60).y, 1, 1);  // edges at 45 and 75
    // The window centres on 60 and the neck is at 20, so the queued turn is 60 - 20 = 40.
    ASSERT_TRUE(vc.ApplyBestLook());
    EXPECT_TRUE(vc.candidates.empty());
    EXPECT_EQ(m.NeckCommand.type, CMD_turn_neck);
    EXPECT_NEAR(m.NeckCommand.angle, 40, 1e-3) << "to 60 from 20";

    m.NeckCommand.type = CMD_none;
    EXPECT_FALSE(vc.ApplyBestLook());
    EXPECT_EQ(m.NeckCommand.type, CMD_none);

    // At 170 without body turns nothing is added, so there is nothing to apply.
    vc.AddPositionCandidates(At(170).x, At(170).y, 1, 1);  // out of reach: no candidates
    EXPECT_FALSE(vc.ApplyBestLook());
}

TEST_F(ViewCandidatesTest, TheDumpTellsWhichCandidatesTheNeckReaches)
{
    View(VW_Normal);
    // Dumps write only at or below level 40, so level 41 gives no line; 60 is within the neck's
    // reach and 150 is not.
    m.save_action_log_level = 40;
    TraceCapture trace;
    vc.DumpCandidates(10);
    EXPECT_TRUE(trace.Contains("There are no visual requests in list"));
    vc.candidates = {Centre(60, 1), Centre(150, 0.5f)};
    trace.Clear();
    vc.DumpCandidates(m.save_action_log_level + 1);
    EXPECT_TRUE(trace.Lines().empty()) << "above the action log level";
    vc.DumpCandidates(10);
    EXPECT_TRUE(trace.Contains("angle 60.000  priority 1.0000000, can see"));
    EXPECT_TRUE(trace.Contains("angle 150.000  priority 0.5000000, can't see"));
}

} // namespace
