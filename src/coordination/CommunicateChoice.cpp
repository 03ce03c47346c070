// Communicate: which type of message I say, and the answers to a teammate's question.
#include <cmath>

#include "coordination/Communicate.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "worldmodel/PlayMode.h"

namespace {

// What my ball news must beat: a heard report as it has aged since, none
// once it is both old and was sure.
float HeardThreshold(float decay, float conf, int cycles)
{
    // Returns decay^cycles, not scaled by conf, unless cycles × conf passes 20. A sure report
    // (conf 1) heard 25 cycles ago gives 0. A report of conf 0.5 heard 10 cycles ago gives
    // decay^10.
    return cycles * conf > 20 ? 0.0f : static_cast<float>(std::pow(decay, cycles));
}

} // namespace

// Types are tried in order: an answer to an open question, an opponent when the ball is unknown,
// then the penalty cases, ball kickable, the fastest-teammate report, a selected opponent, and
// finally me and the ball.
int Communicate::ChooseSayType()
{
    if (MyPosValid() <= 0)
        return SMT_Empty;
    const int answer = AnswerQuestion();
    // AnswerQuestion returns -1 when it has nothing to answer, and any type ≥ 0 wins outright.
    if (answer >= 0)
        return answer;

    if (BallPositionValid() <= 0) {
        // Without the ball, the opponent I know best.
        int best = 0;
        float bestConf = 0;
        // Counting down with a strict > means that, among equal confidences, the higher number is
        // kept; the negative ReportPlayer marks an opponent.
        for (int n = TeamSize(); n >= 1; --n) {
            const float conf = OpponentPositionValid(n);
            if (conf > bestConf) {
                best = n;
                bestConf = conf;
            }
        }
        if (best == 0)
            return SMT_Me;
        ReportPlayer = -best;
        return SMT_MePlayer;
    }
    if (CurrentPlayMode == PM_MyPenaltyTaken && ValidPlayerNumber(TheirGoalieNumber) &&
        OpponentPositionValid(TheirGoalieNumber) > 0) {
        ReportPlayer = -TheirGoalieNumber;
        return SMT_MePlayer;
    }
    if (CurrentPlayMode == PM_TheirPenaltyTaken)
        return SMT_BallPosVel;

    int opponents[kSelectedRoom] = {};
    // Defense selection applies only with the ball at x ≤ -30; when it finds nobody, the general
    // selection runs instead.
    int n = SelectDefenseOppponentsToSay(opponents);
    if (n == 0)
        n = SelectOpponents(opponents);

    if (BallKickable(0)) {
        // With the ball at my feet, the message carries the first selected opponent, or my own
        // number when none was selected.
        ReportPlayer = n > 0 ? -opponents[0] : MyNumber;
        if (n > 0)
            NoteOpponentReported(opponents[0]);
        return SMT_BallKickable;
    }

    const TeamPositioning& team = TheTeamPositioning();
    const float ballConf = BallPositionValid();
    const float velConf = BallVelocityValid();
    // My ball news counts as better if either position or velocity confidence beats the aged heard
    // report for it.
    const bool newsBetter =
        ballConf > HeardThreshold(ball_conf_decay, HeardBallConf, std::max(CurrentTime - HeardBallTime, 0)) ||
        velConf > HeardThreshold(ball_conf_decay, HeardBallVelConf, std::max(CurrentTime - HeardBallVelTime, 0));
    const int fastest = team.FastestTeammate();
    // Teammate 1 maps to SMT_FastestTeammate itself; DecodeFastestReport reads the teammate back
    // as type - 50.
    if (fastest >= 1 && fastest <= TeamSize() && newsBetter && ballConf > 0.8f && velConf > 0.8f &&
        TeammateWithBall(0) == 0 && Ball.pos.x > -30)
        return SMT_FastestTeammate - 1 + fastest;

    if (n > 0) {
        ReportPlayer = -opponents[0];
        NoteOpponentReported(opponents[0]);
        return SMT_MePlayer;
    }
    return SMT_MeBall;
}

int Communicate::AnswerQuestion()
{
    // The question is closed as soon as it is read, even when the answer turns out to be -1.
    if (!QuestionOpen || MyPosValid() <= 0)
        return -1;
    QuestionOpen = false;
    const auto known = [this](int player) {
        // Positive numbers are looked up on my side and negative ones on theirs.
        return ValidPlayerNumber(player) && PlayerPositionValid(player > 0 ? MySide : TheirSide, std::abs(player)) > 0;
    };
    switch (QuestionCode) {
    case 5:
        return BallPositionValid() > 0 && BallVelocityValid() > 0 ? SMT_BallPosVel : -1;
    case 0:
        return BallPositionValid() > 0 ? SMT_MeBall : -1;
    case 2:
    case 3:
        // Codes 2 and 3 are the player questions that DecodeQuestion rewrites when they ask about
        // me; they are answered with ball news instead.
        return BallVelocityValid() > 0 && !BallMoving() ? SMT_MeBallStill : SMT_MeBall;
    case 1:
        return known(ReportPlayer) ? SMT_MePlayer : -1;
    case 4:
        return known(ReportPlayer) && BallPositionValid() > 0 ? SMT_PlayerBall : -1;
    case 6:
        return PassBlockerAnswer();
    default:
        return -1;
    }
}

// Who blocks a pass from the asker to teammate ReportPlayer.
int Communicate::PassBlockerAnswer()
{
    // Only teammate subjects are answered, and both the asker and the subject must be known.
    const int subject = ReportPlayer;
    const int asker = QuestionAsker;
    if (subject <= 0 || !ValidPlayerNumber(subject) || !ValidPlayerNumber(asker) ||
        TeammatePositionValid(subject) <= 0 || TeammatePositionValid(asker) <= 0)
        return -1;
    const TeamPositioning& team = TheTeamPositioning();
    Vector from = TeammateAbsolutePosition(asker);
    // The asker about to get the ball passes from where he gets it.
    if (BallPositionValid() > 0 && TeammateWithBall(0) == 0 && team.FastestTeammate() == asker &&
        team.FastestTeammateCanIntercept())
        from = TeammateInterceptionPoint(asker);
    int blocker = 0;
    TheOnBallQueries().PassConfBetweenPoints(from, TeammateAbsolutePosition(subject), blocker);
    // With no blocker on the pass line, the fastest opponent to the ball is reported; if there is
    // none, just me and the ball are sent.
    if (blocker == 0)
        blocker = FastestOpponentToBall();
    if (blocker == 0)
        return SMT_MeBall;
    ReportPlayer = -blocker;
    return SMT_PlayerBall;
}
