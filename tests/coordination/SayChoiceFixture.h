/*
 * Fixture for the sender's choice of what to say. FakeTeam answers TeamPositioning with a fixed
 * formation and with fastest-player answers the test sets. FakePassLines answers OnBallQueries
 * with one blocker for every line and records each line asked. SayChoicePair registers both
 * through ScopedProvider for its lifetime and makes the sender the global Mem. It also offers
 * helpers to place the sender, ball and players and to read back the communicate set and the
 * attention command.
 */
#ifndef QUORVANE_TESTS_SAYCHOICEFIXTURE_H
#define QUORVANE_TESTS_SAYCHOICEFIXTURE_H

#include <set>

#include "coordination/TeamMessageFixture.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "support/Providers.h"
#include "worldmodel/InterceptionQueries.h"

// A 4-3-3 with a sweeper: 1 goalie, 2 sweeper, 3-5 defenders, 6-8
// midfielders, 9-11 forwards; and this cycle's fastest players as set.
struct FakeTeam : TeamPositioning {
    // Index 0 is unused, so roles are looked up by player number.
    int roles[12] = {0, PR_Goalie, PR_Sweeper, PR_Defender, PR_Defender, PR_Defender, PR_Midfielder, PR_Midfielder, PR_Midfielder,
                     PR_Forward, PR_Forward, PR_Forward};
    int me = 7;
    int fastestTeammate = 0;
    int fastestOpponent = 0;
    // Until Fastest is called, neither side reaches the ball soon and no teammate intercepts.
    int teammateCycles = 10000;
    int opponentCycles = 10000;
    bool teammateIntercepts = false;

    // Any number outside 1 to 11 has role 0.
    int GetPlayerRole(int n) const override { return n >= 1 && n <= 11 ? roles[n] : 0; }
    int GetMyRole() const override { return GetPlayerRole(me); }
    int FastestTeammate() const override { return fastestTeammate; }
    int FastestOpponent() const override { return fastestOpponent; }
    int FastestTeammateCycles() const override { return teammateCycles; }
    int FastestOpponentCycles() const override { return opponentCycles; }
    bool FastestTeammateCanIntercept() const override { return teammateIntercepts; }

    // Teammate n reaches the ball first, in `cycles`, against an opponent's 8.
    void Fastest(int n, int cycles = 3)
    {
        fastestTeammate = n;
        teammateCycles = cycles;
        // The teammate is first only when cycles is below the opponent's 8. Fastest(n, 8)
        // therefore makes a tie.
        opponentCycles = 8;
        teammateIntercepts = true;
    }
};

// The pass line: the opponent named blocks every pass, and the lines asked are kept.
struct FakePassLines : OnBallQueries {
    int blocker = 0;
    std::vector<std::pair<Vector, Vector>> asked;

    float PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent) override
    {
        asked.push_back({from, to});
        opponent = blocker;
        // A blocked line returns 0.3 with the blocker's number, and a free line returns 1 with
        // opponent 0.
        return blocker != 0 ? 0.3f : 1.0f;
    }
};

// The pair of TeamPair with the team behind number 7, the sender.
struct SayChoicePair : TeamPair {
    FakeTeam team;
    FakePassLines passLines;
    // Members are built in order, so team and passLines exist before they are registered. They are
    // unregistered before they are destroyed.
    ScopedProvider<TeamPositioning> teamRegistered{team};
    ScopedProvider<OnBallQueries> passLinesRegistered{passLines};

    SayChoicePair()
    {
        sender.ActionInfo::Initialize();
        sender.CurrentPlayMode = PM_PlayOn;
        // The code under test reads the global Mem, so it must point at the sender.
        Mem = &sender;
    }
    // The interception queries provider is cleared here.
    ~SayChoicePair() { SetInterceptionQueries(nullptr); }

    void MeAt(const Vector& at)
    {
        sender.SetMyPosition(at, Time(cycle, 0));
        sender.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
    }
    void BallAt(const Vector& at, float conf = 1, const Vector& velocity = Vector(0, 0), float velConf = 1)
    {
        Place(sender.Ball, at, conf, cycle);
        Move(sender.Ball, velocity, velConf, cycle);
    }
    void Teammate(int n, const Vector& at, float conf = 1) { Hold(sender, 'l', n, at, conf, cycle); }
    void Opponent(int n, const Vector& at, float conf = 1) { Hold(sender, 'r', n, at, conf, cycle); }

    // The set as "2 3 4", ascending.
    std::string SetText() const
    {
        std::string text;
        for (int n = 1; n <= 11; ++n)
            if (sender.CommunicateSet.test(static_cast<size_t>(n)))
                text += (text.empty() ? "" : " ") + std::to_string(n);
        return text;
    }
    void Fill()
    {
        // The set is cleared first, so only this call's fill and the scenario members appear, in
        // that order.
        sender.CommunicateSet.reset();
        sender.FillCommunicateSet();
        sender.AddScenarioMembersToSet();
    }
    // The attentionto command issued by the correction, "" for none.
    std::string Attention()
    {
        // The command is reset first, and ValidAt then filters out any command not issued this
        // cycle. Either way, no earlier command can be returned.
        sender.AttentionCommand = Command();
        sender.CorrectAttentionTo();
        return sender.AttentionCommand.ValidAt(sender.CurrentTime) ? sender.AttentionCommand.text : "";
    }
};

#endif
