// Formations: formation roles and the tests on the opponent team's name.
#include <cctype>
#include <cstring>
#include <initializer_list>

#include "behaviour/Formations.h"
#include "runtime/Memory.h"

namespace {

constexpr int kMidfielder = 8;

} // namespace

int Formations::DribbleListAnswer = -1;

int Formations::GetPlayerRole(int /*n*/) const
{
    return kMidfielder;
}

int Formations::GetMyRole() const
{
    return GetPlayerRole(Mem != nullptr ? Mem->MyNumber : 0);
}

bool Formations::IsOpponentInDribbleList() const
{
    if (DribbleListAnswer >= 0)
        return DribbleListAnswer == 1;
    // A line feed stands for a name not yet heard.
    if (Mem == nullptr || Mem->TheirTeamName[0] == '\n')
        return false;
    char name[sizeof(Mem->TheirTeamName)];
    size_t i = 0;
    for (; i + 1 < sizeof(name) && Mem->TheirTeamName[i] != '\0'; ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(Mem->TheirTeamName[i])));
    name[i] = '\0';
    DribbleListAnswer = 0;
    for (const char* team : {"tsingh", "oxsy", "mersad"}) {
        if (std::strstr(name, team) != nullptr) {
            DribbleListAnswer = 1;
            break;
        }
    }
    return DribbleListAnswer == 1;
}
