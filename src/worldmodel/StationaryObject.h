#ifndef QUORVANE_WORLDMODEL_STATIONARYOBJECT_H
#define QUORVANE_WORLDMODEL_STATIONARYOBJECT_H

#include "worldmodel/Object.h"

// A field marker or a field line: placed once, always valid, and the
// reference from which a sight gives my own position and direction.
class StationaryObject : public Object {
public:
    explicit StationaryObject(PositionInfo& owner) : Object(owner) {}

    // The position is given for side 'l'; mirror turns it through the
    // field centre for side 'r'.
    void init_marker(int markerIndex, const Vector& position, float maxConf, float minConf, bool mirror);
    void init_line(int lineIndex, const Vector& position, float maxConf, float minConf, bool mirror);

    // My global position from this marker as last seen.
    Vector pos_from_marker(float neckGlobal) const;
    // My global neck direction from this line as last seen.
    float neck_ang_from_line() const;
    Vector vel_from_marker(float neckGlobal) const;

    int index = 0;

private:
    void init_fixed(int objectKind, int objectIndex, const Vector& position, float maxConf, float minConf,
                    bool mirror);
};

#endif
