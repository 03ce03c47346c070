// The formation's construction, its type and the home positions.
#include "positioning/Formations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "worldmodel/PlayMode.h"

namespace {

// Homes keep two metres inside the touch lines.
constexpr float kMaxHomeY = 32;

// The last piece whose threshold the ball's x has reached, or none.
const FracturePoint* PieceFor(const std::vector<FracturePoint>& pieces, float ballX)
{
    const auto found = std::find_if(pieces.rbegin(), pieces.rend(),
                                    [ballX](const FracturePoint& p) { return p.threshold <= ballX; });
    return found != pieces.rend() ? &*found : nullptr;
}

} // namespace

std::string& Formations::PlayerLabelWord = ::PlayerLabel;

Formations::Formations()
{
    InitGridPoints();
    SetFormation(1);
}

void Formations::SetFormation(int type)
{
    if (type < 0 || type >= kFormationTypes) {
        fprintf(stderr, "Wrong formation %d", type);
        return;
    }
    formation_type = type;
}

Vector Formations::GetHomePosition(int n)
{
    if (n < 1 || n > kTeamSize) {
        MyError("Not right number of player in GetHomePosition");
        return Vector(0, 0);
    }
    const int k = n - 1;
    if (Mem == nullptr)
        return Vector(0, 0);
    // Everyone who asks within one Time sees the same home, however the ball estimate moves meanwhile.
    if (HomeCacheTime[k] < Mem->CurrentTime) {
        HomeCache[k] = _GetHomePosition(n, false, Vector(0, 0));
        HomeCacheTime[k] = Mem->CurrentTime;
    }
    return HomeCache[k];
}

Vector Formations::GetHomePositionForBall(const Vector& ball, int n)
{
    return _GetHomePosition(n, true, ball);
}

Vector Formations::_GetHomePosition(int n, bool useGivenPoint, const Vector& given) const
{
    if (n < 1 || n > kTeamSize) {
        MyError("Not right number of player in GetHomePosition");
        return Vector(0, 0);
    }
    if (Mem == nullptr)
        return Vector(0, 0);
    const Memory& m = *Mem;
    const FormationData& data = Data();
    const int k = n - 1;

    Vector ball = given;
    if (!useGivenPoint) {
        ball = Vector(0, 0);
        if (m.BallPositionValid() > 0) {
            ball = m.BallAbsolutePosition();
            ball.x = std::clamp(ball.x, -m.pitch_length / 2, m.pitch_length / 2);
            ball.y = std::clamp(ball.y, -m.pitch_width / 2, m.pitch_width / 2);
        }
    }

    Vector home(0, 0);
    if (const FracturePoint* piece = PieceFor(data.x_pieces[k], ball.x))
        home.x = ball.x * piece->slope + piece->offset;
    // The lateral piece is chosen by how far up the pitch the ball is.
    if (const FracturePoint* piece = PieceFor(data.y_pieces[k], ball.x))
        home.y = piece->slope * ball.y + piece->offset;

    if (home.x > data.max_x[k])
        home.x = data.max_x[k];
    if (home.x < data.min_x[k])
        home.x = data.min_x[k];
    if (std::fabs(home.y) > kMaxHomeY)
        home.y = home.y >= 0 ? kMaxHomeY : -kMaxHomeY;
    // The sweeper never stands ahead of the ball.
    if (data.role[k] == PR_Sweeper && home.x > ball.x)
        home.x = ball.x;
    if (home.x >= m.TheirOffsideLineX)
        home.x = m.TheirOffsideLineX - 1;

    // Someone already near his home is not sent on small corrections; the
    // farther he is from the ball along the pitch, the more is near enough.
    if (m.TeammatePositionValid(n) > 0 && m.CurrentPlayMode == PM_PlayOn) {
        const Vector at = m.TeammateAbsolutePosition(n);
        if (Vector::Distance(at, home) <= std::fabs(at.x - ball.x) / 10 + 1.5f) {
            if (n == m.MyNumber)
                Mem->DebugLog(100, "_GetHomePosition: near home (%.2f,%.2f), so stay at (%.2f,%.2f)",
                              static_cast<double>(home.x), static_cast<double>(home.y), static_cast<double>(at.x),
                              static_cast<double>(at.y));
            return at;
        }
    }
    return home;
}
