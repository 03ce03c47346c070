#ifndef QUORVANE_UNCALLED_PASSNOTICES_H
#define QUORVANE_UNCALLED_PASSNOTICES_H

#include "utility/Time.h"

class Communicate;

// The pass notices of the older pass: type 9 tells the pass made (ball,
// its velocity, the world's PassVelocity, me), type 10 the pass meant
// (ball, me); both name the receiver. Nobody in play says or reads them,
// and the hearing drops both unread.

// The notice into text, its type symbol first; false for another type.
bool ComposePassMessage(const Communicate& world, char* text, int type, int receiver);
// Composes and queues the notice, then notes it said.
void SayPassMessage(Communicate& world, int type, int receiver);
// The bookkeeping of a notice said: the say is pending; a type that is no
// notice is only reported.
void NotePassMessageSaid(Communicate& world, int type, int receiver);
// A notice read after its type symbol: the ball and the sender as of a
// cycle before, and the pass.
void DecodePassMessage(Communicate& world, char* text, int type, int sender, const Time& time);

#endif
