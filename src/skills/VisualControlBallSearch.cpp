// VisualControl: finding a lost ball: turn to where it was last known, else scan with the
// body, one view width per sight.
#include <cstdlib>

#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

constexpr int kSearchLevel = 40;

} // namespace

// Works in two modes: while the ball's place is remembered, one body turn toward it ends the call
// and clears that memory, so later calls scan instead, turning the body about a view's worth at a
// time in search_direction.
void VisualControl::SearchBall(int /*level*/, const char* /*text*/)
{
    TraceLog(kSearchLevel, "searching ball...");
    VisualRequest& ball = ball_request;
    const Time now = Mem->CurrentTime;
    // A ball seen now refreshes the remembered place, moved on by one cycle of its velocity when
    // that is known, so the turn aims at where it will be.
    if (Mem->BallPositionValid() > 0) {
        ball.last_known = true;
        ball.last_position = Mem->BallAbsolutePosition();
        if (Mem->BallVelocityValid() > 0)
            ball.last_position += Mem->BallAbsoluteVelocity();
    }

    if (ball.last_known) {
        TraceLog(kSearchLevel, "last or current ball pos known (%.2f, %.2f)",
                 static_cast<double>(ball.last_position.x), static_cast<double>(ball.last_position.y));
        // A normal width is kept rather than queued again when no sight has come this cycle and
        // sights arrive every cycle.
        if (Mem->CurrentViewWidth == VW_Normal && Mem->LastSightTime != now && Mem->SightIntervalCycles() == 1) {
            TraceLog(kSearchLevel, "keeping normal view width, because sight will be in the next sim step");
        } else {
            QueueViewWidth(VW_Normal);
            TraceLog(kSearchLevel, "setting view width to normal");
        }
        // A fresh coin flip picks the side that the following scan turns go to.
        search_direction = std::rand() / (RAND_MAX + 1.0) < 0.5 ? 1 : -1;
        ball.last_known = false;
        Mem->turn(Mem->AngleTo(ball.last_position));
        turn_neck_to_angle(0);  // a straight neck
        last_search_time = now;
        return;
    }

    const Time sight = Mem->LastSightTime;
    const bool due = Mem->SightDueThisCycle();
    const bool playOn = Mem->CurrentPlayMode == PM_PlayOn;
    // A scan turn is made in three cases: in play on, a sight came this cycle and none is due; a
    // sight is due; or, in play on, the sight came last cycle, no search turn was made last cycle
    // and none is due. Any other case waits.
    if (!(playOn && sight == now && !due)) {
        const bool late = playOn && sight == now - 1 && last_search_time != now - 1 && !due;
        if (!late && !due) {
            TraceLog(kSearchLevel, "it's not a time to turn for scan");
            return;
        }
    }
    last_search_time = now;
    last_eye_time = now;
    // The overlap comes off in either direction.
    Mem->turn(search_direction * 2 * Mem->MyViewAngle() - 3 * Mem->scan_overlap_angle);
}
