#ifndef QUORVANE_SKILLS_VISUALCONTROL_H
#define QUORVANE_SKILLS_VISUALCONTROL_H

// The one vision and neck control of the player.
class VisualControl {
public:
    void UpdateAttentionMap(int cycle, int stoppedSteps, bool newSight);
};

extern VisualControl TheVisualControl;

#endif
