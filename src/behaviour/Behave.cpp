#include "behaviour/Behave.h"

#include <cstdio>
#include <cstdlib>

#include "behaviour/MainDecision.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "onball/ShootPassTables.h"
#include "positioning/FormationFile.h"
#include "positioning/Offside.h"
#include "runtime/GameStats.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/CalcTimeLogger.h"

namespace {

// The first call's loading: what the decision reads before it looks at anything.
void LoadOnFirstCall()
{
    static bool firstCall = true;
    if (!firstCall)
        return;
    if (!Actions::Init()) {
        std::fprintf(stderr, "The on-ball decision could not be prepared\n");
        std::fflush(nullptr);
        std::exit(-1);
    }
    LoadFormationFile();
    // A damaged weights file is reported by the loader; its kicks are then judged an even chance.
    TheShootPassTables.Load();
    Mem->send_clang_version(Mem->min_clang_ver, Mem->max_clang_ver);
    firstCall = false;
}

// The shared analysis that every behaviour of the cycle reads instead of
// working it out again: who gets to the ball first, the formation, the
// offside lines.
void UpdateSharedAnalysis()
{
    ThePlayPosition.Fastest();
    ThePlayPosition.ChooseFormation();
    Offside();
}

} // namespace

void behave()
{
    const CalcTimeLogger timing("behave");
    LoadOnFirstCall();
    // The start test runs in play on only; a plan must not outlive it.
    TheScenarioManager.StopOutsidePlayOn();

    // Without my own position or the ball nothing below can be judged: look
    // for them, and leave the team analysis as it was.
    if (Mem->MyPosValid() == 0 || Mem->BallPositionValid() == 0) {
        scan_field_with_body();
        return;
    }
    TheGameStats.UpdateGameStats();
    UpdateSharedAnalysis();

    if (TheSetPlay.InPenaltyMode()) {
        TheSetPlay.ExecuteSetPlay();
        return;
    }
    // A plan starts inside the main decision's first step, the teammate
    // prediction (PlayPosition::UpdateTmPredictPos), which tries to start a
    // scenario before any teammate is predicted or any case is tried.
    if (!MainDecision())
        DefaultNeckAction();
}
