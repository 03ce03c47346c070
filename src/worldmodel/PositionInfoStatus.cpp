// PositionInfo: the trace report of the whole world model.
#include <cstdio>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

namespace {

// Every line of the report is traced at this one level.
constexpr int kStatusLevel = 175;
// A number is shown as the hex digit of n % 16, so 10 prints as 'A' and 11 as 'B'.
constexpr char kDigits[] = "0123456789ABCDEF";
// One character per uniform number plus the terminating zero.
constexpr int kNumberRoom = PositionInfo::kMaxTeamSize + 1;

// One character per uniform number: the number as a digit when it qualifies.
template <typename Known>
void NumberMarks(const PositionInfo& world, char* out, Known known)
{
    // The team size is clamped to the buffer, so a larger team never writes past it.
    const int team = world.TeamSize() < kNumberRoom - 1 ? world.TeamSize() : kNumberRoom - 1;
    int n = 1;
    for (; n <= team; ++n)
        out[n - 1] = known(n) ? kDigits[n % 16] : '_';
    // After the loop n is team + 1, so with 11 players the terminator lands in out[11].
    out[n - 1] = '\0';
}

} // namespace

void PositionInfo::ReportWorldStatus() const
{
    if (MyPosValid())
        TraceLog(kStatusLevel,
                 "My Pos: (%.2f, %.2f)\tangle: %.2f\trel_neck: %.2f\tvel: (%.2f %.2f)\tconf: %.2f\tstamina: "
                 "%.2f\tattention: %.0f",
                 OwnPos.x, OwnPos.y, OwnBodyAngle, OwnNeckAngle, OwnVel.Length(), OwnVel.Direction(), OwnPosConf,
                 OwnStamina, static_cast<double>(AttentionTarget));
    else
        TraceLog(kStatusLevel, "My Pos: ( ??, ?? )\tangle: ??\trel_neck: %.2f", OwnNeckAngle);

    if (!BallPositionValid())
        TraceLog(kStatusLevel, "Ball Pos: ( ??, ?? )");
    else if (!BallVelocityValid())
        TraceLog(kStatusLevel, "Ball Pos: ( %.2f, %.2f )conf: %.2f\tVel: ( ??, ?? )", Ball.pos.x, Ball.pos.y,
                 Ball.pos_conf);
    else
        TraceLog(kStatusLevel,
                 "Ball Pos: (%.2f, %.2f)conf: %.2f\tVel: (%.2f,%.2f)dx/dy = (%.2f,%.2f)sp/head conf: %.2f", Ball.pos.x, Ball.pos.y, Ball.pos_conf, Ball.vel.x, Ball.vel.y, Ball.vel.Length(),
                 Ball.vel.Direction(), Ball.vel_conf);

    char mine[kNumberRoom];
    char theirs[kNumberRoom];
    // Numbers with a valid position show as digits and the rest as '_'.
    NumberMarks(*this, mine, [this](int n) { return PlayerPositionValid(MySide, n) != 0; });
    NumberMarks(*this, theirs, [this](int n) { return PlayerPositionValid(TheirSide, n) != 0; });
    TraceLog(kStatusLevel, "Player pos known: team: %s\topp: %s", mine, theirs);

    // The second line appears only while a new sight is pending.
    if (!NewSight)
        return;
    auto inSight = [this](char side, int n) {
        if (side == MySide && n == MyNumber)
            return false;
        const PlayerObject* p = GetPlayer(side, n);
        return p != nullptr && p->sight_time == LastSightTime;
    };
    NumberMarks(*this, mine, [&](int n) { return inSight(MySide, n); });
    NumberMarks(*this, theirs, [&](int n) { return inSight(TheirSide, n); });
    // 'B' shows that the ball was seen in that sight and 'v' that its change was seen too.
    TraceLog(kStatusLevel, "Sight at %d.%d: %c%c team: %s\topp: %s", LastSightTime.cycle, LastSightTime.stopped,
             Ball.sight_time == LastSightTime ? 'B' : '_', Ball.change_time == LastSightTime ? 'v' : '_', mine,
             theirs);
}
