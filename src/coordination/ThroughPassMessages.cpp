/*
 * Neutral defaults: heard begin and answer messages and cancels are dropped, and the attention
 * answer 0 names no teammate.
 */
#include "coordination/ThroughPassMessages.h"

void ThroughPassMessages::RecievedBeginThroughPass(char* /*text*/, int /*sender*/, const Time& /*heard*/) {}

void ThroughPassMessages::RecievedAnswerThroughPass(char* /*text*/, int /*sender*/, const Time& /*heard*/) {}

void ThroughPassMessages::CancelThroughPass() {}

int ThroughPassMessages::GetThroughPassAttention()
{
    return 0;
}
