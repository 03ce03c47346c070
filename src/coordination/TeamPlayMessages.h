#ifndef QUORVANE_COORDINATION_TEAMPLAYMESSAGES_H
#define QUORVANE_COORDINATION_TEAMPLAYMESSAGES_H

class SayCursor;
class Time;

// What heard team messages hand to the team behaviour. The team behaviour
// registers its own at start-up; until then a neutral one does nothing.
class TeamPlayMessages {
public:
    virtual ~TeamPlayMessages() = default;

    // A teammate reported who is fastest to the ball: the sender's distance
    // to the ball he heard, and its confidences aged by one cycle.
    virtual void UpdateCommFastest(int teammate, float distance, float posConf, float velConf) = 0;
    // Offered every teammate message first, the cursor after its type
    // symbol; true when it was a rest message, which it has then read.
    virtual bool HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time) = 0;
    // A teammate asked for set-play scenario 1 (sign 1) or 2 (sign -1).
    virtual void SetScenario(int sign) = 0;
};

// nullptr restores the neutral one.
void SetTeamPlayMessages(TeamPlayMessages* provider);
TeamPlayMessages& GetTeamPlayMessages();

#endif
