#ifndef QUORVANE_RUNTIME_DRAWELEMENTS_H
#define QUORVANE_RUNTIME_DRAWELEMENTS_H

// What the drawing log collects, in field coordinates. Colours are six
// hexadecimal digits, red-green-blue, with their terminator.

constexpr int kColourLength = 7;
constexpr int kDrawTextLength = 200;

struct LineElement {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    char colour[kColourLength] = {};
};

struct CircleElement {
    float x = 0;
    float y = 0;
    float radius = 0;
    unsigned char filled = 0;
    char colour[kColourLength] = {};
};

struct PointElement {
    float x = 0;
    float y = 0;
    char colour[kColourLength] = {};
};

struct StringElement {
    float x = 0;
    float y = 0;
    char text[kDrawTextLength] = {};
    char colour[kColourLength] = {};
};

// The ball or one player as the world model knew it; side '?' for the ball.
struct ObjectSnapshot {
    char side = '?';
    unsigned char goalie = 0;
    float pos_conf = 0;
    float x = 0;
    float y = 0;
    float vel_conf = 0;
    float vx = 0;
    float vy = 0;
};

#endif
