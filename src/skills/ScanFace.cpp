// Pointing the eyes: the neck to an angle, scans by one view width per
// sight, and the face family toward points, players and the ball.
#include "skills/ScanFace.h"

#include <cmath>

#include "runtime/Memory.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kFaceLevel = 30;
constexpr int kScanLevel = 40;
// Closer than this, in degrees, counts as facing.
constexpr float kFacingTolerance = 1;

bool BodyFaces(float e)
{
    // The angle is already relative to the body, so it is compared with zero directly.
    return std::fabs(e) < kFacingTolerance;
}

bool NeckFaces(float e)
{
    // The difference is normalized so that neck 179 against target -179 counts as 2 degrees apart,
    // not 358.
    return std::fabs(GetNormalizeAngleDeg(Mem->MyNeckRelAng() - e)) < kFacingTolerance;
}

float PredictedAngleTo(float x, float y)
{
    return Mem->PredictedAngleTo(Vector(x, y));
}

// One view width minus the overlap that keeps successive views joined.
float ScanStep()
{
    // For example, a view angle of 45 and an overlap of 5 make each scan step 85 degrees.
    return 2 * Mem->MyViewAngle() - Mem->scan_overlap_angle;
}

Vector BallNextPosition()
{
    // The ball is predicted one cycle ahead, counting a kick still pending, so the eyes go where
    // it will be.
    return Mem->PredictBallPositionWithPendingKick(1);
}

} // namespace

void turn_neck_to_angle(float angle)
{
    // The wanted change is normalized. For example, wanted 80 with the neck at -90 gives 170.
    const float turn = GetNormalizeAngleDeg(angle - Mem->MyNeckRelAng());
    // Already there: a neck turn queued earlier this cycle would carry the
    // neck away again.
    if (turn == 0) {
        // The neck command is cleared only when it was queued for this very cycle.
        if (Mem->NeckCommand.ValidAt(Mem->CurrentTime))
            Mem->NeckCommand.type = CMD_none;
        return;
    }
    Mem->turn_neck(turn);
}

// ---- Scans ----------------------------------------------------------------

int scan_field_with_body()
{
    const bool due = Mem->SightDueThisCycle();
    TraceLog(kScanLevel, "scan_field_with_body (%d)", due ? 1 : 0);
    // With no sight due nothing is queued and 1 is returned.
    if (!due)
        return 1;
    Mem->turn(ScanStep());
    return 0;
}

void scan_field_with_neck()
{
    const bool due = Mem->SightDueThisCycle();
    TraceLog(kScanLevel, "scan_field_with_neck (%d)", due ? 1 : 0);
    if (!due)
        return;
    // Within a degree of the neck's maximum, the scan wraps back to the minimum. Otherwise it
    // steps one scan width, limited to what the neck can still turn.
    if (Mem->MyNeckRelAng() >= Mem->maxneckang - 1)
        turn_neck_to_angle(Mem->minneckang);
    else
        Mem->turn_neck(Mem->LimitNeckTurn(ScanStep()));
}

namespace {

// The width by the ball's distance: narrow when it is about to be played.
void ScanViewWidth(float ballDistance, bool theyComeFirst)
{
    // When they reach the ball first or level, narrow view is taken already within 4 metres
    // instead of 2.
    const float narrowWithin = theyComeFirst ? 4 : 2;
    if (ballDistance < narrowWithin) {
        TraceLog(kScanLevel, "I too far for ball so change view width to narrow");
        Mem->change_view_width(VW_Narrow);
    } else if (ballDistance > Mem->dist_to_wide_view) {
        // Already wide is what a far ball wants: leave it so.
        if (Mem->CurrentViewWidth != VW_Wide) {
            TraceLog(kScanLevel, "I too far for ball so change view width to wide");
            Mem->change_view_width(VW_Wide);
        }
    } else if (Mem->CurrentViewWidth != VW_Normal) {
        TraceLog(kScanLevel, "I close for ball so change view width to normal");
        Mem->change_view_width(VW_Normal);
    }
}

} // namespace

void scan_field()
{
    // The side flips only on cycles when a sight is due, so successive sights look alternately
    // either side of the ball.
    static int side = 1;
    const Vector ball = BallNextPosition();
    ScanViewWidth(Mem->DistanceTo(ball), TheTeamPositioning().OpponentFirstToBall());

    if (!Mem->SightDueThisCycle()) {
        Mem->NeckCommand.type = CMD_none;
        TraceLog(kScanLevel, "scan_field: it is not a time to turn to scan");
        return;
    }
    // In wide view the offset is 30 degrees; otherwise it is the view angle less 15.
    const float offset = Mem->CurrentViewWidth == VW_Wide ? 30 : Mem->MyViewAngle() - 15;
    const int used = side;
    const float a = GetNormalizeAngleDeg(Mem->PredictedAngleTo(ball) + used * offset);
    side = -side;
    // If the neck alone can face the offset angle, it turns there fully.
    if (Mem->CanFaceAngleFromBodyWithNeck(a)) {
        TraceLog(50, "scan_field:turn neck to angle:%f (%d)", static_cast<double>(a), used);
        turn_neck_to_angle(a);
        return;
    }
    // Otherwise the neck turns as far as it can. If the ball is still visible that way, the neck
    // moves only when the ball is more than 10 metres off.
    const float neckTurn = Mem->LimitNeckTurn(a - Mem->MyNeckRelAng());
    if (Mem->CanSeeAngleFromBodyWithNeck(neckTurn)) {
        TraceLog(kScanLevel, "scan_field: try just see ball");
        if (Mem->BallDistance() > 10)
            Mem->turn_neck(neckTurn);
        return;
    }
    TraceLog(kScanLevel, "scan_field: we can not face ball, so scan field with neck");
    scan_field_with_neck();
}

// ---- Facing a point -------------------------------------------------------

int face_only_body_to_point(float x, float y)
{
    TraceLog(kFaceLevel, "facing only body to point (%.1f %.1f)", static_cast<double>(x), static_cast<double>(y));
    const float e = PredictedAngleTo(x, y);
    if (BodyFaces(e)) {
        TraceLog(kFaceLevel, "Already close enough");
        return 1;
    }
    // The body turns by the whole angle, and 0 reports a queued command.
    Mem->turn(e);
    return 0;
}

void face_only_neck_to_point(float x, float y)
{
    TraceLog(kFaceLevel, "facing only neck to point (%.1f %.1f)", static_cast<double>(x), static_cast<double>(y));
    const float e = PredictedAngleTo(x, y);
    if (NeckFaces(e)) {
        TraceLog(kFaceLevel, "Already close enough");
        return;
    }
    // The neck turns only when the angle is within its reach; otherwise nothing is queued and only
    // a trace is left.
    if (Mem->CanSeeAngleFromBodyWithNeck(e))
        Mem->turn_neck(Mem->LimitNeckTurn(e - Mem->MyNeckRelAng()));
    else
        TraceLog(kFaceLevel, "can't face point (%.1f %.1f) with only neck (%.1f)", static_cast<double>(x),
                 static_cast<double>(y), static_cast<double>(e));
}

int face_neck_to_point(float x, float y)
{
    TraceLog(kFaceLevel, "facing neck to point (%.1f %.1f)", static_cast<double>(x), static_cast<double>(y));
    const float e = PredictedAngleTo(x, y);
    if (NeckFaces(e)) {
        TraceLog(kFaceLevel, "Already close enough");
        return 1;
    }
    if (Mem->CanFaceAngleFromBodyWithNeck(e)) {
        TraceLog(kFaceLevel, "can face with neck");
        turn_neck_to_angle(e);
        return 1;
    }
    // The most the body can turn this cycle.
    const float m = Mem->MaxEffectiveTurn();
    // The body alone can reach the angle, so the neck is recentred and ends facing with the body.
    if (std::fabs(e) < m) {
        TraceLog(kFaceLevel, "can't face with neck, can with body");
        Mem->turn(e);
        turn_neck_to_angle(0);
        return 0;
    }
    TraceLog(kFaceLevel, "can't face with neck or body alone, turning both");
    Mem->turn(e);
    // What the body cannot turn this cycle is left to the neck.
    float rest = e > 0 ? e - m : e + m;
    if (rest < Mem->minneckang) {
        rest = Mem->minneckang;
        TraceLog(kFaceLevel, "couldn't face all the way");
    } else if (rest > Mem->maxneckang) {
        rest = Mem->maxneckang;
        TraceLog(kFaceLevel, "couldn't face all the way");
    }
    turn_neck_to_angle(rest);
    return 0;
}

int face_neck_and_body_to_point(float x, float y)
{
    TraceLog(kFaceLevel, "facing neck and body to point (%.1f %.1f)", static_cast<double>(x),
             static_cast<double>(y));
    const float e = PredictedAngleTo(x, y);
    const float m = Mem->MaxEffectiveTurn();
    if (BodyFaces(e) && NeckFaces(e)) {
        TraceLog(kFaceLevel, "Already close enough");
        return 1;
    }
    // The body cannot get there in one turn, so the split between body and neck is left to
    // face_neck_to_point.
    if (std::fabs(e) >= m)
        return face_neck_to_point(x, y);
    TraceLog(kFaceLevel, "Can get both neck and body there");
    face_only_body_to_point(x, y);
    // Recentring the neck makes it face the point along with the body.
    turn_neck_to_angle(0);
    return 0;
}
