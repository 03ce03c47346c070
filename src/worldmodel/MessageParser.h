#ifndef QUORVANE_WORLDMODEL_MESSAGEPARSER_H
#define QUORVANE_WORLDMODEL_MESSAGEPARSER_H

// Takes one server message apart into the world model.
void Parse(char* text);

#endif
