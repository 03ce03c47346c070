#ifndef QUORVANE_WORLDMODEL_POSITIONINFO_H
#define QUORVANE_WORLDMODEL_POSITIONINFO_H

#include "geometry/Rectangle.h"
#include "worldmodel/PlayerInfo.h"
// ---- Perceived world: includes ----
#include <vector>

#include "worldmodel/BallObject.h"
#include "worldmodel/FieldMarkers.h"
#include "worldmodel/PlayerObject.h"
#include "worldmodel/StationaryObject.h"
#include "worldmodel/UnknownPlayerRecord.h"
// ---- end of perceived world: includes ----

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

    // ---- Perceived world: markers, lines, ball and the player pool -------
    static constexpr int kMaxTeamSize = 11;
    static constexpr int kPlayerListRoom = 25;

    // Players per team as the pool was built for; a team size arriving
    // later resizes nothing.
    int TeamSize() const;
    int PoolSize() const { return static_cast<int>(Players.size()); }
    BallObject& GetBall() { return Ball; }
    const BallObject& GetBall() const { return Ball; }

    std::vector<StationaryObject> Markers;  // by MarkerId
    std::vector<StationaryObject> Lines;    // by LineId
    BallObject Ball{*this};
    std::vector<PlayerObject> Players;
    MarkerRole Roles;
    Rectangle PitchRect;
    // How far the last localisation moved my position, and that sight's time.
    Vector SightCorrection;
    Time SightCorrectionTime;
    // When each teammate (by number) last said he was tired.
    Time TeammateTiredTime[kPlayerListRoom];
    float dist_quant_factor = 0;
    float dir_quant_tan = 0;
    int PoolTeamSize = 0;  // 0 until the pool is built
    // ---- end of perceived world ------------------------------------------

    // ---- Player slots, matching and offside lines ------------------------
    PlayerObject* MyPlayer(int n) const;
    PlayerObject* TheirPlayer(int n) const;
    PlayerObject* GetPlayer(char side, int n) const;
    PlayerObject* GetNewPlayer(char side, int n);
    int MakeRoomForPlayer(char side);
    void SortPlayerLists();
    void SortTeamlessPlayers();
    void SortMyPlayers();
    void SortTheirPlayers();
    // Answers whether a duplicate was reset.
    bool RemoveMyDuplicates();
    bool RemoveTheirDuplicates();
    PlayerObject* ClosestPlayerObjectOfSide(char side, const Vector& point) const;
    void ReconcileUnknownPlayers();
    void UpdatePlayers(const Time& t);
    int BallKickableForPlayer(char side, int n, float buffer) const;
    int GetPlayerType(char side, int n) const;
    void UpdateOffsideLines();
    int IsOffside(float x, char side) const;
    int IsTeammateOffside(int n) const;

    // Players by side and number; my own side and number answer from my state.
    float PlayerPositionValid(char side, int n) const;
    Vector PlayerAbsolutePosition(char side, int n) const;
    int ClosestTeammateTo(const Vector& point, bool includeMe) const;
    int ClosestOpponentTo(const Vector& point) const;
    // A teammate's number, minus an opponent's number, or 0.
    int PlayerWithBall(float buffer) const;

    PlayerObject* Teammates[kPlayerListRoom] = {};
    int TeammateCount = 0;
    PlayerObject* Opponents[kPlayerListRoom] = {};
    int OpponentCount = 0;
    PlayerObject* TeamlessPlayers[kPlayerListRoom] = {};
    int TeamlessCount = 0;
    PlayerObject* FreePlayers[kPlayerListRoom] = {};  // a stack
    int FreeCount = 0;
    std::vector<UnknownPlayerRecord> UnknownPlayers;  // room: the pool size
    int UnknownPlayerCount = 0;
    float TheirOffsideLineX = 0;  // a teammate beyond it is offside
    float OurOffsideLineX = 0;    // an opponent behind it is offside
    // ---- end of player slots ---------------------------------------------

    // ---- Sight and sound intake ------------------------------------------
    // What the message parser hands over, each with the message's time; the
    // operations store it into the perceived objects for the world update.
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

    // ---- end of sight and sound intake -----------------------------------
};

#endif
