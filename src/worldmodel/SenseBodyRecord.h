#ifndef QUORVANE_WORLDMODEL_SENSEBODYRECORD_H
#define QUORVANE_WORLDMODEL_SENSEBODYRECORD_H

// What one body sensor reported: the body and the server's command counts.
struct SenseBodyRecord {
    float speed = 0;
    float stamina = 0;
    float effort = 0;
    float neck = 0;
    int kicks = 0;
    int dashes = 0;
    int turns = 0;
    int says = 0;
    int turn_necks = 0;
    int tackles = 0;
    int pointtos = 0;
    int attentions = 0;
    int moves = 0;
};

#endif
