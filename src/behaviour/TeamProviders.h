#ifndef QUORVANE_BEHAVIOUR_TEAMPROVIDERS_H
#define QUORVANE_BEHAVIOUR_TEAMPROVIDERS_H

// Start-up: registers with each lower layer the object that answers what it
// asks of the layers above it, and behave as the per-cycle decision.
void RegisterTeamProviders();

#endif
