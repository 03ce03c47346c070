/*
 * Traces one snapshot record in two lines. The first names him teammate when his side letter is
 * mine and opponent otherwise, an unset '?' included. The second gives his body-angle flag, angle
 * and me flag.
 */
#include "onball/PlPosInfo.h"

#include "runtime/Memory.h"

void PlPosInfo::Print(int level) const
{
    Mem->DebugLog(level,
                  side == Mem->MySide ? "PlPosInfo::teammate %.0f(%.2f, %.2f) vel(%.2f, %.2f)"
                                      : "PlPosInfo::opponent %.0f(%.2f, %.2f) vel(%.2f, %.2f)",
                  static_cast<double>(number), static_cast<double>(position.x), static_cast<double>(position.y),
                  static_cast<double>(velocity.x), static_cast<double>(velocity.y));
    Mem->DebugLog(level, "\t\t\t\t  ang valid %.2f ang %.2f me %.0f", bodyAngleValid ? 1.0 : 0.0,
                  static_cast<double>(bodyAngle), me ? 1.0 : 0.0);
}
