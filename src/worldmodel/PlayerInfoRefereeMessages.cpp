// PlayerInfo: the referee's messages and the play modes they give.
#include <cstddef>
#include <string>

#include "utility/MyError.h"
#include "worldmodel/PlayerInfo.h"
#include "worldmodel/SetPlayEvents.h"

namespace {

// The referee's word. Every letter is read through Has/Is, so a word that is
// too short for a test simply fails it.
class RefereeWord {
public:
    // A null text is read as an empty word, which dispatches to the default report.
    explicit RefereeWord(const char* text) : word(text != nullptr ? text : "")
    {
        // The word arrives with the message's closing parenthesis, possibly followed by one more character.
        const std::size_t n = word.size();
        if (n >= 1 && word[n - 1] == ')')
            word.erase(n - 1);
        else if (n >= 2 && word[n - 2] == ')')
            word.erase(n - 2, 1);
    }

    bool Has(std::size_t at) const { return at < word.size(); }
    bool Is(std::size_t at, char letter) const { return Has(at) && word[at] == letter; }
    // Has is not checked here; every caller tests Has or Is first.
    char At(std::size_t at) const { return word[at]; }
    const char* Text() const { return word.c_str(); }

private:
    std::string word;
};

// The mode that the side letter at `at` picks, or 0 when it names neither team.
int SidedMode(const PlayerInfo& p, const RefereeWord& w, std::size_t at, int mine, int theirs)
{
    // SidedMode only picks a mode; ChangeSided below also reports the given text when the letter
    // names neither team.
    if (!w.Has(at))
        return 0;
    if (w.At(at) == p.MySide)
        return mine;
    if (w.At(at) == p.TheirSide)
        return theirs;
    return 0;
}

void ChangeSided(PlayerInfo& p, const RefereeWord& w, std::size_t at, int mine, int theirs, const char* report)
{
    const int mode = SidedMode(p, w, at, mine, theirs);
    if (mode != 0)
        p.ChangePlayMode(mode);
    else
        MyError(report);
}

void ParseB(PlayerInfo& p, const RefereeWord& w)
{
    // The before-kick-off mode is always set first; for a back pass the side letter at 10, as in
    // back_pass_l, overwrites it.
    p.ChangePlayMode(PM_BeforeKickOff);
    if (w.Is(1, 'e'))
        p.DebugLog(10, "Parse - from referee - before kick off");
    else if (w.Is(1, 'a'))
        ChangeSided(p, w, 10, PM_MyBackPass, PM_TheirBackPass, "back_pass_?");
}

void ParseC(PlayerInfo& p, const RefereeWord& w)
{
    // In corner_kick_l and catch_fault_l, the side letter sits at 12.
    if (w.Is(1, 'o'))
        ChangeSided(p, w, 12, PM_MyCornerKick, PM_TheirCornerKick, "corner_kick_?");
    else if (w.Is(1, 'a'))
        ChangeSided(p, w, 12, PM_MyCatchFault, PM_TheirCatchFault, "catch_fault_?");
    else
        MyError("c..?");
}

void ParseF(PlayerInfo& p, const RefereeWord& w)
{
    // In free_kick_l the side letter at 10 decides the mode; in free_kick_fault_l that position
    // holds 'f' and the side letter moves to 16.
    if (w.Is(5, 'k')) {
        const int mode = SidedMode(p, w, 10, PM_MyFreeKick, PM_TheirFreeKick);
        if (mode != 0)
            p.ChangePlayMode(mode);
        else if (w.Is(10, 'f'))
            ChangeSided(p, w, 16, PM_MyFreeKickFault, PM_TheirFreeKickFault, "free_kick_fault_?");
        else
            MyError("free_kick_?");
    } else if (w.Is(1, 'o')) {
        p.ChangePlayMode(PM_BeforeKickOff);
        MyError("referee foul..?");
    } else if (!w.Has(5)) {
        // Too short to be told apart; a full-length unknown f-word stays silent.
        MyError("Referee msg ????");
    }
}

void ParseG(PlayerInfo& p, const RefereeWord& w)
{
    // goal_kick_l has its side at 10 and goalie_catch_ball_l at 18; anything else is read with its
    // side at 5, and either side gives before kick-off.
    if (w.Is(5, 'k'))
        ChangeSided(p, w, 10, PM_MyGoalKick, PM_TheirGoalKick, "goal_kick_?");
    else if (w.Is(5, 'e'))
        ChangeSided(p, w, 18, PM_MyGoalieCatch, PM_TheirGoalieCatch, "goalie_catch_ball_?");
    else
        ChangeSided(p, w, 5, PM_BeforeKickOff, PM_BeforeKickOff, "referee g..?");
}

void ParseK(PlayerInfo& p, const RefereeWord& w)
{
    // kick_in_l has its side letter at 8 and kick_off_l at 9.
    if (w.Is(5, 'i'))
        ChangeSided(p, w, 8, PM_MyKickIn, PM_TheirKickIn, "kick_in_?");
    else if (w.Is(5, 'o'))
        ChangeSided(p, w, 9, PM_MyKickOff, PM_TheirKickOff, "kick_off_?");
    else
        MyError("referee k..?");
}

void ParsePenaltyFoul(PlayerInfo& p, const RefereeWord& w)
{
    // A penalty foul only logs which team fouled; no play mode changes.
    if (w.Is(13, p.MySide))
        p.DebugLog(10, "Our team make foul in penalty mode");
    else if (w.Is(13, p.TheirSide))
        p.DebugLog(10, "Opponent make foul in penalty mode");
    else
        MyError("penalty_foul_?");
}

void ParseP(PlayerInfo& p, const RefereeWord& w)
{
    // play_on is told by its second letter; among the penalty words, setup and score are told
    // apart at 10 and the others at 8, with the side letter at 13 or 14.
    if (w.Is(1, 'l'))
        p.ChangePlayMode(PM_PlayOn);
    else if (w.Is(10, 't'))
        ChangeSided(p, w, 14, PM_MyPenaltySetup, PM_TheirPenaltySetup, "penalty_setup_?");
    else if (w.Is(8, 'r'))
        ChangeSided(p, w, 14, PM_MyPenaltyReady, PM_TheirPenaltyReady, "penalty_ready_?");
    else if (w.Is(8, 't'))
        ChangeSided(p, w, 14, PM_MyPenaltyTaken, PM_TheirPenaltyTaken, "penalty_taken_?");
    else if (w.Is(8, 'm'))
        ChangeSided(p, w, 13, PM_MyPenaltyMiss, PM_TheirPenaltyMiss, "penalty_miss_?");
    else if (w.Is(10, 'o'))
        ChangeSided(p, w, 14, PM_MyPenaltyScore, PM_TheirPenaltyScore, "penalty_score_?");
    else if (w.Is(8, 'o') && w.Has(16))
        TheSetPlayEvents().StartPenaltyMode(w.At(16));
    else if (w.Is(8, 'f'))
        ParsePenaltyFoul(p, w);
    else
        MyError("p..?");
}

void ParseT(PlayerInfo& p, const RefereeWord& w)
{
    // time_up, time_over and time_extended differ first at 5.
    if (w.Is(5, 'u'))
        p.ChangePlayMode(PM_TimeUp);
    else if (w.Is(5, 'o'))
        p.GameOver = true; // time_over: no play mode follows from it
    else if (w.Is(5, 'e'))
        p.ChangePlayMode(PM_TimeExtended);
    else
        MyError("referee t..?");
}

} // namespace

void PlayerInfo::ParseRefereeMessage(const char* text)
{
    const RefereeWord w(text);
    DebugLog(200, "Referee message:%s", w.Text());

    // An empty word becomes '\0' and takes the default branch; a word starting with 'd' or 'h'
    // sets its mode without further checks.
    switch (w.Has(0) ? w.At(0) : '\0') {
    case 'b': ParseB(*this, w); break;
    case 'c': ParseC(*this, w); break;
    case 'd': ChangePlayMode(PM_DropBall); break;
    case 'f': ParseF(*this, w); break;
    case 'g': ParseG(*this, w); break;
    case 'h': ChangePlayMode(PM_HalfTime); break;
    // indirect_free_kick_l has its side at 19 and gives the same modes as a free kick.
    case 'i': ChangeSided(*this, w, 19, PM_MyFreeKick, PM_TheirFreeKick, "indirect_free_kick_?"); break;
    case 'k': ParseK(*this, w); break;
    // offside_l has its side letter at 8.
    case 'o': ChangeSided(*this, w, 8, PM_MyOffside, PM_TheirOffside, "offside_?"); break;
    case 'p': ParseP(*this, w); break;
    case 't': ParseT(*this, w); break;
    default: MyError("Referee msg ????"); break;
    }
}
