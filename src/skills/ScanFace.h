#ifndef QUORVANE_SKILLS_SCANFACE_H
#define QUORVANE_SKILLS_SCANFACE_H

// The skills that point the agent's eyes. They only queue turn and
// turn_neck commands. An int result is 1 when already facing (nothing
// queued) and 0 when a command was queued. Points are global (x, y);
// players are given by a side letter and a uniform number.

// Turns the neck so that its angle relative to the body becomes `angle`.
void turn_neck_to_angle(float angle);

// One view width per sight, toward increasing angles.
int scan_field_with_body();
void scan_field_with_neck();
// The older combined scan; also picks the view width by the ball distance.
void scan_field();

int face_only_body_to_point(float x, float y);
void face_only_neck_to_point(float x, float y);
int face_neck_to_point(float x, float y);
int face_neck_and_body_to_point(float x, float y);

int face_only_body_to_player(char side, int n);
void face_only_neck_to_player(char side, int n);
int face_neck_to_player(char side, int n);
int face_neck_and_body_to_player(char side, int n);

int face_only_body_to_opponent(int n);
void face_only_neck_to_opponent(int n);
int face_neck_to_opponent(int n);
int face_neck_and_body_to_opponent(int n);

int face_only_body_to_teammate(int n);
void face_only_neck_to_teammate(int n);
int face_neck_to_teammate(int n);
int face_neck_and_body_to_teammate(int n);

int face_only_body_to_ball();
void face_only_neck_to_ball();
int face_neck_to_ball();
int face_neck_and_body_to_ball();

#endif
