#ifndef QUORVANE_WORLDMODEL_POSITIONINFO_H
#define QUORVANE_WORLDMODEL_POSITIONINFO_H

#include "geometry/Rectangle.h"
#include "worldmodel/PlayerInfo.h"

// Everything perceived: markers, lines, ball and players.
class PositionInfo : public PlayerInfo {
public:
    PositionInfo() = default;
    ~PositionInfo() override = default;

    // The perceived world's set-up once side and number are known.
    void Initialize();
    // Brings every object to the current cycle; once per new cycle before the decision.
    void UpdateWorldModel();

    void VerifyDash(float& power) override;

    // One body sensor: its values, and the server's command counts against ours.
    void UpdateCommandCounters(float stamina, float effort, float speed, float neck, int kicks, int dashes, int turns,
                               int says, int turnNecks, int armMovable, int armExpires, float armTargetDist,
                               float armTargetDir, int armCount, int focusTarget, int focusCount, int tackleExpires,
                               int tackleCount, int moves, const Time& time);

    // The ball as the perceived world knows it.
    float BallPositionValid() const;
    float BallVelocityValid() const;
    Vector BallAbsolutePosition() const;
    Vector BallAbsoluteVelocity() const;
    float BallKickRate() const;
    bool BallKickable(float buffer = 0) const;
    // The kicks we sent, so the ball model can replay or drop them.
    void RecordBallKick(float power, float direction, const Time& time);
    void ForgetBallKick(const Time& time);
    // Uniform number of the opponent holding the ball (0: none).
    int OpponentWithBall() const;
    bool GoalieCanCatch() const;

    Rectangle MyPenaltyArea;
    Rectangle TheirPenaltyArea;

    // ---- Sight and sound intake ------------------------------------------
    // What the message parser hands over, each with the message's time. For
    // now the operations only note what they received in SightIntake (and
    // keep the sight's marker list, line and goalie numbers); the perceived
    // objects take the values over once they exist.
    void SeeLine(int line, float dist, float dir, const Time& time);
    void SeeLineAngle(int line, float dir, const Time& time);
    void SeeMarker(int marker, float dist, float dir, const Time& time);
    void SeeBallAngle(float dir, const Time& time);
    void SeeBall(float dist, float dir, const Time& time);
    void SeeBallChange(float dist, float dir, float distChange, float dirChange, const Time& time);
    void SeePlayerAngle(char side, int unum, float dir, const Time& time);
    void SeePlayer(char side, int unum, float dist, float dir, const Time& time);
    void SeePlayerChange(char side, int unum, float dist, float dir, float distChange, float dirChange, float bodyDir,
                         float neckDir, const Time& time);
    // A player seen by direction only and without a number; side '?' when
    // his team was not seen either. Nothing useful can be made of it.
    void SeeUnnumberedPlayerAngle(char side, float dir, const Time& time);
    void SeeUnknownPlayer(char side, float dist, float dir, const Time& time);
    void SeeTeamlessPlayer(float dist, float dir, const Time& time);
    void SeePlayerPointing(char side, int unum, float dir, const Time& time);
    void SeePlayerTackling(char side, int unum, const Time& time);
    // Markers named without their side.
    int UnknownGoalMarker() const;
    int UnknownFlagMarker() const;
    // Drops a sight that no world update used.
    void ClearSeenInfo();
    // The trainer placed the ball anew.
    void ForgetBall();
    // Answers the previous type, or -1 when side or number name no player.
    int SetPlayerType(char side, int unum, int type);

    static constexpr int kSeenMarkerRoom = 100;
    int SeenMarkers[kSeenMarkerRoom] = {};
    int SeenMarkerCount = 0;
    int SeenLine = 4;             // 4: none
    int LocalizationMarker = 55;  // the nearest marker of the sight; 55 (No_Marker): none
    int MyGoalieNumber = 0;
    int TheirGoalieNumber = 0;

    struct SightIntakeCall {
        const char* op;   // the operation's name
        int id;           // marker or line; -1 when none
        char side;        // 0 when none
        int unum;
        int valueCount;
        float values[6];  // distances and directions in argument order
        Time time;
    };
    struct SightIntakeLog {
        std::vector<SightIntakeCall> calls;  // of the current see message
        int seenInfoClears = 0;
        int ballForgets = 0;
    };
    SightIntakeLog SightIntake;
    // ---- end of sight and sound intake -----------------------------------
};

#endif
