#ifndef QUORVANE_TESTS_TEAMOBJECTS_H
#define QUORVANE_TESTS_TEAMOBJECTS_H

// Every process-wide object of the team behaviour back as it was at
// start-up: the positioning object with its defence and attack support, the
// set plays, the main decision's, the goalie's and the through pass's state,
// the shared kick state, the scenario engine (with no plans) and the
// formation data with the opponent-name answers. A scene calls it before it builds its world and again after it,
// so no test sees what another left.
void ResetTeamObjects();

#endif
