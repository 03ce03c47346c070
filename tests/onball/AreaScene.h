#ifndef QUORVANE_TESTS_ONBALL_AREASCENE_H
#define QUORVANE_TESTS_ONBALL_AREASCENE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "onball/AreaMoves.h"
#include "onball/OnBallWorld.h"
#include "support/TraceCapture.h"

// The world as an area routine sees it, case by case: each test of a move
// answers as the case says, and every dribble tried and every move made is
// written down in order ("dribble 0.3, pass F6").
struct ScriptedMoves : AreaMoves {
    bool tired = false;
    bool danger = false;
    int dribbleThatWorks = 0;  // 1 the first dribble tried, 0 none
    bool crossTarget = false;
    bool microCross = false;
    float myShot = 0;
    float receiverShot = 0;
    bool throughPass = false;
    bool microShot = false;
    float toPost1 = 0;  // my shot chances at (52.5, -6.9) and (52.5, 6.9)
    float toPost2 = 0;

    std::map<const PassOption*, std::string> names;
    std::string log;
    int dribbles = 0;

    void Write(const std::string& move) { log += (log.empty() ? "" : ", ") + move; }

    bool Tired() override { return tired; }
    bool Danger() override { return danger; }
    bool Dribble(Handleball& h, int type) override
    {
        char text[64];
        if (type == GB_NoAvoid)
            std::snprintf(text, sizeof text, "dribble %.1f", static_cast<double>(h.Dribbler->risk));
        else
            std::snprintf(text, sizeof text, "control %.1f to (%.1f, %.1f)", static_cast<double>(h.Dribbler->risk),
                          static_cast<double>(h.Dribbler->target.x), static_cast<double>(h.Dribbler->target.y));
        Write(text);
        return ++dribbles == dribbleThatWorks;
    }
    void Pass(Handleball&, const PassOption& option) override
    {
        const auto name = names.find(&option);
        Write("pass " + (name != names.end() ? name->second : std::string("?")));
    }
    void Clear(Handleball&) override { Write("clear"); }
    bool SelectCrossTarget(Handleball&) override { return crossTarget; }
    bool MicroCrossBall(Handleball&) override
    {
        if (microCross)
            Write("micro cross");
        return microCross;
    }
    void CrossBall(Handleball&) override { Write("cross"); }
    float MyShotChance(Handleball&) override { return myShot; }
    float ReceiverShotChance(Handleball&, const PassOption&) override { return receiverShot; }
    void Shoot(Handleball&) override { Write("shoot"); }
    bool ThroughPass() override
    {
        if (throughPass)
            Write("through pass");
        return throughPass;
    }
    bool MicroHardestShoot() override
    {
        if (microShot)
            Write("micro shot");
        return microShot;
    }
    float ShotChanceTo(Handleball&, const Vector& to) override { return to.y < 0 ? toPost1 : toPost2; }
    void KickHardTo(Handleball&, const Vector& to) override
    {
        char text[64];
        std::snprintf(text, sizeof text, "kick (%.2f, %.2f)", static_cast<double>(to.x), static_cast<double>(to.y));
        Write(text);
    }
};

// I hold the ball with my dribbler made and my congestion at 0.5; the
// case puts the picks of this cycle where it likes, each named by its kind
// and area ("F6": the most confident forward pass into area 6, "P" the one
// of highest priority, "K" the most confident backward pass).
struct AreaScene {
    static constexpr float kLess = 0.2f;  // congestion of a pick, against my 0.5
    static constexpr float kMore = 0.8f;

    OnBallWorld w;
    ScriptedMoves moves;
    ScopedProvider<AreaMoves> standIn{moves};
    Handleball& h = w.actions;
    std::deque<PassOption> options;

    explicit AreaScene(const Vector& me)
    {
        w.MeAt(me);
        w.BallAtMyFeet();
        h.Dribbler.reset(new Dribble(SelectMyDribbleTarget(), 0.5f));
        h.MyCongestion = 0.5f;
        h.GetBallRegion(w.m.BallAbsolutePosition());
    }

    const PassOption* Option(const std::string& name, const Vector& at, float congestion)
    {
        options.emplace_back();
        PassOption& o = options.back();
        o.Set(7, 3, 0.9f, at, 2.0f, 0, 1000, 0.5f);
        o.SetCongestion(congestion);
        moves.names[&o] = name;
        return &o;
    }
    void F(int k, const Vector& at, float congestion = kMore)
    {
        h.AreaPicks[k - 1].BestConf = Option("F" + std::to_string(k), at, congestion);
    }
    void P(int k, const Vector& at, float congestion = kMore)
    {
        h.AreaPicks[k - 1].BestPrio = Option("P" + std::to_string(k), at, congestion);
    }
    void K(int k, const Vector& at)
    {
        h.AreaPicks[k - 1].BestBackConf = Option("K" + std::to_string(k), at, kMore);
    }
    void Shooter(const Vector& at) { h.BestShooterOption = Option("shooter", at, kMore); }
    // A last-hope pass made this cycle.
    void LastHope(const Vector& at)
    {
        h.LastHopeOption.Set(9, 0, 0.9f, at, 2.0f, 0, 0, 0);
        moves.names[&h.LastHopeOption] = "last hope";
    }
};

// One case of a routine's order: the scene, what the routine then tries
// and does, and the trace of the step that acts (none for a step of
// another skill, which traces for itself).
struct AreaCase {
    const char* name;
    Vector me;
    std::function<void(AreaScene&)> setUp;
    const char* moves;
    const char* trace;
};

inline bool HasLine(const TraceCapture& trace, const char* text)
{
    const auto& lines = trace.Lines();
    return std::any_of(lines.begin(), lines.end(), [text](const TraceCapture::Line& l) { return l.text == text; });
}

inline void WalkCases(void (Handleball::*routine)(), std::initializer_list<AreaCase> cases)
{
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        AreaScene s(c.me);
        c.setUp(s);
        TraceCapture trace;
        (s.h.*routine)();
        EXPECT_EQ(s.moves.log, c.moves);
        if (c.trace != nullptr) {
            EXPECT_TRUE(HasLine(trace, c.trace)) << c.trace;
        }
    }
}

#endif
