#ifndef QUORVANE_RUNTIME_WORLDJSON_H
#define QUORVANE_RUNTIME_WORLDJSON_H

#include <string>
#include <vector>

class Memory;

// One line of JSON: the clock, me, the ball, the players held with a valid
// position, the commands sent in the tick of this world update and the
// decision's own that a replay sent none of.
std::string WorldJson(const Memory& m, const std::vector<std::string>& sent,
                      const std::vector<std::string>& decided = {});

#endif
