// Handleball: the decision of a cycle with the ball, in its order of steps.
#include "onball/Handleball.h"

#include <cmath>
#include <new>

#include "onball/MicroKicks.h"
#include "onball/OnBallScenario.h"
#include "runtime/Memory.h"

namespace {

constexpr int kLevel = 10;

}  // namespace

// Example: at x 45 a shot needs probability above 0.55. At x 42 exactly, it needs above 0.85.
bool Handleball::ShotWorthTaking(float myX, float probability)
{
    return myX > 42 ? probability > 0.55f : probability > 0.85f;
}

int Handleball::HandleBall()
{
    Memory& m = *Mem;
    // 0 means nothing was done this cycle because the ball is not kickable.
    if (!m.BallKickable(0))
        return 0;

    // Outside their penalty area the threshold is a hair above 0.5, so a pass rated exactly 0.5 is
    // not enough there.
    MinPassConfidence = m.TheirPenaltyArea.IsInside(m.MyPos()) ? 0.5f : 0.5001f;

    if (Dribbler == nullptr) {
        // The dribbler is made once and kept. If allocation fails, 0 is returned and the next call
        // tries again.
        Dribbler.reset(new (std::nothrow) Dribble(SelectMyDribbleTarget(), 0.5f));
        if (Dribbler == nullptr)
            return 0;
    }

    BallRegion = GetBallRegion(m.BallAbsolutePosition());
    m.DebugLog(kLevel, "Ball region %.0f", static_cast<double>(BallRegion));
    if (BallRegion == -1) {
        m.DebugLog(kLevel, "ball region is -1, that's why complex hadleball's impossible, call clear ball");
        // With no region the whole decision below is skipped for an unforced clear.
        return ClearByType(false) ? 1 : 0;
    }

    if (IsCovered())
        return PlayCovered();

    // Returns 0 without a kick and leaves the ball to the teammate.
    if (LeaveToTeammate())
        return 0;

    if (DashToKeepBall())
        return 1;

    // A ball velocity known with confidence below 0.7 is stopped before any plan that depends on
    // it.
    if (m.BallVelocityValid() < 0.7f) {
        m.DebugLog(kLevel, "Handleball::ball velocity is not valid, stopping it");
        ExecuteStopBall();
        return 1;
    }

    if (ShotWorthTaking(m.MyX(), GetMyShootProbability(1, kUsualStart))) {
        shoot();
        return 1;
    }

    if (TheMicroKicks.CanMicroAvoidGoalie(1))
        return 1;

    // The pass tables are filled here, so BestShooterOption below comes from this cycle.
    FillPassTables();
    RefreshCongestion();
    Dribbler->SetTarget(SelectMyDribbleTarget());

    if (BestShooterOption != nullptr) {
        const float q = GetShootProbability(BestShooterOption->Receiver(), 1, BestShooterOption->ReceivePoint());
        // The best shooter is passed to in advance when his shot probability reaches 0.6.
        if (q >= 0.6f) {
            m.DebugLog(kLevel, "most possible shooter %.0f with shoot conf %.2f, pass him in advance",
                       static_cast<double>(BestShooterOption->Receiver()), static_cast<double>(q));
            ExecutePass(*BestShooterOption);
            return 1;
        }
    }

    if (WorkScenario()) {
        m.DebugLog(kLevel, "Handleball :: in scenarion");
        return 1;
    }

    // Regions 1..6 have their own play. Every other region, such as 7..11, plays as at their
    // penalty area.
    switch (BallRegion) {
    case 1:
        PlayInArea1();
        break;
    case 2:
        PlayInArea2();
        break;
    case 3:
        PlayInArea3();
        break;
    case 4:
        PlayInArea4();
        break;
    case 5:
        PlayInArea5();
        break;
    case 6:
        PlayInArea6();
        break;
    default:
        play_at_their_penalty_area();
        break;
    }
    return 1;
}

bool Handleball::IsCovered() const
{
    Memory& m = *Mem;
    const int o = m.ClosestOpponent();
    if (o != 0 && m.OpponentPositionValid(o) == 1.0f && m.BallKickableForOpponent(o, 0))
        return true;
    if (m.NumTeamlessPlayers() > 0 &&
        Vector::Distance(m.ClosestTeamlessPlayerPosition(), m.BallAbsolutePosition()) <= m.kickable_area)
        return true;
    const float tackle = o != 0 ? m.GetOpponentTackleProb(m.ClosestOpponentToBall(), m.BallAbsolutePosition()) : 0;
    return tackle > 0.7f && m.MyPenaltyArea.IsInside(m.MyPos());
}

bool Handleball::GoalieCoversShot(float direction) const
{
    Memory& m = *Mem;
    const int goalie = m.TheirGoalieNumber;
    if (goalie == 0 || m.OpponentPositionValid(goalie) == 0)
        return false;
    // A shot along the goal line never crosses it: nobody covers it there.
    const float c = CosDeg(direction);
    if (std::fabs(c) < 1e-6f)
        return false;
    const Vector ball = m.BallAbsolutePosition();
    // This is the y where the shot meets their goal line. Example: if the line is 12.5 ahead of a
    // ball at y 0, a 10° shot crosses near y 2.2.
    const float crossing = ball.y + SinDeg(direction) / c * (m.pitch_length / 2 - ball.x);
    const float gap = std::fabs(crossing - m.OpponentY(goalie));
    if (gap > 7.0f || std::fabs(m.MyY()) <= 5.0f)
        return false;
    m.DebugLog(kLevel, "opponent goalie cover goal (%.2f)", static_cast<double>(gap));
    return true;
}

int Handleball::PlayCovered()
{
    Memory& m = *Mem;
    if (m.TheirPenaltyArea.IsInside(m.MyPos())) {
        const float direction = GetMyShootDirection();
        float angle = 0;
        // A cross replaces the shot only when the goalie covers it and SelectTarget finds a
        // target. Otherwise the shot is a fast, hard kick.
        if (GoalieCoversShot(direction) && SelectTarget(angle)) {
            m.DebugLog(kLevel, "Handleball:making cross then i cover");
            cross();
            return 1;
        }
        m.DebugLog(kLevel, "shoot when i am covered");
        SmartKickToGlobalAngle(2 * m.ball_speed_max, direction, KT_Fast);
        return 1;
    }

    FillPassTables();
    RefreshCongestion();
    // A pass is made only beyond x -30 and only if an option exists. Otherwise the ball is cleared
    // in one forced kick.
    if (m.MyX() > -30 && MostConfidentOption != nullptr) {
        m.DebugLog(kLevel, "pass when i am covered");
        ExecutePass(*MostConfidentOption);
        return 1;
    }
    m.DebugLog(kLevel, "i am covered, clear at one kick");
    return ClearByType(true) ? 1 : 0;
}

bool Handleball::LeaveToTeammate() const
{
    Memory& m = *Mem;
    const int mate = m.ClosestTeammateToBall(false);
    // The ball is left when the teammate nearest it can kick it and either has a higher number or,
    // with no offside-line player known, stands more than 0.1 ahead of me.
    if (mate != 0 && m.BallKickableForTeammate(mate, 0) &&
        (mate > m.MyNumber || (m.TheirOffsideLinePlayer == 0 && m.TeammateX(mate) > m.MyX() + 0.1f))) {
        m.DebugLog(kLevel, "Handle:: ball is kickable for tm %.0f, so do not kick ball (x=%.2f)",
                   static_cast<double>(mate), static_cast<double>(m.TeammateX(mate)));
        return true;
    }
    m.DebugLog(kLevel, "Handle: closest tm to ball is %.0f with dist %.2f", static_cast<double>(mate),
               static_cast<double>(mate != 0 ? m.TeammateDistanceToBall(mate) : 100));
    return false;
}

bool Handleball::DashToKeepBall()
{
    Memory& m = *Mem;
    const float power = m.LimitDashPowerByStamina(m.maxpower);
    const Vector me = m.PredictOwnPositionAfterDashes(1, power, 0);
    const Vector ball = m.PredictBallPosition(1);
    const float reach = m.MyKickableArea();
    const float now = m.BallDistance();
    const float after = Vector::Distance(me, ball);
    m.DebugLog(kLevel, "Handle:dist to ball=%.4f; my_kickable_area=%.2f; after_dash_dist=%.4f",
               static_cast<double>(now), static_cast<double>(reach), static_cast<double>(after));
    if (reach - now < 0.05f && reach - after > 0.1f) {
        m.DebugLog(kLevel, "May be ball not kickable, so make addition dash");
        m.dash(power);
        return true;
    }
    return false;
}

bool Handleball::WorkScenario()
{
    return TheOnBallScenario().WorkScenario();
}

void Handleball::RefreshCongestion()
{
    MyCongestion = PassCongestion(Mem->MyPos());
    Mem->DebugLog(kLevel, "My congestion %.9f", static_cast<double>(MyCongestion));
}
