// Handleball: initialisation, the field areas and the pass picks per area.
#include "onball/Handleball.h"

#include <algorithm>
#include <iterator>

#include "runtime/Memory.h"

bool Handleball::Init()
{
    SetGoalPosts();
    InitPowerTable();
    InitFieldAreas();
    return true;
}

// Builds the twelve rectangles from the half length h, half width w and half penalty-area width p,
// with a as their penalty-area line and b 5 m short of it. Areas 1 to 3 lie between -w and -p, and
// 10 to 12 between p and w. Area 4 is our penalty area, and area 7 is theirs extended back to b.
void Handleball::InitFieldAreas()
{
    const Memory& m = *Mem;
    const float h = m.pitch_length / 2;
    const float w = m.pitch_width / 2;
    const float p = m.penalty_area_width / 2;
    const float a = h - m.penalty_area_length;
    const float b = a - 5;
    const Rectangle areas[FieldAreas::kAreas] = {
        {-h, 0, -w, -p}, {0, a, -w, -p}, {a, h, -w, -p}, {-h, -a, -p, p}, {-a, 0, -p, 0}, {0, b, -p, 0},
        {b, h, -p, p},   {-a, 0, 0, p},  {0, a, 0, p},   {-h, 0, p, w},   {0, a, p, w},   {a, h, p, w},
    };
    std::copy(std::begin(areas), std::end(areas), Areas.Areas.begin());
}

int Handleball::GetBallRegion(const Vector& point)
{
    Areas.Mirrored = false;
    // A point on y = 0 is moved to the negative side so that it is not mirrored. Mirrored stays as
    // set here, so later Areas.Lookup calls, such as those in FillPassTables, use the same side.
    const float y = point.y == 0 ? -0.0001f : point.y;
    Areas.Mirrored = y >= 0;
    return Areas.Lookup(point);
}

// Clears the picks before ChoosePass so that no pointer from the last cycle survives; the picks
// point into ForwardOptions and BackwardOptions. A shooter needs a probability of at least 0.5,
// and only a strictly better one replaces him. Options outside every area (-1) feed only the
// shooter and most-confident picks.
void Handleball::FillPassTables()
{
    AreaPicks.fill(AreaPick());
    BestShooterOption = nullptr;
    MostConfidentOption = nullptr;

    ChoosePass();

    const Memory& m = *Mem;
    float bestShot = 0;
    for (const PassOption& option : ForwardOptions) {
        const float q = GetShootProbability(option.Receiver(), 1, option.ReceivePoint());
        if (q >= 0.5f && (BestShooterOption == nullptr || q > bestShot)) {
            BestShooterOption = &option;
            bestShot = q;
        }
        // One kick gets it there.
        if (option.Speed() <= MaxKickSpeedAtAngle(m.AngleFromBallTo(option.ReceivePoint())) &&
            (MostConfidentOption == nullptr || option.Confidence() > MostConfidentOption->Confidence()))
            MostConfidentOption = &option;
        const int k = Areas.Lookup(option.ReceivePoint());
        if (k == -1)
            continue;
        AreaPick& pick = AreaPicks[k - 1];
        if (pick.BestConf == nullptr || option.Confidence() > pick.BestConf->Confidence())
            pick.BestConf = &option;
        if (pick.BestPrio == nullptr || option.Priority() > pick.BestPrio->Priority())
            pick.BestPrio = &option;
    }
    for (const PassOption& option : BackwardOptions) {
        const int k = Areas.Lookup(option.ReceivePoint());
        if (k == -1)
            continue;
        AreaPick& pick = AreaPicks[k - 1];
        if (pick.BestBackConf == nullptr || option.Confidence() > pick.BestBackConf->Confidence())
            pick.BestBackConf = &option;
    }
}

bool Handleball::CanShoot()
{
    // A chance equal to the threshold counts as able to shoot.
    return GetMyShootProbability(1, kUsualStart) >= GetShootConfThreshold();
}
