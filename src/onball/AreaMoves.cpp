/*
 * Default bodies for the area-routine moves. Each one forwards to the world model Mem, the
 * decision maker h with its Dribbler and cross and shoot parts, or the micro-kick and through-pass
 * helpers.
 */
#include "onball/AreaMoves.h"

#include "onball/Handleball.h"
#include "onball/MicroKicks.h"
#include "onball/ThroughPass.h"
#include "positioning/Offside.h"
#include "runtime/Memory.h"

bool AreaMoves::Tired()
{
    return Mem->MyTired();
}

bool AreaMoves::Danger()
{
    return IsDangerSituation();
}

bool AreaMoves::Dribble(Handleball& h, int type)
{
    // Without a Dribbler, no dribble is tried and the answer is false.
    return h.Dribbler != nullptr && h.Dribbler->GoBaby(type, 1.0f);
}

void AreaMoves::Pass(Handleball& h, const PassOption& option)
{
    h.ExecutePass(option);
}

void AreaMoves::Clear(Handleball& h)
{
    h.ClearByType(false);
}

bool AreaMoves::SelectCrossTarget(Handleball& h)
{
    float angle = 0;
    // The angle that SelectTarget fills in is dropped; the chosen target stays in h's cross part.
    return h.SelectTarget(angle);
}

bool AreaMoves::MicroCrossBall(Handleball& h)
{
    return TheMicroKicks.CanMicroCrossBall(h.Cross::target);
}

void AreaMoves::CrossBall(Handleball& h)
{
    h.cross();
}

float AreaMoves::MyShotChance(Handleball& h)
{
    return h.GetMyShootProbability(1, ShootSkills::Shoot::kUsualStart);
}

float AreaMoves::ReceiverShotChance(Handleball& h, const PassOption& option)
{
    return h.GetShootProbability(option.Receiver(), 1, option.ReceivePoint());
}

void AreaMoves::Shoot(Handleball& h)
{
    h.shoot();
}

bool AreaMoves::ThroughPass()
{
    return ThroughPassAtTheirPenaltyArea();
}

bool AreaMoves::MicroHardestShoot()
{
    return TheMicroKicks.CanMicroHardestShoot(1);
}

float AreaMoves::ShotChanceTo(Handleball& h, const Vector& to)
{
    int danger = 0;
    // The danger value written by shoot_to_point is dropped, and the shot starts from the ball at
    // h's default speed.
    return h.shoot_to_point(Mem->BallAbsolutePosition(), to, h.defaultShotSpeed, danger, Mem->MyNumber);
}

void AreaMoves::KickHardTo(Handleball& h, const Vector& to)
{
    // Asks for twice the maximum ball speed, leaving SmartKickToPoint to cap the kick under
    // KT_Safe.
    h.SmartKickToPoint(2 * Mem->ball_speed_max, to, KT_Safe);
}
