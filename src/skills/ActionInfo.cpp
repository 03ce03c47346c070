#include "skills/ActionInfo.h"

#include <algorithm>

#include "geometry/AngleTrig.h"
#include "skills/WorldInterception.h"

void ActionInfo::Initialize()
{
    fastestTeammateTime = Time(0, 0);
    fastestOpponentTime = Time(0, 0);

    // Room for every number the option allows, and at least a full team, so
    // that the range checks below never see a table shorter than a team.
    const int room = std::max(team_size, static_cast<int>(kMaxTeamSize)) + 1;
    ownIntInfo.assign(room, InterceptInfo());
    otherIntInfo.assign(room, InterceptInfo());
    for (int n = 0; n < room; ++n) {
        ownIntInfo[n].time = Time(-1, 0);
        otherIntInfo[n].time = Time(-1, 0);
    }

    kickToMyselfActive = 0;
    lookaheadMode = -2;
    cycleMinCycles = -1;
    cycleMinTime = Time(-1, 0);
    for (int a = 0; a <= 180; ++a) {
        sinTable[a] = SinDeg(static_cast<float>(a));
        cosTable[a] = CosDeg(static_cast<float>(a));
    }
    RefreshBallDecayTables();
    // From now on the world's look-ahead can ask who gets the ball.
    SetInterceptionQueries(&TheWorldInterception);
}

void ActionInfo::SetPassInfo(int receiver, int passer, const Time& now)
{
    passReceiver = receiver;
    passPasser = passer;
    passTime = now;
}
