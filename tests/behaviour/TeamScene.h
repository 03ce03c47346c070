/*
 * Builds one test player on the shipped formation file and gives tests short ways to place mates,
 * opponents and the ball, and to read the command queued this cycle. The constructor loads the
 * formation and starts play on with full stamina and effort at cycle 100. Every call of At clears
 * the queued command, so QueuedType shows only what was queued since.
 */
#ifndef QUORVANE_TESTS_TEAMSCENE_H
#define QUORVANE_TESTS_TEAMSCENE_H

#include <string>

#include "behaviour/MainDecision.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "positioning/FormationFileWorld.h"
#include "worldmodel/Command.h"

// A player of side 'l' with the shipped formation, in play on at cycle 100
// with full stamina; the team objects start fresh and are left fresh
// (FormationFileWorld resets them).
struct TeamScene : FormationFileWorld {
    explicit TeamScene(int number = 7) : FormationFileWorld(number)
    {
        // The formation file is reached relative to the build's QV_TEST_DATA path.
        UsePath(std::string(QV_TEST_DATA) + "/../../team/formations.conf");
        LoadFormationFile();
        m.ActionInfo::Initialize();
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        // EffortDecStamina is set to stamina_max times effort_dec_thr.
        m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
        At(100);
    }
    void At(int cycle)
    {
        Now(cycle);
        // Resetting the type keeps a command from an earlier cycle from being read as this
        // cycle's.
        m.CurrentCommand->type = CMD_none;
    }

    // Standing still where seen this cycle.
    void Mate(int n, const Vector& at, float body = 0)
    {
        PlayerObject* p = m.GetPlayer(m.MySide, n);
        // A player not yet known is created first, so Mate and Opponent work for any number.
        if (p == nullptr)
            p = m.GetNewPlayer(m.MySide, n);
        Place(*p, at, m.CurrentTime.cycle);
        Move(*p, Vector(0, 0), m.CurrentTime.cycle);
        p->body_ang = body;
        p->body_time = m.CurrentTime;
        p->body_conf = 1;
    }
    void Opponent(int n, const Vector& at)
    {
        PlayerObject* p = m.GetPlayer(m.TheirSide, n);
        if (p == nullptr)
            p = m.GetNewPlayer(m.TheirSide, n);
        Place(*p, at, m.CurrentTime.cycle);
        Move(*p, Vector(0, 0), m.CurrentTime.cycle);
    }
    void Ball(const Vector& at, const Vector& velocity = Vector(0, 0), float conf = 1)
    {
        Place(m.Ball, at, m.CurrentTime.cycle, conf);
        Move(m.Ball, velocity, m.CurrentTime.cycle, conf);
    }

    const Command& Queued() const { return *m.CurrentCommand; }
    // A command that is not valid at the current time reads as CMD_none, so an old command never
    // passes for a new one.
    int QueuedType() const { return m.CurrentCommand->ValidAt(m.CurrentTime) ? m.CurrentCommand->type : CMD_none; }
};

#endif
