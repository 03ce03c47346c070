#ifndef QUORVANE_ONBALL_PASS_H
#define QUORVANE_ONBALL_PASS_H

namespace PassSkills {
namespace newPass {

// The pass evaluation.
class Pass {
public:
    float GetMaxPassDistance() const { return maxPassDistance; }

    float maxPassDistance = 25.0f;
};

}  // namespace newPass
}  // namespace PassSkills

#endif
