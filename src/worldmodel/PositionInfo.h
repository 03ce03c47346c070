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
    int OpponentWithBall(float buffer = 0) const;
    bool GoalieCanCatch() const;
    // The catch the server would execute for the ball at `ball`, me at `me`
    // facing `body`: the ball's direction relative to the body held to
    // [min_catch_angle, max_catch_angle], and whether the ball lies in the
    // catch area there (catchable_area_l along it, catchable_area_w across).
    struct CatchAim {
        float direction = 0;
        bool reaches = false;
    };
    CatchAim AimCatch(const Vector& ball, const Vector& me, float body) const;
    CatchAim AimCatchNow() const { return AimCatch(BallAbsolutePosition(), MyPos(), MyBodyAng()); }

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
    int IsOpponentOffside(int n) const;
    int IsPlayerOffside(char side, int n) const;
    // The first teammate offside within offside_active_area_size of me; 0 when none.
    int FirstTeammateOffsideNearMe() const;
    // Pulled back behind their offside line: an x, a point, an area (whose
    // edges beyond it both come to lie on it).
    float PullOnside(float x) const;
    Vector PullOnside(const Vector& point) const;
    Rectangle PullOnside(const Rectangle& area) const;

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

    // ---- Player accessors ------------------------------------------------
    // By side and number; my own side and number answer from my state. A
    // player not held gives a fixed value far off the pitch (positions and
    // coordinates 1000, distance 200) or a neutral one, after a report.
    float PlayerDistance(char side, int n) const;
    float PlayerAngleFromBody(char side, int n) const;
    float PlayerAngleFromNeck(char side, int n) const;
    Vector PlayerRelativeToBodyPosition(char side, int n) const;
    Vector PlayerRelativeToNeckPosition(char side, int n) const;
    float PlayerX(char side, int n) const;
    float PlayerY(char side, int n) const;
    float PlayerSpeed(char side, int n) const;
    float PlayerRelativeToBodyHeading(char side, int n) const;
    float PlayerRelativeToNeckHeading(char side, int n) const;
    float PlayerAbsoluteHeading(char side, int n) const;
    Vector PlayerAbsoluteVelocity(char side, int n) const;
    Vector PlayerRelativeToBodyVelocity(char side, int n) const;
    Vector PlayerRelativeToNeckVelocity(char side, int n) const;
    float PlayerRelativeToBodyBodyAngle(char side, int n) const;
    float PlayerRelativeToNeckBodyAngle(char side, int n) const;
    float PlayerRelativeToBodyNeckAnglee(char side, int n) const;
    float PlayerRelativeToNeckNeckAngle(char side, int n) const;
    float PlayerRelativeNeckAngle(char side, int n) const;
    float PlayerAbsoluteBodyAngle(char side, int n) const;
    bool PlayerTackling(char side, int n) const;
    float PlayerAbsoluteNeckAngle(char side, int n) const;

    // The confidence when valid, else 0; no reports.
    float PlayerVelocityValid(char side, int n) const;
    float PlayerBodyAngleValid(char side, int n) const;
    float PlayerNeckAngleValid(char side, int n) const;

    // From the player's position, even when it is not valid (after a report).
    float PlayerDistanceTo(char side, int n, const Vector& point) const;
    float PlayerSquaredDistanceTo(char side, int n, const Vector& point) const;
    float PlayerDistanceToLine(char side, int n, const Line& line) const;
    float PlayerSquaredDistanceToLine(char side, int n, const Line& line) const;
    float PlayerDistanceToBall(char side, int n) const;

    // Fields of the player's heterogeneous type; a number that names no
    // player answers from the default type.
    float PlayerSpeedMax(char side, int n) const;
    float PlayerStaminaIncMax(char side, int n) const;
    float PlayerDecay(char side, int n) const;
    float PlayerDashPowerRate(char side, int n) const;
    float PlayerEffortMax(char side, int n) const;
    float PlayerSize(char side, int n) const;
    float PlayerKickableMargin(char side, int n) const;
    float PlayerKickableArea(char side, int n) const;

    // Position after k cycles of adding accel to his velocity; (1000, 1000)
    // for a player not held. Has no answer for me.
    Vector PredictPlayerPositionAfterDashes(char side, int n, int cycles, const Vector& accel) const;

    // Shorthands for my side (Teammate...) and theirs (Opponent...).
    float TeammatePositionValid(int n) const { return PlayerPositionValid(MySide, n); }
    float TeammateVelocityValid(int n) const { return PlayerVelocityValid(MySide, n); }
    float TeammateBodyAngleValid(int n) const { return PlayerBodyAngleValid(MySide, n); }
    Vector TeammateAbsolutePosition(int n) const { return PlayerAbsolutePosition(MySide, n); }
    float TeammateX(int n) const { return PlayerX(MySide, n); }
    float TeammateY(int n) const { return PlayerY(MySide, n); }
    float TeammateDistance(int n) const { return PlayerDistance(MySide, n); }
    float TeammateAngleFromBody(int n) const { return PlayerAngleFromBody(MySide, n); }
    float TeammateSpeed(int n) const { return PlayerSpeed(MySide, n); }
    Vector TeammateAbsoluteVelocity(int n) const { return PlayerAbsoluteVelocity(MySide, n); }
    float TeammateAbsoluteBodyAngle(int n) const { return PlayerAbsoluteBodyAngle(MySide, n); }
    bool TeammateTackling(int n) const { return PlayerTackling(MySide, n); }
    float TeammateDistanceTo(int n, const Vector& point) const { return PlayerDistanceTo(MySide, n, point); }
    float TeammateDistanceToBall(int n) const { return PlayerDistanceToBall(MySide, n); }
    float TeammateSpeedMax(int n) const { return PlayerSpeedMax(MySide, n); }
    float TeammateDecay(int n) const { return PlayerDecay(MySide, n); }
    float TeammateDashPowerRate(int n) const { return PlayerDashPowerRate(MySide, n); }
    float TeammateEffortMax(int n) const { return PlayerEffortMax(MySide, n); }
    int BallKickableForTeammate(int n, float buffer) const { return BallKickableForPlayer(MySide, n, buffer); }

    float OpponentPositionValid(int n) const { return PlayerPositionValid(TheirSide, n); }
    float OpponentVelocityValid(int n) const { return PlayerVelocityValid(TheirSide, n); }
    float OpponentBodyAngleValid(int n) const { return PlayerBodyAngleValid(TheirSide, n); }
    Vector OpponentAbsolutePosition(int n) const { return PlayerAbsolutePosition(TheirSide, n); }
    float OpponentX(int n) const { return PlayerX(TheirSide, n); }
    float OpponentY(int n) const { return PlayerY(TheirSide, n); }
    float OpponentDistance(int n) const { return PlayerDistance(TheirSide, n); }
    float OpponentAngleFromBody(int n) const { return PlayerAngleFromBody(TheirSide, n); }
    float OpponentSpeed(int n) const { return PlayerSpeed(TheirSide, n); }
    Vector OpponentAbsoluteVelocity(int n) const { return PlayerAbsoluteVelocity(TheirSide, n); }
    float OpponentAbsoluteBodyAngle(int n) const { return PlayerAbsoluteBodyAngle(TheirSide, n); }
    bool OpponentTackling(int n) const { return PlayerTackling(TheirSide, n); }
    float OpponentDistanceTo(int n, const Vector& point) const { return PlayerDistanceTo(TheirSide, n, point); }
    float OpponentDistanceToBall(int n) const { return PlayerDistanceToBall(TheirSide, n); }
    float OpponentSpeedMax(int n) const { return PlayerSpeedMax(TheirSide, n); }
    int BallKickableForOpponent(int n, float buffer) const { return BallKickableForPlayer(TheirSide, n, buffer); }
    Vector PredictOpponentPositionAfterDashes(int n, int cycles, const Vector& accel) const
    {
        return PredictPlayerPositionAfterDashes(TheirSide, n, cycles, accel);
    }
    bool CanSeeOpponentWithNeck(int n) const { return CanSeeAngleFromBodyWithNeck(OpponentAngleFromBody(n)); }
    // ---- end of player accessors -----------------------------------------

    // ---- Spatial queries -------------------------------------------------
    // Team selectors: 't' their team, 'b' both (mine first, opponents
    // numbered team size + n), anything else my team. Only players with a
    // valid position count. The sorts write at most `room` numbers (the
    // nearest ones) and answer how many they wrote.
    int SortPlayersByDistanceToPoint(char which, const Vector& point, int* out, int room) const;
    // With onSegment set, only players whose projection falls between end1 and end2.
    int SortPlayersByDistanceToLine(char which, const Line& line, int* out, int room, bool onSegment = false,
                                    const Vector& end1 = Vector(), const Vector& end2 = Vector()) const;
    // Key 'd': distance from me; any other key: angle from my body.
    int SortPlayersByDistanceOrAngle(char which, char key, float reference, int* out, int room) const;

    int NumOpponentsWithin(float radius, const Vector& point) const;
    int NumOpponentsWithin(float radius) const;
    int NumTeammatesWithin(float radius, const Vector& point) const;
    // The first held object other than me that matches; null when none.
    const PlayerObject* FindPlayerAtPolar(float distTolerance, float angTolerance, float dist, float ang) const;
    int NumTeammatesAtPolar(float distTolerance, float angTolerance, float dist, float ang) const;
    int NumOpponentsAtPolar(float distTolerance, float angTolerance, float dist, float ang) const;
    const PlayerObject* FindPlayerNear(float radius, const Vector& point) const;

    // Cones from start toward end; width is the tangent of the half-angle
    // (for teammates the half-angle is atan(width^2)).
    int NumOpponentsInCone(float width, const Vector& end, const Vector& start) const;
    int NumTeammatesInCone(float width, const Vector& end, const Vector& start, bool skipMe) const;
    int NumPlayersInCone(float width, const Vector& end, const Vector& start) const;
    // The cone from start to the player, lengthened by extra beyond him;
    // which: 'm' my team, 't' theirs, 'b' both.
    int NumPlayersInConeToPlayer(char which, float width, char side, int n, float extra, const Vector& start) const;
    int NumOpponentsInConeToTeammate(float width, int n, float extra) const;

    int ClosestTeammateToBall(bool includeMe) const;
    int ClosestOpponentToBall() const;
    // 777 when no opponent is known.
    float ClosestOpponentToBallDistance() const;
    float ClosestTeammateToBallDistance(bool includeMe) const;
    Vector ClosestTeamlessPlayerPosition() const;
    // Their rearmost player, or unless takeLast the one before him when the
    // rearmost stands in their penalty area (their goalie); 0 when none.
    int LastOpponentDefender(bool takeLast) const;
    int RearmostTeammate(bool includeMe, bool includeGoalie) const;
    int RearmostOpponent() const;
    Vector RearmostPlayerPosition(bool includeMe) const;
    int FrontmostTeammate(bool includeMe) const;
    Vector FrontmostPlayerPosition(bool includeMe) const;
    // Seen from me, between the two opponents nearest to the point.
    float NearestOpponentsAngle(const Vector& point) const;

    bool InOwnPenaltyArea(const Vector& point) const;
    bool InOwnPenaltyArea() const;
    // Strictly inside the pitch shrunk by buffer.
    bool InPitch(const Vector& point, float buffer) const;
    bool BallInOwnPenaltyArea() const;
    bool FacingOwnGoalInPenaltyArea() const;
    bool FacingOwnGoalNearGoal() const;
    // The same size, moved back onto the field where it sticks out.
    Rectangle FitRectangleToField(const Rectangle& rect) const;

    // Sum of 1 / squared distance from the point to every known player.
    float Congestion(const Vector& point, bool includeMe = true) const;
    float TeammateCongestion(int n, bool includeMe) const;
    int LeastCongestedTeammate() const;
    // The least crowded of 5 x 5 points inside the rectangle, onside and well
    // inside the pitch; with toward set, nearness to target counts too. The
    // pass form takes only points that no opponent cuts off from `from`.
    // With no such point: the rectangle's centre moved on by its width.
    Vector LeastCongestedPoint(const Rectangle& rect, bool toward, const Vector& target) const;
    Vector LeastCongestedPassPoint(const Rectangle& rect, const Vector& from, bool toward,
                                   const Vector& target) const;
    // ---- end of spatial queries ------------------------------------------


    // ---- Sight and sound intake ------------------------------------------
    // What the message parser hands over, each with the message's time; the
    // operations store it into the perceived objects for the world update.
    void SeeLine(int line, float dist, float dir, const Time& time);
    void SeeLineAngle(int line, float dir, const Time& time);
    void SeeMarker(int marker, float dist, float dir, const Time& time);
    // A marker by direction only, and one with its changes; the parser
    // passes markers with their distance alone.
    void SeeMarkerAngle(int marker, float dir, const Time& time);
    void SeeMarkerChange(int marker, float dist, float dir, float distChange, float dirChange, const Time& time);
    // The number names a marker of the field; reported when not.
    bool KnownMarker(int marker) const;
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

    // ---- World update, sounds and conveniences ---------------------------
    // Teammates' reports; the caller has already scaled the confidences.
    void HearBall(float x, float y, float conf, float dist, const Time& time);
    void HearBall(float x, float y, float posConf, float vx, float vy, float velConf, float dist, const Time& time);
    void HearPlayer(char side, int unum, float x, float y, float conf, float dist, const Time& time);
    void HearPlayer(char side, int unum, float x, float y, float posConf, float vx, float vy, float velConf,
                    float dist, const Time& time);
    void HearPlayer(char side, int unum, float x, float y, float posConf, float vx, float vy, float velConf,
                    float bodyAng, float bodyConf, float neckAng, float neckConf, float dist, const Time& time);

    // My position and direction from the last sight's line and nearest marker.
    void UpdateFromSight(const Time& t);
    void UpdateWithoutSight(const Time& t);
    // Empties the seen-marker list, the localisation marker and the seen line.
    void ForgetSightMarkers();
    // The world update's trace lines (only at a high action log level).
    void ReportWorldStatus() const;

    float BallX() const { return BallAbsolutePosition().x; }
    float BallY() const { return BallAbsolutePosition().y; }
    float BallSpeed() const { return BallAbsoluteVelocity().Length(); }
    float BallHeading() const { return BallAbsoluteVelocity().Direction(); }
    float BallDistance() const;
    float BallAngleFromBody() const;
    bool BallMoving() const;
    Vector PredictBallPosition(int cycles) const;
    // 1: the left half of the pitch (y <= 0), 4: the right.
    int BallFlank() const;
    // Where to kick the ball, relative to my body, to send it toward point.
    float AngleFromBallTo(const Vector& point) const;

    // A marker number outside the table gives (0, 0) or 0 after a report.
    Vector MarkerAbsolutePosition(int marker) const;
    float MarkerX(int marker) const { return MarkerAbsolutePosition(marker).x; }
    float MarkerDistance(int marker) const;
    float MarkerAngleFromNeck(int marker) const;

    int NumTeamlessPlayers() const { return TeamlessCount; }
    bool AmIOffside() const { return IsTeammateOffside(MyNumber) != 0; }
    bool IsOffsidePosition(const Vector& point, char side) const { return IsOffside(point.x, side) != 0; }
    float LimitToOffsideLine(float x) const { return LimitToOffsideLine(x, at_point_buffer); }
    float LimitToOffsideLine(float x, float buffer) const;
    char TeamSideChar(bool mine) const { return mine ? MySide : TheirSide; }
    // ---- end of world update, sounds and conveniences --------------------

    // ---- Predictions, tackle tests and possession ------------------------
    // 1 when a tackle from that place and body angle reaches the ball, else
    // 0, by a box that fits the tackle parameters 2, 0.5, 1 and 6; for any
    // other parameters (the real server's among them) the server's own
    // success probability.
    float GetTackleProb(const Vector& ball, const Vector& player, float bodyAngle) const;
    // A player whose body angle was not seen this cycle is taken to face the ball.
    float GetPlayerTackleProb(char side, int n, const Vector& ball, bool log = false) const;
    float GetOpponentTackleProb(int n, const Vector& ball, bool log = false) const
    {
        return GetPlayerTackleProb(TheirSide, n, ball, log);
    }
    // Where the ball will be controlled next and, when asked, in how many
    // cycles (1000 when nobody gets it). May fill the interception cache.
    Vector BallEndPosition(int* cycles = nullptr);
    Vector PredictBallPositionAfterKick(int cycles, float power, float direction) const;
    Vector PredictBallPositionWithPendingKick(int cycles) const;
    bool BallWillBeKickable(int cycles, float power, float buffer) const;
    int TeammateWithBall(float buffer = 0) const;
    // '?' when nobody has it.
    char SideWithBall(float buffer = 0) const;
    // Cycles until he is within buffer of the point (our and their goalie:
    // at least catchable_area_l); 10000 when unknown or out of reach.
    int PlayerPredCyclesToPoint(char side, int n, const Vector& point, float power, float buffer) const;
    // Whether teammate n said lately that he is tired; for me MyTired.
    bool TeammateTired(int n) const;

    // ClosestOpponentTo(my position); 0 when no opponent is known.
    int ClosestOpponent() const;
    float TeammateKickableArea(int n) const { return PlayerKickableArea(MySide, n); }
    float OpponentKickableArea(int n) const { return PlayerKickableArea(TheirSide, n); }
    float OpponentSize(int n) const { return PlayerSize(TheirSide, n); }
    // The best any player type can do.
    float MaxTypeSpeedMax() const;
    float MaxTypeKickableArea() const;
    // At full power, to within at_point_buffer.
    int PlayerCyclesToPoint(char side, int n, const Vector& point) const;
    int OpponentCyclesToPoint(int n, const Vector& point) const { return PlayerCyclesToPoint(TheirSide, n, point); }
    int TeammateCyclesToPoint(int n, const Vector& point) const { return PlayerCyclesToPoint(MySide, n, point); }
    // Whether one dash of that power brings my body within margin of the ball.
    bool DashCollidesWithBall(float power, float margin) const;
    // ---- end of predictions, tackle tests and possession -----------------

    // ---- Offside line estimate of the team behaviour ---------------------
    // Who forms each line (0: the ball or nobody) and how sure that is;
    // written with the lines once per decision.
    float TheirOffsideLineConf = 0;
    int TheirOffsideLinePlayer = 0;
    float OurOffsideLineConf = 0;
    int OurOffsideLinePlayer = 0;
    // ---- end of offside line estimate ------------------------------------
};

#endif
