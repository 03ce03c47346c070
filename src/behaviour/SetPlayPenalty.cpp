// SetPlay: the start of the penalty shoot-out, the taker order, the setup and ready modes and the count of the kicks.
#include <algorithm>
#include <cmath>
#include <utility>

#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/StaticBall.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// Farther than this from the spot, the taker walks there before he looks
// for the ball.
constexpr float kNearSpot = 3;
// The others wait on this circle round the centre spot, 1.5 m apart.
constexpr float kCircleRadius = 8;
constexpr float kCircleStep = 1.5f;

bool IAmOurGoalie()
{
    return Mem->MyNumber == Mem->goalie_number;
}

// My place on the centre circle, on the side of the goal in use, pulled in
// by `inward` metres.
Vector CirclePlace(int sign, float inward)
{
    const float y = static_cast<float>(Mem->MyNumber - 6) * kCircleStep;
    const float x = std::sqrt(std::max(0.0f, kCircleRadius * kCircleRadius - y * y)) - inward;
    return Vector(x * static_cast<float>(sign), y);
}

void WaitOnCircle(const char* who, int sign, float inward, const Vector& spot)
{
    Mem->DebugLog(10, "%s: go to central cicle", who);
    if (!ThePlayPosition.MoveToPos(CirclePlace(sign, inward), 5, 0, true))
        face_neck_and_body_to_point(spot.x, spot.y);
}

} // namespace

float SetPlay::PenaltyGoalieDistance(float d)
{
    const float least = 0.6f * Mem->catchable_area_l;
    const float most = 11;
    d = std::max(d, least);
    return d >= most ? most : d;
}

void SetPlay::StartPenaltyMode(char side)
{
    if (Mem == nullptr) {
        MyError("SetPlay: no world model");
        return;
    }
    if (side != 'l' && side != 'r') {
        MyErrorF("SetPlay: penalty shoot-out at the goal of side %c refused", side);
        return;
    }
    // A second exchange would undo the first.
    if (PenaltyMode) {
        Mem->DebugLog(10, "SetPlay: penalty mode already started");
        return;
    }
    PenaltyMode = true;
    PenaltySign = side == 'l' ? -1 : 1;
    if (Mem->MySide == 'r')
        PenaltySign = -PenaltySign;
    // "Their" penalty area is the one in front of the goal in use.
    if (PenaltySign < 0)
        std::swap(Mem->MyPenaltyArea, Mem->TheirPenaltyArea);
    OurPenaltyKicks = 0;
    TheirPenaltyKicks = 0;
    Mem->DebugLog(10, "SetPlay: start penalty mode with sign: %d", PenaltySign);
}

bool SetPlay::IAmPenaltyTaker() const
{
    const int size = Mem->team_size;
    if (size <= 0)
        return false;
    return size - OurPenaltyKicks % size == Mem->MyNumber;
}

Vector SetPlay::PenaltySpot() const
{
    const Memory& m = *Mem;
    return Vector((m.pitch_length / 2 - m.pen_dist_x) * static_cast<float>(PenaltySign), 0);
}

bool SetPlay::MyPenaltySetup()
{
    Memory& m = *Mem;
    const Vector spot = PenaltySpot();
    if (IAmPenaltyTaker()) {
        if (m.DistanceTo(spot) > kNearSpot) {
            m.DebugLog(10, "MyPenaltySetup: go to fixed pos there must be ball");
            ThePlayPosition.MoveToPos(spot, 5, 1, true);
            scan_field_with_neck();
            return true;
        }
        m.DebugLog(10, "MyPenaltySetup: go to static ball");
        // Behind the ball as seen from the goal.
        if (go_to_static_ball(PenaltySign == 1 ? 180 : 0) == 1) {
            face_neck_and_body_to_ball();
            m.change_view_width(VW_Narrow);
        } else {
            face_only_neck_to_ball();
        }
        return true;
    }
    if (IAmOurGoalie()) {
        m.DebugLog(10, "MyPenaltySetup: go behind the goal");
        // The ball waits on the spot while I look away from it.
        m.HearBall(spot.x, spot.y, 1.0f, 10, m.CurrentTime);
        const Vector beside((m.pitch_length / 2 + 2) * static_cast<float>(PenaltySign), 17);
        ThePlayPosition.MoveToPos(beside, 5, 0, true);
        m.change_view_width(VW_Narrow);
        return true;
    }
    WaitOnCircle("MyPenaltySetup", PenaltySign, 0, spot);
    return true;
}

bool SetPlay::TheirPenaltySetup()
{
    Memory& m = *Mem;
    if (!IAmOurGoalie()) {
        WaitOnCircle("TheirPenaltySetup", PenaltySign, kCircleStep, PenaltySpot());
        return true;
    }
    float d = 0.6f * m.catchable_area_l;
    if (m.pen_allow_mult_kicks)
        d = PenaltyGoalieDistance(m.pen_max_goalie_dist_x);
    const float x = (m.pitch_length / 2 - d) * static_cast<float>(PenaltySign);
    // Across the goal mouth: a step either way along the line.
    if (!ThePlayPosition.MoveToPos(Vector(x, 0), 5, 0, true))
        face_only_body_to_point(m.MyX(), 777);
    if (m.BallPositionValid() < 0.95f)
        face_only_neck_to_point(-m.BallX(), 0);
    else
        face_only_neck_to_ball();
    m.change_view_width(VW_Narrow);
    return true;
}

bool SetPlay::MyPenaltyReady()
{
    Memory& m = *Mem;
    // Just inside a post: 0.2 m for a ball on the spot, more the farther
    // the ball lies off the middle.
    const float g = m.goal_width / 2;
    const float b = std::max(15 * std::fabs(m.BallY()), 0.2f);
    const float t = std::min(g - 0.01f, std::max(0.92f * g, g - b));

    if (!IAmPenaltyTaker())
        return true;
    if (m.pen_allow_mult_kicks) {
        m.DebugLog(10, "IN PEN READY: stop ball");
        TheActions.ExecuteStopBall();
        return true;
    }
    m.DebugLog(10, "MyPenaltyReady: select buffer =%.2f", AsDouble(g - t));
    ReseedRandom();
    PenaltyTargetY = range_int_random(2) != 0 ? t : -t;

    const int goalie = m.TheirGoalieNumber;
    if (goalie != 0) {
        const float conf = m.OpponentPositionValid(goalie);
        if (conf < 0.9f && std::fabs(m.MyNeckRelAng()) > 5) {
            face_only_neck_to_point(52.0f * static_cast<float>(PenaltySign), 0);
            m.DebugLog(10, "MyPenaltyReady: try to see goalie");
            return true;
        }
        if (conf >= 0.9f && std::fabs(m.OpponentY(goalie)) > 0.1f) {
            m.DebugLog(10, "MyPenaltyReady: goalie may be in wrong position, so not use random function");
            PenaltyTargetY = m.OpponentY(goalie) >= 0 ? -t : t;
        }
    }
    m.DebugLog(10, "MyPenaltyReady: make kick to y = %.2f", AsDouble(PenaltyTargetY));
    m.DebugLog(10, "MyPenaltyReady: pen_allow_mult_kicks is false, so use simple kick");
    TheActions.SmartKickToPoint(2 * m.ball_speed_max,
                                Vector(m.pitch_length / 2 * static_cast<float>(PenaltySign), PenaltyTargetY),
                                KT_SetPlay);
    return true;
}

bool SetPlay::TheirPenaltyReady()
{
    Memory& m = *Mem;
    if (!IAmOurGoalie())
        return true;
    if (m.BallPositionValid() != 0)
        face_only_neck_to_ball();
    else
        face_only_neck_to_point(-52.5f * static_cast<float>(PenaltySign), 0);
    return true;
}

bool SetPlay::MyPenaltyMissScore()
{
    Memory& m = *Mem;
    if (m.CurrentTime - MyPenaltyCountTime > m.pen_setup_wait) {
        m.DebugLog(10, "MyPenaltyMissScore: we make next kick");
        MyPenaltyCountTime = m.CurrentTime;
        ++OurPenaltyKicks;
    }
    return true;
}

bool SetPlay::TheirPenaltyMissScore()
{
    Memory& m = *Mem;
    if (m.CurrentTime - TheirPenaltyCountTime > m.pen_setup_wait) {
        m.DebugLog(10, "TheirPenaltyMissScore: ther make next kick");
        TheirPenaltyCountTime = m.CurrentTime;
        ++TheirPenaltyKicks;
    }
    return true;
}
