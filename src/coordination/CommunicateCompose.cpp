// Communicate: the field groups and the layouts of the message types.
#include <algorithm>
#include <cmath>

#include "coordination/Communicate.h"
#include "coordination/SayCursor.h"
#include "coordination/TransferCoders.h"
#include "utility/MyError.h"

namespace {

void WriteZeros(SayCursor& cursor, int count)
{
    // Zeros stand in for an unknown value, so the fields after it stay at their places in the
    // layout.
    for (int i = 0; i < count; ++i)
        cursor << 0;
}

void WritePosition(SayCursor& cursor, const Vector& p, float conf)
{
    cursor << TransferXCoor(p.x) << TransferYCoor(p.y) << TransferConf(conf);
}

// Reported positions are held on the pitch, its half length and width cut to whole metres.
Vector OnPitch(const OptionInfo& options, const Vector& p)
{
    // Halves are truncated: a 105 m pitch gives ±52, so a player at x = 53.1 is reported at 52.
    const float halfLength = std::trunc(options.pitch_length / 2);
    const float halfWidth = std::trunc(options.pitch_width / 2);
    return Vector(std::clamp(p.x, -halfLength, halfLength), std::clamp(p.y, -halfWidth, halfWidth));
}

} // namespace

void Communicate::EncodeMyPosition(SayCursor& cursor) const
{
    const float conf = MyPosValid();
    if (conf <= 0) {
        WriteZeros(cursor, 4);
        return;
    }
    // My predicted next position is sent, clamped to the pitch, rather than my current one.
    WritePosition(cursor, OnPitch(*this, PredictOwnNextPosition()), conf);
}

void Communicate::EncodeBallPosition(SayCursor& cursor) const
{
    const float conf = BallPositionValid();
    if (conf <= 0) {
        WriteZeros(cursor, 4);
        return;
    }
    // With a known velocity the ball is predicted one cycle ahead, including any pending kick.
    const Vector ball = BallVelocityValid() > 0 ? PredictBallPositionWithPendingKick(1) : BallAbsolutePosition();
    WritePosition(cursor, OnPitch(*this, ball), conf);
}

void Communicate::EncodeBallVelocity(SayCursor& cursor) const
{
    const float conf = BallVelocityValid();
    if (conf <= 0) {
        WriteZeros(cursor, 5);
        return;
    }
    // Next cycle's velocity; a ball at my feet is mine to move.
    const Vector velocity = BallKickable() ? Vector(0, 0) : BallAbsoluteVelocity() * ball_decay;
    cursor << TransferVel(velocity.x) << TransferVel(velocity.y) << TransferConf(conf);
}

void Communicate::EncodePlayer(int n, SayCursor& cursor, bool withNumber) const
{
    // The optional number adds one symbol, so an unknown player still fills the same width.
    const int symbols = withNumber ? 5 : 4;
    if (!ValidPlayerNumber(n)) {
        WriteZeros(cursor, symbols);
        return;
    }
    const char side = n > 0 ? MySide : TheirSide;
    const int unum = std::abs(n);
    const float conf = PlayerPositionValid(side, unum);
    if (conf <= 0) {
        WriteZeros(cursor, symbols);
        return;
    }
    WritePosition(cursor, OnPitch(*this, PlayerAbsolutePosition(side, unum)), conf);
    // Teammates 12..22, opponents 10..0.
    if (withNumber)
        cursor << n + 11;
}

// The type picks the field layout, and the type symbol itself is not written here. Returns false
// for types this function does not compose.
bool Communicate::ComposeSayMessage(char* text, int type) const
{
    SayCursor cursor(text);
    switch (type) {
    case SMT_MeBall:
        EncodeMyPosition(cursor);
        EncodeBallPosition(cursor);
        return true;
    case SMT_MeBallStill:
        EncodeMyPosition(cursor);
        EncodeBallPosition(cursor);
        cursor << TransferConf(BallVelocityValid());
        return true;
    case SMT_MePlayer:
        EncodeMyPosition(cursor);
        EncodePlayer(ReportPlayer, cursor, true);
        return true;
    case SMT_PlayerBall:
        EncodePlayer(ReportPlayer, cursor, true);
        EncodeBallPosition(cursor);
        return true;
    case SMT_BallPosVel:
    case SMT_ScenarioStop:
    case SMT_OppKicked:
    case SMT_OppHasBall:
        EncodeBallPosition(cursor);
        EncodeBallVelocity(cursor);
        return true;
    case SMT_Me:
        EncodeMyPosition(cursor);
        return true;
    case SMT_BallKickable:
        EncodeBallPosition(cursor);
        EncodePlayer(ReportPlayer, cursor, true);
        return true;
    case SMT_Empty:
        // The body is zero-filled, one symbol short of kSayMessageSymbols.
        WriteZeros(cursor, kSayMessageSymbols - 1);
        return true;
    default:
        break;
    }
    if (type >= SMT_OpponentPair && type <= SMT_OpponentPairLast) {
        // Type 19 - n names opponent n: for example, type 20 gives -1. DecodeTeammateMessage
        // inverts this with -(type - 19).
        EncodePlayer(19 - type, cursor, false);
        EncodePlayer(ReportPlayer, cursor, true);
        return true;
    }
    if (type >= SMT_TeammatePair && type <= SMT_TeammatePairLast) {
        // Type 39 + n names teammate n, matching type - 39 in DecodeTeammateMessage.
        EncodePlayer(type - 39, cursor, false);
        EncodePlayer(ReportPlayer, cursor, true);
        return true;
    }
    if (type >= SMT_FastestTeammate && type <= SMT_FastestTeammateLast) {
        EncodeBallPosition(cursor);
        EncodeBallVelocity(cursor);
        return true;
    }
    if (IsSayMessageType(type))
        MyErrorF("ComposeSayMessage: type %d is written by its own protocol", type);
    else
        MyError("sayType not valid!!!");
    return false;
}

bool Communicate::ValidPlayerNumber(int n) const
{
    // The sign selects the side, positive for ours and negative for theirs. 0 and anything beyond
    // ±TeamSize are rejected.
    return n != 0 && n >= -TeamSize() && n <= TeamSize();
}
