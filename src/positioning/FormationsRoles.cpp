// Formations: roles and lanes, relations, base dash power, the reference grid and the tests on the opponents' name.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "positioning/Formations.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "worldmodel/PlayMode.h"

namespace {

// Answers from the cache, or, once their name is known, decides it for the process.
bool NameInList(int& answer, std::initializer_list<const char*> teams)
{
    // The answer is -1 while undecided. Once it is 0 or 1 it holds for the whole process, even if
    // their name changes later. The statics are class members, so every Formations object shares
    // them.
    if (answer >= 0)
        return answer == 1;
    // A line feed stands for a name not yet heard.
    if (Mem == nullptr || Mem->TheirTeamName[0] == '\n')
        return false;
    // The name is copied in lower case and cut short to leave room for the terminator. strstr is
    // case-sensitive, so the list entries must be written in lower case.
    char name[sizeof(Mem->TheirTeamName)];
    size_t i = 0;
    for (; i + 1 < sizeof(name) && Mem->TheirTeamName[i] != '\0'; ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(Mem->TheirTeamName[i])));
    name[i] = '\0';
    // This is a substring test. A name such as "XUVAx" becomes "xuvax", which contains "uva", so
    // the answer is 1.
    answer = std::any_of(teams.begin(), teams.end(), [&name](const char* team) { return std::strstr(name, team); })
                 ? 1
                 : 0;
    return answer == 1;
}

// An out-of-range number is reported through MyError and answers false, so each caller can return
// 0.
bool ValidNumber(int n, const char* report)
{
    if (n >= 1 && n <= Formations::kTeamSize)
        return true;
    MyError(report);
    return false;
}

} // namespace

int Formations::FormationListAnswer = -1;
int Formations::DefenseListAnswer = -1;
int Formations::DribbleListAnswer = -1;

int Formations::GetPlayerRole(int n) const
{
    if (!ValidNumber(n, "Not right number of player in GetPlayerRole"))
        return 0;
    return Data().role[n - 1];
}

int Formations::GetPlayerSide(int n) const
{
    if (!ValidNumber(n, "Not right number of player in GetPlayerSide"))
        return 0;
    return Data().side[n - 1];
}

int Formations::GetMyRole() const
{
    // With no world model the number is 0, which is reported as invalid and answers 0.
    return GetPlayerRole(Mem != nullptr ? Mem->MyNumber : 0);
}

int Formations::GetMySide() const
{
    return GetPlayerSide(Mem != nullptr ? Mem->MyNumber : 0);
}

// The cursor is the zero-based index to start from. A match sets it to i + 1, which is both the
// uniform number returned and the next index to test. For matches at indices 3 and 7, the calls
// answer 4, then 8, then 0, and the cursor stays at 8 after the last. A number fits only if its
// role shares a bit with roleMask and its side shares a bit with sideMask, so a zero mask matches
// nobody.
int Formations::NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const
{
    if (cursor < 0 || cursor > kTeamSize - 1)
        return 0;
    const FormationData& data = Data();
    for (int i = cursor; i < kTeamSize; ++i) {
        if ((data.role[i] & roleMask) != 0 && (data.side[i] & sideMask) != 0) {
            cursor = i + 1;
            return i + 1;
        }
    }
    return 0;
}

int Formations::PlayerRelation(int i, int j) const
{
    const auto fieldPlayer = [](int n) {
        return n >= 2 && n <= kTeamSize && (Mem == nullptr || n != Mem->MyGoalieNumber);
    };
    if (!fieldPlayer(i) || !fieldPlayer(j))
        return 0;
    // The table holds field players 2..11 only, so it is offset by 2 and its row is j. For
    // example, i = 3 and j = 5 reads relation[3][1].
    return Data().relation[j - 2][i - 2];
}

float Formations::PlayerDashPower(int n) const
{
    if (Mem->CurrentPlayMode == PM_PlayOn)
        return 100;
    // In play the answer is always 100. Otherwise it is n's stamina gain per cycle, cut to 80%
    // only for me, since only my own stamina is read. For example, a gain of 45 drops to 36.
    const float staminaIncMax = Mem->PlayerStaminaIncMax(Mem->MySide, n);
    // A tired back dashes below what he recovers, so he has his stamina back when the next attack comes.
    if (GetPlayerRole(n) <= PR_Defender && n == Mem->MyNumber && Mem->MyStamina() < 0.9f * Mem->stamina_max)
        return 0.8f * staminaIncMax;
    return staminaIncMax;
}

void Formations::InitGridPoints()
{
    // Rows split x into thirds with far edges at -17.5, 17.5 and 52.5. Columns split y into
    // quarters with far edges at -17, 0, 17 and 34, which fits a 105 x 68 pitch.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            grid[i][j] = Vector(35.0f * (i + 1) - 52.5f, 17.0f * (j + 1) - 34);
    }
}

Vector Formations::GridPointForPos(const Vector& point) const
{
    const float length = Mem != nullptr ? Mem->pitch_length : 105;
    const float width = Mem != nullptr ? Mem->pitch_width : 68;
    // A point off the pitch belongs to the nearest cell.
    const float column = std::clamp(std::floor((width / 2 + point.y) / (width / 4)), 0.0f, 3.0f);
    // On a 105 x 68 pitch, the point (10, -20) gives column floor(14 / 17) = 0 and row floor(62.5
    // / 35) = 1, so it maps to (17.5, -17). A point at x = 52.5 gives row 3, which the clamp turns
    // into 2.
    const float row = std::clamp(std::floor((length / 2 + point.x) / (length / 3)), 0.0f, 2.0f);
    return grid[static_cast<int>(row)][static_cast<int>(column)];
}

bool Formations::IsOpponentInFormationList() const
{
    return NameInList(FormationListAnswer, {"uva", "u_v_a"});
}

bool Formations::IsOpponentInDefenseList() const
{
    return NameInList(DefenseListAnswer, {"uva", "u_v_a"});
}

bool Formations::IsOpponentInDribbleList() const
{
    return NameInList(DribbleListAnswer, {"tsingh", "oxsy", "mersad"});
}
