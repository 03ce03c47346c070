// Communicate: what each heard message type tells the world model.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "coordination/Communicate.h"
#include "coordination/SayCursor.h"
#include "coordination/ScenarioMessages.h"
#include "coordination/TeamPlayMessages.h"
#include "coordination/ThroughPassMessages.h"
#include "coordination/TransferCoders.h"
#include "utility/MyError.h"

namespace {

// A heard confidence aged for storing. A decoded symbol goes up to 1.23;
// only the deliberate 1 / decay comes back as exactly 1.
float Aged(float decay, float conf)
{
    // With conf = 1 / ball_conf_decay, as given for a kickable ball, the product is exactly 1.
    return std::min(decay * conf, 1.0f);
}

struct HeardPosition {
    float x = 0;
    float y = 0;
    float conf = 0;
};

HeardPosition ReadPosition(SayCursor& cursor)
{
    HeardPosition p;
    cursor >> TransferXCoor(&p.x) >> TransferYCoor(&p.y) >> TransferConf(&p.conf);
    return p;
}

} // namespace

void Communicate::DecodeTeammateMessage(char* text, int type, int sender, const Time& time)
{
    DebugLog(50, "Recieved msg from: %.0f(type: %.0f)", static_cast<double>(sender), static_cast<double>(type));
    SayCursor cursor(text);
    // If team play consumes the message, nothing else here reads it.
    if (TheTeamPlayMessages().HearRestMessage(type, cursor, sender, time))
        return;
    ScenarioMessages& scenarios = TheScenarioMessages();
    ThroughPassMessages& throughPass = TheThroughPassMessages();

    switch (type) {
    case SMT_MeBall:
        DecodeSenderPosition(cursor, sender, time);
        DecodeBall(cursor, sender, time);
        return;
    case SMT_MeBallStill:
        DecodeSenderPosition(cursor, sender, time);
        // The sentinel -1 makes the decoder read the velocity confidence from the message, the
        // symbol ComposeSayMessage appends for this type; the velocity itself is taken as zero.
        DecodeBallWithVelocity(cursor, sender, time, Vector(0, 0), -1);
        return;
    case SMT_MePlayer:
        DecodeSenderPosition(cursor, sender, time);
        DecodePlayer(cursor, sender, time);
        return;
    case SMT_PlayerBall:
        DecodePlayer(cursor, sender, time);
        DecodeBall(cursor, sender, time);
        return;
    case SMT_BallPosVel:
        DecodeBallWithVelocity(cursor, sender, time);
        return;
    case SMT_Question:
        // The sender's position follows only a question that stays open.
        if (DecodeQuestion(cursor, sender))
            DecodeSenderPosition(cursor, sender, time);
        return;
    case SMT_Me:
        DecodeSenderPosition(cursor, sender, time);
        return;
    case SMT_ScenarioStart:
        DebugLog(50, "Tm %d say, that must start scenario", sender);
        if (scenarios.ScenariosLoaded())
            scenarios.HearStartScenario(text);
        return;
    case SMT_ScenarioStop:
        DebugLog(50, "Tm %d say, that must stop scenario", sender);
        if (scenarios.ScenariosLoaded())
            scenarios.HearStopScenario();
        DecodeBallWithVelocity(cursor, sender, time);
        return;
    case SMT_ThroughPassBegin: {
        int receiver = 0;
        // The receiver is read from a fresh cursor at the start of the body, and the through-pass
        // handler gets the whole text.
        SayCursor(text) >> receiver;
        if (receiver < 1 || receiver > kMaxTeamSize) {
            MyErrorF("Through pass from %d to no player (%d) dropped", sender, receiver);
            return;
        }
        throughPass.RecievedBeginThroughPass(text, sender, time);
        return;
    }
    case SMT_ThroughPassAnswer:
        throughPass.RecievedAnswerThroughPass(text, sender, time);
        return;
    case SMT_Rest: {
        // Nobody keeps the rest, but where its sender stands is still news.
        float restX = 0;
        int restCycles = 0;
        // These values are read only to move the cursor past them to the sender's position.
        cursor >> TransferXCoor(&restX) >> restCycles;
        DecodeSenderPosition(cursor, sender, time);
        return;
    }
    case SMT_OppKicked:
        DebugLog(50, "Tm %d say that opponent kick ball", sender);
        DecodeBallWithVelocity(cursor, sender, time);
        return;
    case SMT_OppHasBall:
        DebugLog(50, "Tm %d say that opponent have ball", sender);
        // An opponent on the ball ends any through pass and any running scenario before the ball
        // news is used.
        throughPass.CancelThroughPass();
        if (scenarios.IsRunning())
            scenarios.HearStopScenario();
        DecodeBallWithVelocity(cursor, sender, time);
        return;
    case SMT_BallKickable: {
        DebugLog(50, "Tm %d say that ball is kickable for him", sender);
        // Zero velocity with confidence 1 / ball_conf_decay, which Aged turns into exactly 1.
        DecodeBallWithVelocity(cursor, sender, time, Vector(0, 0), 1 / ball_conf_decay);
        // This relies on DecodeBallWithVelocity reading only position fields and no velocity
        // symbols, so the cursor is at the player.
        const int player = DecodePlayer(cursor, sender, time);
        // He has the ball: he stands where I see it.
        if (player != sender && BallPositionValid() > 0)
            HearPlayer(MySide, sender, BallX(), BallY(), BallPositionValid(), MyPosValid() > 0 ? BallDistance() : 0,
                       time);
        return;
    }
    case SMT_Empty:
        return;
    default:
        break;
    }
    if (type >= SMT_OpponentPair && type <= SMT_OpponentPairLast) {
        // The first player has no number symbol; the type carries it, and the second player
        // carries its own.
        DecodePlayer(cursor, sender, time, -(type - 19));
        DecodePlayer(cursor, sender, time);
    } else if (type >= SMT_TeammatePair && type <= SMT_TeammatePairLast) {
        DecodePlayer(cursor, sender, time, type - 39);
        DecodePlayer(cursor, sender, time);
    } else if (type >= SMT_FastestTeammate && type <= SMT_FastestTeammateLast) {
        DecodeFastestReport(text, type, sender, time);
    } else {
        MyError("sayType not valid!!!");
    }
}

bool Communicate::DecodeQuestion(SayCursor& cursor, int sender)
{
    int code = 0;
    cursor >> code;
    // Codes 7 and 8 set the set-play scenario to 1 or -1 and leave no question open. Returning
    // false also skips reading the sender's position.
    if (code == 7 || code == 8) {
        QuestionOpen = false;
        QuestionCode = code;
        DebugLog(50, "Communicate: set SetPlay scenario %d", code == 7 ? 1 : 2);
        TheTeamPlayMessages().SetScenario(code == 7 ? 1 : -1);
        return false;
    }
    // Codes 0, 5 and 9 carry no player symbol, and a kept question then keeps the previous
    // ReportPlayer.
    const bool aboutPlayer = code != 0 && code != 5 && code != 9;
    int subject = ReportPlayer;
    if (aboutPlayer) {
        int symbol = 0;
        cursor >> symbol;
        subject = symbol - 11;
        if (!ValidPlayerNumber(subject)) {
            MyErrorF("Question %d from %d about no player (%d) dropped", code, sender, subject);
            return false;
        }
    }
    QuestionOpen = true;
    QuestionCode = code;
    ReportPlayer = subject;
    // A player question about me is turned into a ball question: 1 becomes 2 and 4 becomes 3.
    // AnswerQuestion then sends ball news, not my position.
    if (aboutPlayer && subject == MyNumber) {
        if (code == 1)
            QuestionCode = 2;
        else if (code == 4)
            QuestionCode = 3;
    }
    // Only the pass question needs to remember who asked.
    if (code == 6)
        QuestionAsker = sender;
    return true;
}

void Communicate::DecodeFastestReport(char* text, int type, int sender, const Time& time)
{
    // A separate probe cursor reads the report so that DecodeBallWithVelocity can read it again
    // from the start.
    SayCursor probe(text);
    const HeardPosition ball = ReadPosition(probe);
    float vx = 0, vy = 0, velConf = 0;
    probe >> TransferVel(&vx) >> TransferVel(&vy) >> TransferConf(&velConf);
    // A goalie who sees the ball well trusts his own eyes.
    if (goalie && BallPositionValid() >= 0.95f)
        return;
    const int teammate = type - 50;
    if (ValidPlayerNumber(teammate)) {
        // An unknown speaker is placed at (-100, -100), giving a long distance to the ball.
        const Vector from = TeammatePositionValid(sender) > 0 ? TeammateAbsolutePosition(sender) : Vector(-100, -100);
        TheTeamPlayMessages().UpdateCommFastest(teammate, Vector::Distance(from, Vector(ball.x, ball.y)),
                                                Aged(ball_conf_decay, ball.conf), Aged(ball_conf_decay, velConf));
    } else {
        MyErrorF("Fastest-player report from %d about no teammate (%d) dropped", sender, teammate);
    }
    SayCursor cursor(text);
    DecodeBallWithVelocity(cursor, sender, time);
}

void Communicate::DecodeSenderPosition(SayCursor& cursor, int sender, const Time& time)
{
    const HeardPosition p = ReadPosition(cursor);
    // The negated test also drops a NaN confidence.
    if (!(p.conf > 0))
        return;
    // Someone answered the open question about him.
    if (QuestionOpen && ReportPlayer == sender && (QuestionCode == 1 || QuestionCode == 2) &&
        TeammatePositionValid(sender) <= p.conf)
        QuestionOpen = false;
    HearPlayer(MySide, sender, p.x, p.y, Aged(player_conf_decay, p.conf), 0, time);
}

int Communicate::DecodePlayer(SayCursor& cursor, int sender, const Time& time)
{
    const HeardPosition p = ReadPosition(cursor);
    int symbol = 0;
    cursor >> symbol;
    return UseHeardPlayer(p.x, p.y, p.conf, symbol - 11, sender, time);
}

int Communicate::DecodePlayer(SayCursor& cursor, int sender, const Time& time, int player)
{
    const HeardPosition p = ReadPosition(cursor);
    return UseHeardPlayer(p.x, p.y, p.conf, player, sender, time);
}

int Communicate::UseHeardPlayer(float x, float y, float conf, int player, int sender, const Time& time)
{
    if (!(conf > 0))
        return 0;
    if (!ValidPlayerNumber(player)) {
        MyErrorF("Heard player from %d with no number (%d) dropped", sender, player);
        return 0;
    }
    const char side = player > 0 ? MySide : TheirSide;
    const int unum = std::abs(player);
    if (player == MyNumber && MyPosValid() > 0)
        return player;
    // An opponent's heard confidence is stored when none is held (held < 0) or when it beats the
    // held value. For example, held 0.5 against 0.9 × player_conf_decay becomes 0.9. OfferOpponent
    // then skips him until he is known better.
    if (player < 0) {
        const float heard = std::min(conf, 1.0f);
        float& held = ReportedOpponentConf[unum];
        if (held < 0 || held < player_conf_decay * heard)
            held = heard;
    }
    if (QuestionOpen && ReportPlayer == player && (QuestionCode == 1 || QuestionCode == 2) &&
        PlayerPositionValid(side, unum) <= conf)
        QuestionOpen = false;
    const Vector at(x, y);
    // Without a known speaker, 10 is passed as the distance.
    const float speakerDistance = TeammatePositionValid(sender) > 0 ? TeammateDistanceTo(sender, at) : 10;
    HearPlayer(side, unum, x, y, Aged(player_conf_decay, conf), speakerDistance, time);
    return player;
}

void Communicate::DecodeBall(SayCursor& cursor, int sender, const Time& time)
{
    const HeardPosition p = ReadPosition(cursor);
    if (!(p.conf > 0))
        return;
    if (QuestionOpen && QuestionCode == 0 && BallPositionValid() <= p.conf)
        QuestionOpen = false;
    const float conf = Aged(ball_conf_decay, p.conf);
    // The heard confidences feed the newsBetter test in ChooseSayType.
    UpdateHeardBallConfs(conf, 0, time);
    const Vector at(p.x, p.y);
    HearBall(p.x, p.y, conf, TeammatePositionValid(sender) > 0 ? TeammateDistanceTo(sender, at) : 0, time);
}

void Communicate::DecodeBallWithVelocity(SayCursor& cursor, int sender, const Time& time)
{
    const HeardPosition p = ReadPosition(cursor);
    float vx = 0, vy = 0, velConf = 0;
    cursor >> TransferVel(&vx) >> TransferVel(&vy) >> TransferConf(&velConf);
    UseHeardBall(p.x, p.y, p.conf, Vector(vx, vy), velConf, sender, time);
}

void Communicate::DecodeBallWithVelocity(SayCursor& cursor, int sender, const Time& time, const Vector& velocity,
                                         float velConf)
{
    const HeardPosition p = ReadPosition(cursor);
    if (velConf == -1)
        cursor >> TransferConf(&velConf);
    UseHeardBall(p.x, p.y, p.conf, velocity, velConf, sender, time);
}

void Communicate::UseHeardBall(float x, float y, float posConf, const Vector& velocity, float velConf, int sender,
                               const Time& time)
{
    if (!(posConf > 0))
        return;
    // Our goalie who sees the ball well keeps his own.
    const bool keepOwn = MyNumber == goalie_number && BallPositionValid() >= 0.93f;
    const Vector at(x, y);
    const float speakerDistance = TeammatePositionValid(sender) > 0 ? TeammateDistanceTo(sender, at) : 0;
    const float conf = Aged(ball_conf_decay, posConf);
    if (!keepOwn)
        HearBall(x, y, conf, speakerDistance, time);
    // A still ball that nobody holds was more likely just not seen moving.
    if (PlayerWithBall(0) == 0 && velConf > posConf && velocity.x == 0 && velocity.y == 0)
        velConf = 0;
    if (QuestionOpen && QuestionCode == 0 && BallPositionValid() <= posConf)
        QuestionOpen = false;
    const float velocityConf = Aged(ball_conf_decay, velConf);
    UpdateHeardBallConfs(conf, velocityConf, time);
    if (velConf > 0 && !keepOwn)
        HearBall(x, y, conf, velocity.x, velocity.y, velocityConf, speakerDistance, time);
}

void Communicate::UpdateHeardBallConfs(float posConf, float velConf, const Time& time)
{
    // A held report older than six cycles counts as 0. One held at 0.9 from three cycles ago
    // counts as 0.9 × ball_conf_decay³.
    auto aged = [this, &time](float held, const Time& heard) {
        const int cycles = std::max(time - heard, 0);
        return cycles > 6 ? 0.0f : held * static_cast<float>(std::pow(ball_conf_decay, cycles));
    };
    // A new report replaces the held one only when it beats the held report's aged value, and it
    // then resets the time.
    if (aged(HeardBallConf, HeardBallTime) < posConf) {
        HeardBallConf = posConf;
        HeardBallTime = time;
    }
    if (aged(HeardBallVelConf, HeardBallVelTime) < velConf) {
        HeardBallVelConf = velConf;
        HeardBallVelTime = time;
    }
}
