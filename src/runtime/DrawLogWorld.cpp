// DrawLog: the ball, the players and the home positions drawn from the world model.
#include "runtime/DrawLog.h"
#include "runtime/FormationQueries.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

// The world model drawn into the lists: what the agent believes, with its confidences.

void DrawLog::DrawBall(int variant)
{
    // Nothing is drawn without a world model or while the ball's position confidence is zero; that
    // same confidence, read again below, becomes the Pv value of the labels.
    if (Mem == nullptr || Mem->BallPositionValid() == 0)
        return;
    const Vector ball = Mem->BallAbsolutePosition();
    const double conf = Mem->BallPositionValid();
    AddCircle(ball, BallDiscRadius, BallColour, true);
    AddCircle(ball, BallRingRadius, BallColour, false);
    // Variant 1 labels only position and confidence and returns before any velocity is read.
    if (variant == 1) {
        std::snprintf(label, sizeof(label), "(%.1f,%.1f)Pv(%.2f)", static_cast<double>(ball.x),
                      static_cast<double>(ball.y), conf);
        AddString(ball.x, ball.y, label, LabelColour);
        return;
    }
    // Variant 0, negative variants and those above 5 stop here with just the disc and ring, and so
    // does any variant while the velocity confidence is zero.
    if (variant < 2 || variant > 5 || Mem->BallVelocityValid() == 0)
        return;

    const Vector vel = Mem->BallAbsoluteVelocity();
    const double velConf = Mem->BallVelocityValid();
    // Variant 4 skips this one-cycle velocity arrow; it only gets the rest-point arrow below.
    if (variant == 2 || variant == 3 || variant == 5)
        AddArrow(ball, ball + vel, BallArrowColour);
    if (variant == 2)
        std::snprintf(label, sizeof(label), "V(%.1f,%.1f)Vv(%.2f)", static_cast<double>(vel.x),
                      static_cast<double>(vel.y), velConf);
    else if (variant == 3)
        std::snprintf(label, sizeof(label), "P(%.1f,%.1f)Pv(%.2f)V(%.1f,%.1f)Vv(%.2f)", static_cast<double>(ball.x),
                      static_cast<double>(ball.y), conf, static_cast<double>(vel.x), static_cast<double>(vel.y),
                      velConf);
    else if (variant == 5)
        std::snprintf(label, sizeof(label), "P(%.1f,%.1f) V(%.1f,%.1f)", static_cast<double>(ball.x),
                      static_cast<double>(ball.y), static_cast<double>(vel.x), static_cast<double>(vel.y));
    // Variant 4 writes no label, so no string is added for it.
    if (variant != 4)
        AddString(ball.x, ball.y, label, LabelColour);

    if (variant == 4 || variant == 5) {
        // Where the ball comes to rest: its speeds summed while they decay.
        float speed = vel.Length();
        // Each pass adds the current speed and multiplies it by the decay. With speed 1 and decay
        // 0.5, the path goes 1, 1.5, 1.75, and the loop stops once the speed is 0.125. The 50-term
        // cap ends the loop even when the decay is 1 or more.
        float path = 0;
        int added = 0;
        do {
            path += speed;
            speed *= Mem->ball_decay;
            ++added;
        } while (speed > 0.15f && added < 50);
        // The arrow keeps the velocity's direction but takes the summed path as its length.
        AddArrow(ball, ball + VectorFromPolar(path, vel.Direction()), BallArrowColour);
    }
}

void DrawLog::DrawPlayer(bool teammate, int n, bool withVelocity)
{
    if (Mem == nullptr)
        return;
    // A teammate is looked up under my side letter and an opponent under theirs. Team index 0 is
    // 'l' and anything else is 1, which selects the colour pairs.
    const char side = teammate ? Mem->MySide : Mem->TheirSide;
    const float conf = Mem->PlayerPositionValid(side, n);
    if (conf == 0)
        return;
    const int team = side == 'l' ? 0 : 1;
    const int goalie = teammate ? Mem->MyGoalieNumber : Mem->TheirGoalieNumber;
    const Vector pos = Mem->PlayerAbsolutePosition(side, n);
    // The goalie is found by number on the same team, so it gets the goalie colour. The outline
    // and the inner ring are drawn over the filled disc.
    AddCircle(pos, PlayerDiscRadius, n == goalie ? GoalieColour[team] : PlayerColour[team], true);
    AddCircle(pos, PlayerDiscRadius, PlayerOutlineColour, false);
    AddCircle(pos, PlayerInnerRingRadius, PlayerOutlineColour, false);

    // Without withVelocity the confidence is forced to zero, so the short label is used and no
    // arrow is drawn.
    const float velConf = withVelocity ? Mem->PlayerVelocityValid(side, n) : 0;
    if (velConf == 0) {
        // The number is printed with %.0f, so 7 shows as "7".
        std::snprintf(label, sizeof(label), "%.0f P(%.1f,%.1f)Pv(%.2f)", static_cast<double>(n),
                      static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(conf));
    } else {
        const Vector vel = Mem->PlayerAbsoluteVelocity(side, n);
        AddArrow(pos, pos + vel, VelocityColour[team]);
        std::snprintf(label, sizeof(label), "%.0f P(%.1f,%.1f)Pv(%.2f)V(%.1f,%.1f)Vv(%.2f)", static_cast<double>(n),
                      static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(conf),
                      static_cast<double>(vel.x), static_cast<double>(vel.y), static_cast<double>(velConf));
    }
    AddString(pos.x, pos.y, label, LabelColour);
}

void DrawLog::DrawHomePosition(int n)
{
    if (Mem == nullptr || Mem->TeammatePositionValid(n) == 0)
        return;
    const int team = Mem->MySide == 'l' ? 0 : 1;
    // The arrow runs from where the teammate is believed to be to its formation home. That home is
    // (0, 0) until a formation provider is registered.
    AddArrow(Mem->TeammateAbsolutePosition(n), TheFormationQueries().GetHomePosition(n), HomeColour[team]);
}
