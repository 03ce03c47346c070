/*
 * Checks the world model's self-localisation, both the particle filter and the marker-pair fix,
 * against recorded games and against built-up sights. RecordedSight replays a recorded server
 * conversation up to a chosen see message, acting like the decision loop at each sense_body. The
 * tests then compare the particle average and the pair fix with the server's logged position and
 * neck direction. Other tests cover the distance-quantisation bounds, averaging, shifting and
 * resampling of the particle set, and the 777 and -777 answers given when no marker was seen.
 * srand48 is seeded so the particle draws repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "support/GroundTruth.h"
#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// A recorded conversation played into a fresh world model up to one see
// message, whose markers then wait for a localisation.
struct RecordedSight {
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    Memory& m = *memory;

    // Mem and the heard-text hook point at this world model before any parsing, because Parse
    // writes through them.
    RecordedSight(const char* file, char side, int number, const char* team, const std::string& head)
    {
        Mem = &m;
        SetHeardTeamText(&m);
        ResetMessageParser();
        SetUpPlayer(m, side, number, team);
        ::testing::internal::CaptureStdout();
        for (const std::string& message : ServerMessages(file, false)) {
            Parse(*Mem, message.c_str());
            // A prefix test: the loop stops right after parsing the chosen see message, so its
            // markers stay stored for localisation.
            if (message.rfind(head, 0) == 0)
                break;
            // At each sense_body after the clock has started, this does what a decision would: it
            // records the decision time and clears the sight so the next see is taken.
            if (message.rfind("(sense_body", 0) == 0 && !m.CurrentTime.IsZero()) {
                m.LastDecisionTime = m.CurrentTime;
                m.ClearSeenInfo();
                m.NewSight = 0;
            }
        }
        ::testing::internal::GetCapturedStdout();
    }
    // The global pointer is cleared before the world model it points at is freed.
    ~RecordedSight() { Mem = nullptr; }
};

struct RecordedCase {
    const char* file;
    char side;
    int number;
    const char* team;
    int cycle;
};

const RecordedCase kRecordedCases[] = {
    {"v9-right2-player.txt", 'r', 2, "Beta", 72},
    {"v9-left2-kicker.txt", 'l', 2, "Alpha", 55},
    {"v9-synch-left3-player.txt", 'l', 3, "Alpha", 13},
};

std::string TruthFile(const char* trace)
{
    const std::string name = trace;
    // The synch trace has its own truth file; the other traces share one.
    const char* truth = name.find("synch") != std::string::npos ? "v9-synch-left3-player-truth.txt" : "v9-normal-truth.txt";
    return std::string(QV_TEST_DATA) + "/server-traces/" + truth;
}

// The particles, thinned by every seen marker, land within a metre of where
// the server had the player; the marker pairs come close, and give the
// direction of the neck.
TEST(ParticleLocalisationTest, RecordedSightsLandOnTheTruePosition)
{
    for (const RecordedCase& c : kRecordedCases) {
        SCOPED_TRACE(c.file);
        const std::map<int, TruthCycle> truth = ReadTruth(TruthFile(c.file));
        ASSERT_TRUE(truth.count(c.cycle));
        const TruthPlayer* me = truth.at(c.cycle).Find(c.side, c.number);
        ASSERT_NE(me, nullptr);
        const Vector where = PlayerFrame(me->pos, c.side);
        // The absolute neck direction is body plus neck, normalised, in the player's frame.
        const float neck = GetNormalizeAngleDeg(PlayerFrameAngle(me->body, c.side) + me->neck);

        RecordedSight sight(c.file, c.side, c.number, c.team, "(see " + std::to_string(c.cycle) + " ");
        Memory& m = sight.m;
        // At least three markers and a localisation marker are needed, or the filter has nothing
        // to thin the particles with.
        ASSERT_GE(m.SeenMarkerCount, 3);
        ASSERT_NE(m.LocalizationMarker, No_Marker);

        TraceCapture trace;
        // Three seeds, so a pass does not hinge on one lucky draw.
        for (long seed : {1L, 2L, 3L}) {
            srand48(seed);
            m.InitParticlesAgent(neck);
            // Only the first alive particles survived, and only those are averaged.
            const int alive = m.FilterParticles(neck);
            EXPECT_GT(alive, 0);
            EXPECT_LT(Vector::Distance(PlayerInfo::AverageParticles(m.Particles, alive), where), 1.0f) << seed;
        }

        Vector position;
        Vector velocity;
        float angle = 0;
        // A return of 1 means a fix was found. The pair fix is allowed 2 m, looser than the
        // particles' 1 m.
        EXPECT_EQ(m.LocaliseFromMarkerPairs(position, velocity, angle), 1);
        EXPECT_LT(Vector::Distance(position, where), 2.0f);
        EXPECT_LT(std::fabs(GetNormalizeAngleDeg(angle - neck)), 2.0f);
        EXPECT_EQ(trace.Count("MyError"), 0);
    }
}

TEST(ParticleLocalisationTest, QuantisedDistanceRangeBracketsTheSeenDistance)
{
    PerceivedWorld w;
    for (float s : {0.11f, 0.15f, 0.25f, 0.5f, 1.0f, 3.7f, 12.3f, 41.3f, 50.0f, 62.8f, 110.5f}) {
        float low = 0;
        float high = 0;
        w.m.QuantisedDistanceRange(s, low, high);
        EXPECT_LT(low, s) << s;
        EXPECT_GT(high, s) << s;
        // Farther off, about two quantisation steps of the logarithm wide.
        if (s >= 1) {
            // Two quantisation steps keep the logarithmic width of the bracket below 0.25.
            EXPECT_LT(std::log(high) - std::log(low), 0.25f) << s;
        }
    }
    // Close by, the rounded distance is no longer positive: no logarithm of it.
    TraceCapture trace;
    for (float s : {0.0f, 0.01f, 0.04f}) {
        float low = -1;
        float high = -1;
        w.m.QuantisedDistanceRange(s, low, high);
        // Near zero the lower bound is clamped to 0 and the upper one stays finite.
        EXPECT_EQ(low, 0) << s;
        EXPECT_GT(high, s) << s;
        EXPECT_TRUE(std::isfinite(high)) << s;
    }
    EXPECT_EQ(trace.Count("MyError"), 0);
    float low = -1;
    float high = -1;
    // A negative distance gives both bounds 0 and writes a trace line.
    w.m.QuantisedDistanceRange(-3, low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_TRUE(trace.Contains("QuantisedDistanceRange: -3.00 is no distance"));
}

TEST(ParticleLocalisationTest, ParticleSetOperations)
{
    PerceivedWorld w;
    Memory& m = w.m;
    EXPECT_EQ(PlayerInfo::AverageParticles(m.Particles, 0), Vector(777, 777));
    EXPECT_EQ(PlayerInfo::AverageParticles(nullptr, 5), Vector(777, 777));
    const Vector three[3] = {Vector(1, 2), Vector(3, 4), Vector(5, -3)};
    // (1 + 3 + 5) / 3 = 3 and (2 + 4 - 3) / 3 = 1.
    EXPECT_EQ(PlayerInfo::AverageParticles(three, 3), Vector(3, 1));

    m.SetAllParticles(Vector(10, 10));
    m.ShiftParticles(Vector(1, 0), false);
    m.ShiftParticles(Vector(0, 2), false);  // takes the last shift back first
    EXPECT_EQ(m.Particles[0], Vector(10, 12));
    // With true the earlier shift stays: (10, 12) + (1, 1) = (11, 13). Every particle moved alike,
    // so the last one shows it too.
    m.ShiftParticles(Vector(1, 1), true);
    EXPECT_EQ(m.Particles[99], Vector(11, 13));

    m.Particles[0] = Vector(-1, 0);
    m.Particles[1] = Vector(-2, 0);
    m.Particles[2] = Vector(-3, 0);
    srand48(11);
    // Every particle is redrawn from the first three survivors, so each one ends up equal to one
    // of them.
    m.ResampleParticles(3);
    for (const Vector& p : m.Particles)
        ASSERT_TRUE(p == Vector(-1, 0) || p == Vector(-2, 0) || p == Vector(-3, 0));

    // Nothing survived: nothing to copy from, and the set stays as it is.
    TraceCapture trace;
    m.Particles[50] = Vector(4, 4);
    m.ResampleParticles(0);
    EXPECT_TRUE(trace.Contains("ResampleParticles: no particle to copy"));
    EXPECT_EQ(m.Particles[50], Vector(4, 4));
}

struct ParticleLocalisationSight : ParserFixture {};

TEST_F(ParticleLocalisationSight, ASightWithoutMarkers)
{
    StartPlaying(10);
    See("((b) 10 0)");
    m.SetAllParticles(Vector(3, 3));
    TraceCapture trace;
    // With no marker in the sight, the particles are left exactly as set.
    m.InitParticlesAgent(0);
    EXPECT_TRUE(trace.Contains("PlayerInfo::InitParticlesAgent: no flag in last see massege"));
    EXPECT_EQ(m.Particles[0], Vector(3, 3));
    EXPECT_EQ(m.Particles[99], Vector(3, 3));

    Vector position;
    Vector velocity;
    float angle = 0;
    // No fix: the answer is 0, with position (777, 777) and angle -777.
    EXPECT_EQ(m.LocaliseFromMarkerPairs(position, velocity, angle), 0);
    EXPECT_EQ(position, Vector(777, 777));
    EXPECT_EQ(angle, -777);
    EXPECT_EQ(m.AngleFromMarkers(Vector(0, 0)), -777);
}

// I stand at (-30, 20) facing 0 and moving (0.5, 0); the sight shows two
// flags as they are from there, and one of them twice.
TEST(ParticleLocalisationTest, MarkerPairsOfAnExactSight)
{
    PerceivedWorld w('l', 5);
    Memory& m = w.m;
    w.Now(10);
    w.Me(Vector(-30, 20), 10, 0);
    m.SetMyVelocity(Vector(0.5f, 0), Time(10, 0));
    const Vector me(-30, 20);
    auto see = [&](int marker) {
        const Vector rel = m.Markers[marker].pos - me;
        // Distance and direction are computed exactly from the true position, so the fix should
        // come back almost without error.
        m.SeeMarker(marker, rel.Length(), rel.Direction(), Time(10, 0));
    };
    see(Flag_C);
    see(Flag_CB);
    see(Flag_C);
    // A pair made of one marker twice gives no position.
    EXPECT_EQ(m.PositionFromMarkerPair(Flag_C, Flag_C).x, -777);

    Vector position;
    Vector velocity;
    float angle = 0;
    // Even with the repeated marker in the sight, the pairs still give one fix.
    EXPECT_EQ(m.LocaliseFromMarkerPairs(position, velocity, angle), 1);
    EXPECT_NEAR(position.x, -30, 0.01);
    EXPECT_NEAR(position.y, 20, 0.01);
    EXPECT_NEAR(angle, 0, 0.01);
    // The velocity keeps its size and turns with the direction found; it is no point.
    EXPECT_NEAR(velocity.x, 0.5, 1e-4);
    EXPECT_NEAR(velocity.y, 0, 1e-4);
}

} // namespace
