#ifndef QUORVANE_TESTS_DEFENSESCENE_H
#define QUORVANE_TESTS_DEFENSESCENE_H

#include "behaviour/TeamScene.h"

// The team's positioning with the race to the ball given by the test once
// it calls Race; before that the estimate is the object's own.
struct ScriptedRace : PlayPosition {
    bool scripted = false;
    int mate = 0;
    int mateCycles = kNoCycles;
    Vector matePoint{0, 0};
    int opponent = 0;
    int opponentCycles = kNoCycles;
    Vector opponentPoint{0, 0};

    int FastestTeammate() const override { return scripted ? mate : PlayPosition::FastestTeammate(); }
    int FastestOpponent() const override { return scripted ? opponent : PlayPosition::FastestOpponent(); }
    int FastestTeammateCycles() const override
    {
        return scripted ? mateCycles : PlayPosition::FastestTeammateCycles();
    }
    int FastestOpponentCycles() const override
    {
        return scripted ? opponentCycles : PlayPosition::FastestOpponentCycles();
    }
    bool FastestTeammateCanIntercept() const override
    {
        return scripted ? mate != 0 && mateCycles < kNoCycles : PlayPosition::FastestTeammateCanIntercept();
    }
    bool FastestOpponentCanIntercept() const override
    {
        return scripted ? opponent != 0 && opponentCycles < kNoCycles : PlayPosition::FastestOpponentCanIntercept();
    }
    Vector FastestTeammateInterceptPoint() const override
    {
        return scripted ? matePoint : PlayPosition::FastestTeammateInterceptPoint();
    }
    Vector FastestOpponentInterceptPoint() const override
    {
        return scripted ? opponentPoint : PlayPosition::FastestOpponentInterceptPoint();
    }
};

// A defending player of the shipped formation (2 D L, 3 S C, 4 D C, 5 D R,
// 6 M L, 7 M C, 8 M R, 9 F L, 10 F C, 11 F R), with the team's positioning
// under the test's control.
struct DefenseScene : TeamScene {
    explicit DefenseScene(int number, const Vector& at = Vector(-20, 0), float body = 0) : TeamScene(number)
    {
        Me(at, 100, body);
    }

    // Our fastest (0: nobody) and theirs, their cycles and points.
    void Race(int mate, int mateCycles, const Vector& matePoint, int opponent, int opponentCycles,
              const Vector& opponentPoint)
    {
        team.scripted = true;
        team.mate = mate;
        team.mateCycles = mateCycles;
        team.matePoint = matePoint;
        team.opponent = opponent;
        team.opponentCycles = opponentCycles;
        team.opponentPoint = opponentPoint;
    }
    // Opponent n standing there, his body seen this cycle.
    void Facing(int n, const Vector& at, float body, float conf = 1)
    {
        Opponent(n, at);
        PlayerObject* p = m.GetPlayer(m.TheirSide, n);
        p->body_ang = body;
        p->body_time = m.CurrentTime;
        p->body_conf = conf;
    }
    void Stamina(float share) { m.OwnStamina = share * m.stamina_max; }

    ScriptedRace team;
};

#endif
