// Communicate: which opponents are worth reporting, and what our players last said of them.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "coordination/Communicate.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"

void Communicate::AgeReportedOpponents()
{
    // Decay for all elapsed cycles is applied at once, so calls need not come every cycle.
    const int cycles = CurrentTime.cycle - ConfDecayTime.cycle;
    if (cycles > 0) {
        const float factor = static_cast<float>(std::pow(player_conf_decay, cycles));
        for (float& held : ReportedOpponentConf) {
            // Negative values mark opponents never reported and are left as they are.
            if (held >= 0)
                held *= factor;
        }
    }
    ConfDecayTime = CurrentTime;
}

void Communicate::NoteOpponentReported(int n)
{
    if (n >= 1 && n <= TeamSize())
        ReportedOpponentConf[n] = OpponentPositionValid(n);
}

bool Communicate::OfferOpponent(int n, int (&opponents)[kSelectedRoom], int& count) const
{
    // Refuses when the list is full, the number is out of range, he is already listed, or his
    // confidence is not above what was last reported.
    if (count >= kSelectedRoom || n < 1 || n > TeamSize())
        return false;
    // Chosen once already: he would go out with the same confidence.
    if (std::find(opponents, opponents + count, n) != opponents + count)
        return false;
    const float held = ReportedOpponentConf[n];
    if (held >= 0 && !(OpponentPositionValid(n) > held))
        return false;
    opponents[count++] = n;
    return true;
}

template <class Filter>
void Communicate::OfferByConfidence(Filter filter, int (&opponents)[kSelectedRoom], int& count) const
{
    // Confidence and number of the well-known opponents near the ball.
    std::array<std::pair<float, int>, kMaxTeamSize> queue;
    int size = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        const float conf = OpponentPositionValid(n);
        // Only opponents known with confidence above 0.9 and within 40 m of the ball qualify, and
        // the filter must also accept them.
        if (conf > 0.9f && Vector::Distance(OpponentAbsolutePosition(n), Ball.pos) < 40 && filter(n))
            queue[static_cast<size_t>(size++)] = {conf, n};
    }
    // Sorted by descending confidence, so the best-known are offered first until the list fills.
    std::sort(queue.begin(), queue.begin() + size,
              [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a.first > b.first; });
    for (int i = 0; i < size && count < kSelectedRoom; ++i)
        OfferOpponent(queue[static_cast<size_t>(i)].second, opponents, count);
}

void Communicate::TraceSelected(const char* title, const int (&opponents)[kSelectedRoom], int count)
{
    const double first = count > 0 ? opponents[0] : 0;
    const double second = count > 1 ? opponents[1] : 0;
    DebugLog(50, "%s:: num = %.0f; opp1 = %.0f (conf %.2f); opp2 = %.0f (conf %.2f)", title,
             static_cast<double>(count), first,
             count > 0 ? static_cast<double>(OpponentPositionValid(opponents[0])) : 0.0, second,
             count > 1 ? static_cast<double>(OpponentPositionValid(opponents[1])) : 0.0);
}

int Communicate::SelectOpponents(int (&opponents)[kSelectedRoom])
{
    const TeamPositioning& team = TheTeamPositioning();
    int count = 0;
    // Who would block a pass to me, while a teammate brings the ball.
    if (team.FastestTeammate() != MyNumber && team.TeammateFirstToBall()) {
        int blocker = 0;
        TheOnBallQueries().PassConfBetweenPoints(Ball.pos, OwnPos, blocker);
        if (blocker != 0)
            OfferOpponent(blocker, opponents, count);
    }
    // The offside-line player is preferred, with the fastest opponent used when that is 0.
    const int line = TheirOffsideLinePlayer != 0 ? TheirOffsideLinePlayer : team.FastestOpponent();
    if (line != 0)
        OfferOpponent(line, opponents, count);
    OfferByConfidence([](int) { return true; }, opponents, count);
    TraceSelected("SelectOpponents", opponents, count);
    return count;
}

int Communicate::SelectDefenseOppponentsToSay(int (&opponents)[kSelectedRoom])
{
    // Defense reports apply only with the ball at x ≤ -30.
    if (Ball.pos.x > -30)
        return 0;
    int count = 0;
    const int fastest = TheTeamPositioning().FastestOpponent();
    if (fastest != 0)
        OfferOpponent(fastest, opponents, count);
    // Beyond the fastest opponent, only opponents at x ≤ -20 are offered.
    OfferByConfidence([this](int n) { return OpponentAbsolutePosition(n).x <= -20; }, opponents, count);
    TraceSelected("SelectDefenseOppponentsToSay", opponents, count);
    return count;
}
