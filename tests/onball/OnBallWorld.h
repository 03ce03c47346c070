#ifndef QUORVANE_TESTS_ONBALL_ONBALLWORLD_H
#define QUORVANE_TESTS_ONBALL_ONBALLWORLD_H

#include <algorithm>
#include <sstream>

#include "onball/Actions.h"
#include "onball/OnBallServices.h"
#include "onball/ShootPassTables.h"
#include "onball/TeammatePrediction.h"
#include "skills/InterceptWorld.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"

// Loads tables in which every class answers `value` for an opponent on the way.
inline bool LoadFlatTables(KickTables& tables, double value)
{
    std::ostringstream text;
    for (double speed : {1.5, 1.8, 2.2, 2.5})
        for (int length : {10, 15, 20})
            text << "[Network] " << speed << ' ' << length << "\n1 2\n1 0 0 " << value << " -1 -1 -1 -1\n";
    text << "[EndFile]\n";
    std::istringstream in(text.str());
    return tables.LoadStream(in);
}

// Every teammate is taken to be where he was seen; a pass into their
// penalty area leads him by `lead`.
struct SeenTeammates : TeammatePrediction {
    Vector lead{0, 0};

    Vector GetTeammatePosition(int n) override { return Mem->TeammateAbsolutePosition(n); }
    Vector GetTmPredictPos(int n) override { return GetTeammatePosition(n); }
    Vector GetSmartPassPoint(int n, float& speed) override
    {
        speed = kStandingPassSpeed;
        return GetTeammatePosition(n) + lead;
    }
};

// I am number 5 of side 'l', standing still at the origin facing +x, the
// ball still at my feet; I have looked everywhere lately, and the offside
// line is far enough not to matter unless a test moves it. A decision
// maker of the test's own is set up as at the first cycle.
struct OnBallWorld : InterceptWorld {
    SeenTeammates teammates;
    ScopedProvider<TeammatePrediction> prediction{teammates};
    ScopedProvider<OnBallQueries> onBall{TheOnBallServices};
    Actions actions;

    OnBallWorld()
    {
        m.CurrentViewWidth = VW_Normal;
        m.TicksThisCycle = m.interrupts_per_cycle;
        m.TheirOffsideLineX = 50;
        m.TheirOffsideLinePlayer = 0;
        Watch(1);
        BallAtMyFeet();
        ForgetShots();
        actions.Handleball::Init();
    }
    ~OnBallWorld() { Watch(0); }

    // The players' snapshot and the global decision maker's shot
    // evaluations are kept per cycle, and every test's world starts at the
    // same cycle: start them over.
    static void ForgetShots()
    {
        TheShootPassTables.ForgetPlayers();
        for (ShootInfo& r : TheActions.records)
            r = ShootInfo();
        TheActions.opponentsTime = Time(-1, 0);
    }

    static void Watch(float attention)
    {
        std::fill(std::begin(TheVisualControl.attention), std::end(TheVisualControl.attention), attention);
    }
    void BallAtMyFeet(const Vector& offset = Vector(0.5f, 0)) { Ball(m.OwnPos + offset, Vector(0, 0)); }

    PlayerObject& Mate(int n, const Vector& at) { return Held('l', n, at); }
    PlayerObject& Opponent(int n, const Vector& at) { return Held('r', n, at); }

    const Command& Pending() const { return *m.CurrentCommand; }
    bool Queued(int type) const { return Pending().ValidAt(m.CurrentTime) && Pending().type == type; }
};

#endif
