#ifndef QUORVANE_COORDINATION_COMMUNICATE_H
#define QUORVANE_COORDINATION_COMMUNICATE_H

#include <bitset>
#include <vector>

#include "coordination/SayMessageType.h"
#include "skills/ActionInfo.h"
#include "worldmodel/HeardTeamText.h"

class SayCursor;

// Team messages over the server's say channel: composing and saying them,
// hearing and decoding a teammate's. The hear parser below hands it what a
// player heard through HeardTeamText.
class Communicate : public ActionInfo, public HeardTeamText {
public:
    Communicate();
    ~Communicate() override = default;

    // ---- Saying ------------------------------------------------------------
    // Sizes the say buffers from say_msg_size, all NUL; never below the ten
    // symbols every writer writes. A later call sizes them anew.
    void InitSayBuffers();
    // Queues a ready-made message (ended by its NUL, cut at the buffer's
    // symbols) for this cycle's say; a later call in the cycle replaces it.
    void QueueSayMessage(const char* message);
    // Queues a question: its code and the player it is about.
    void SayQuestion(int code, int player);
    // Queues the type's standard message (its symbol, then its layout);
    // false, with nothing queued, for a type it cannot compose.
    bool SayMessageOfType(int type);
    // The per-cycle say decision: true when SayCommandText is to go out now.
    bool SayNow();
    const char* SayCommandText() const { return SayCommand.data(); }

    // The standard field groups, written at the cursor, which they advance.
    // An unknown thing is written as zero symbols.
    void EncodeMyPosition(SayCursor& cursor) const;
    void EncodeBallPosition(SayCursor& cursor) const;
    void EncodeBallVelocity(SayCursor& cursor) const;
    // Teammate n > 0, opponent -n; with the number symbol when asked.
    void EncodePlayer(int n, SayCursor& cursor, bool withNumber) const;
    // The layout of the type after its type symbol. Refuses the types that
    // only their own protocols can fill (5, 7, 9 to 13) and non-types.
    bool ComposeSayMessage(char* text, int type) const;

    // The velocity of my last pass, for the pass notice of the older pass.
    Vector PassVelocity{0, 0};

    // ---- Whom to hear and what to say --------------------------------------
    // Who may compose his own message this cycle: the players of the ball's
    // zone, the teammate first to the ball, a running scenario's players.
    void FillCommunicateSet();
    void AddScenarioMembersToSet();
    // Chooses whom to listen to and issues attentionto for him.
    void CorrectAttentionTo();
    // The teammate of the set in hearing range I know least about; 0 for none.
    int GetAttentionFromTmSet();
    // Ages what our players last said about each opponent to this cycle.
    void AgeReportedOpponents();
    // The type of my own message; may set ReportPlayer.
    int ChooseSayType();
    // The type that answers the open question, which it closes; -1 when
    // there is nothing to answer.
    int AnswerQuestion();
    // Up to two opponents worth reporting, most wanted first; the count.
    // They only choose: whoever writes one into a message notes him with
    // NoteOpponentReported.
    static constexpr int kSelectedRoom = 2;
    int SelectOpponents(int (&opponents)[kSelectedRoom]);
    int SelectDefenseOppponentsToSay(int (&opponents)[kSelectedRoom]);
    // Opponent n goes out with my confidence in him.
    void NoteOpponentReported(int n);

    // ---- Hearing -----------------------------------------------------------
    // A heard "(hear" of a player: the text after the time.
    void ParseHearMessage(const char* text, const Time& time) override;
    // The message from its opening quote on, from teammate `sender`.
    void HearTeammateMessage(const char* text, int sender, const Time& time);
    // The checked message after its type symbol: its whole layout is there.
    void DecodeTeammateMessage(char* text, int type, int sender, const Time& time);

    // Group decoders; each advances the cursor by its group, used or not.
    void DecodeSenderPosition(SayCursor& cursor, int sender, const Time& time);
    // P then the number symbol; the signed player number, 0 when unused.
    int DecodePlayer(SayCursor& cursor, int sender, const Time& time);
    // P of the given player (teammate n, opponent -n), without number symbol.
    int DecodePlayer(SayCursor& cursor, int sender, const Time& time, int player);
    void DecodeBall(SayCursor& cursor, int sender, const Time& time);
    void DecodeBallWithVelocity(SayCursor& cursor, int sender, const Time& time);
    // With a given velocity; a confidence of -1 is read from one symbol.
    void DecodeBallWithVelocity(SayCursor& cursor, int sender, const Time& time, const Vector& velocity,
                                float velConf);
    void UpdateHeardBallConfs(float posConf, float velConf, const Time& time);

    // Room of a writer's message buffer: ten symbols and a NUL.
    static constexpr int kSayMessageRoom = kSayMessageSymbols + 1;
    // What ReportedOpponentConf holds for an opponent nobody talked about.
    static constexpr float kNotReported = -1;

    // The message buffers hold their symbols and a NUL, the command buffer
    // "(say \"", the symbols, "\")" and a NUL. Every use goes by the size
    // they were given: the server may change say_msg_size afterwards.
    std::vector<char> SayCommand;
    std::vector<char> SayMessage;
    std::vector<char> PendingMessage;
    bool SayPending = false;
    Time LastSayTime{-1, 0};
    // The player the chosen type reports, or the subject of a heard
    // question: teammate n > 0, opponent -n.
    int ReportPlayer = 0;

    Time LastHeardTime{-1, 0};
    // The best ball confidences heard lately, aged once, and when.
    float HeardBallConf = 0;
    float HeardBallVelConf = 0;
    Time HeardBallTime{0, 0};
    Time HeardBallVelTime{0, 0};
    // By opponent number: the confidence our players last talked about him
    // with; kNotReported for none.
    float ReportedOpponentConf[kMaxTeamSize + 1];
    // When ReportedOpponentConf was last aged.
    Time ConfDecayTime{-1, 0};
    bool QuestionOpen = false;
    int QuestionCode = 0;
    int QuestionAsker = 0;
    // By uniform number; rebuilt every running cycle.
    std::bitset<kMaxTeamSize + 1> CommunicateSet;

    // A neck turn can bring the point into view.
    bool CanSeePointWithNeck(const Vector& point) const;

private:
    void SizeSayBuffers(int symbols);
    void AddToCommunicateSet(int n);
    // Attention for rules that name a teammate only when he is new.
    void AttendIfNew(int n);
    int BallQuestionAnswer(int code);
    int PassBlockerAnswer();
    // The report rule: accepted when nobody talked about him yet or I know
    // him better than was said; answers whether he was appended.
    bool OfferOpponent(int n, int (&opponents)[kSelectedRoom], int& count) const;
    // Offers the opponents that pass the filter by decreasing confidence.
    template <class Filter>
    void OfferByConfidence(Filter filter, int (&opponents)[kSelectedRoom], int& count) const;
    void TraceSelected(const char* title, const int (&opponents)[kSelectedRoom], int count);

    void BuildSayCommand();
    // Answers whether it went on reading the message.
    bool DecodeQuestion(SayCursor& cursor, int sender);
    void DecodeFastestReport(char* text, int type, int sender, const Time& time);
    int UseHeardPlayer(float x, float y, float conf, int player, int sender, const Time& time);
    void UseHeardBall(float x, float y, float posConf, const Vector& velocity, float velConf, int sender,
                      const Time& time);
    bool ValidPlayerNumber(int n) const;

    // A heard message after its type symbol, as much as the say buffers hold.
    std::vector<char> HeardMessage;
};

#endif
