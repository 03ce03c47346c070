// The face family toward players and the ball: an unknown target is
// searched for by a scan instead.
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "utility/MyError.h"

namespace {

// Trace level of the opponent, teammate and ball variants; the side-based player variants do not
// trace.
constexpr int kFaceLevel = 30;

bool PlayerKnown(char side, int n, Vector& position)
{
    // Any positive confidence counts as known.
    if (Mem->PlayerPositionValid(side, n) <= 0)
        return false;
    position = Mem->PlayerAbsolutePosition(side, n);
    return true;
}

bool BallKnown(Vector& next)
{
    if (Mem->BallPositionValid() <= 0)
        return false;
    // The ball is faced where it will be next cycle, counting a kick still pending this cycle.
    next = Mem->PredictBallPositionWithPendingKick(1);
    return true;
}

} // namespace

// ---- Players --------------------------------------------------------------

int face_only_body_to_player(char side, int n)
{
    Vector p;
    // An unknown player is searched for with a body scan.
    if (!PlayerKnown(side, n, p))
        return scan_field_with_body();
    return face_only_body_to_point(p.x, p.y);
}

void face_only_neck_to_player(char side, int n)
{
    Vector p;
    // Only the neck-only variant scans with the neck, and it answers nothing.
    if (!PlayerKnown(side, n, p)) {
        scan_field_with_neck();
        return;
    }
    face_only_neck_to_point(p.x, p.y);
}

int face_neck_to_player(char side, int n)
{
    Vector p;
    // Though it turns only the neck toward a known player, an unknown one still falls back to the
    // body scan.
    if (!PlayerKnown(side, n, p))
        return scan_field_with_body();
    return face_neck_to_point(p.x, p.y);
}

int face_neck_and_body_to_player(char side, int n)
{
    Vector p;
    if (!PlayerKnown(side, n, p))
        return scan_field_with_body();
    return face_neck_and_body_to_point(p.x, p.y);
}

int face_only_body_to_opponent(int n)
{
    TraceLog(kFaceLevel, "facing only body to opponent %d", n);
    // Opponent variants pass TheirSide to the player variants.
    return face_only_body_to_player(Mem->TheirSide, n);
}

void face_only_neck_to_opponent(int n)
{
    TraceLog(kFaceLevel, "facing only neck to opponent %d", n);
    face_only_neck_to_player(Mem->TheirSide, n);
}

int face_neck_to_opponent(int n)
{
    TraceLog(kFaceLevel, "facing neck to opponent %d", n);
    return face_neck_to_player(Mem->TheirSide, n);
}

int face_neck_and_body_to_opponent(int n)
{
    TraceLog(kFaceLevel, "facing neck and body to opponent %d", n);
    return face_neck_and_body_to_player(Mem->TheirSide, n);
}

int face_only_body_to_teammate(int n)
{
    TraceLog(kFaceLevel, "facing only body to teammate %d", n);
    // Teammate variants pass MySide to the player variants.
    return face_only_body_to_player(Mem->MySide, n);
}

void face_only_neck_to_teammate(int n)
{
    TraceLog(kFaceLevel, "facing only neck to teammate %d", n);
    face_only_neck_to_player(Mem->MySide, n);
}

int face_neck_to_teammate(int n)
{
    TraceLog(kFaceLevel, "facing neck to teammate %d", n);
    return face_neck_to_player(Mem->MySide, n);
}

int face_neck_and_body_to_teammate(int n)
{
    TraceLog(kFaceLevel, "facing neck and body to teammate %d", n);
    return face_neck_and_body_to_player(Mem->MySide, n);
}

// ---- The ball: where it will be next cycle --------------------------------

int face_only_body_to_ball()
{
    TraceLog(kFaceLevel, "facing body to ball");
    Vector b;
    if (!BallKnown(b))
        return scan_field_with_body();
    return face_only_body_to_point(b.x, b.y);
}

void face_only_neck_to_ball()
{
    TraceLog(kFaceLevel, "facing only neck to ball");
    Vector b;
    if (!BallKnown(b)) {
        scan_field_with_neck();
        return;
    }
    // An unknown ball is searched for with a neck scan, matching the player variant.
    face_only_neck_to_point(b.x, b.y);
}

int face_neck_to_ball()
{
    TraceLog(kFaceLevel, "facing neck to ball");
    Vector b;
    // As for players, the neck variant falls back to a body scan when the ball is unknown.
    if (!BallKnown(b))
        return scan_field_with_body();
    return face_neck_to_point(b.x, b.y);
}

int face_neck_and_body_to_ball()
{
    TraceLog(kFaceLevel, "facing neck and body to ball");
    Vector b;
    if (!BallKnown(b))
        return scan_field_with_body();
    return face_neck_and_body_to_point(b.x, b.y);
}
