#ifndef QUORVANE_SKILLS_PLAYERROLES_H
#define QUORVANE_SKILLS_PLAYERROLES_H

// Role bits of a player in a formation; a mask is an OR of them.
enum PlayerRole {
    PR_Goalie = 1,
    PR_Sweeper = 2,
    PR_Defender = 4,
    PR_Midfielder = 8,
    PR_Forward = 16,
    PR_All = 31
};

// The lane of a player in the formation (not the team's side of the pitch).
enum PlayerSide {
    PS_Left = 1,
    PS_Centre = 2,
    PS_Right = 4,
    PS_All = 7
};

#endif
