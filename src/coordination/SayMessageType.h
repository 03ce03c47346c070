#ifndef QUORVANE_COORDINATION_SAYMESSAGETYPE_H
#define QUORVANE_COORDINATION_SAYMESSAGETYPE_H

// The team message types: the value of a message's first symbol.
enum SayMessageType {
    SMT_MeBall = 0,
    SMT_MeBallStill = 1,
    SMT_MePlayer = 2,
    SMT_PlayerBall = 3,
    SMT_BallPosVel = 4,
    SMT_Question = 5,
    SMT_Me = 6,
    SMT_ScenarioStart = 7,
    SMT_ScenarioStop = 8,
    SMT_Pass = 9,
    SMT_Reserved = 10,
    SMT_ThroughPassBegin = 11,
    SMT_ThroughPassAnswer = 12,
    SMT_Rest = 13,
    SMT_OppKicked = 14,
    SMT_OppHasBall = 15,
    SMT_BallKickable = 16,
    SMT_OpponentPair = 20, // 20..30: opponent (type - 19), then a numbered player
    SMT_OpponentPairLast = 30,
    SMT_TeammatePair = 40, // 40..50: teammate (type - 39), then a numbered player
    SMT_TeammatePairLast = 50,
    SMT_FastestTeammate = 51, // 51..61: teammate (type - 50) is fastest to the ball
    SMT_FastestTeammateLast = 61,
    SMT_Empty = 62,
};

// Every writer writes at most ten symbols, whatever the server allows; the
// say buffers hold at least that many.
constexpr int kSayMessageSymbols = 10;

bool IsSayMessageType(int type);
// The symbols of the type's layout, its type symbol included; 0 for a value
// that is no type.
int SayMessageSymbols(int type);

#endif
