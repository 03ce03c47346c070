#ifndef QUORVANE_RUNTIME_MEMORY_H
#define QUORVANE_RUNTIME_MEMORY_H

#include "coordination/Communicate.h"

// The one world-model object; every layer of the agent's knowledge in one chain.
class Memory : public Communicate {
public:
    Memory() = default;
    ~Memory() override = default;

    // After the init reply: logs and timer, field markers, interception tables, say buffers.
    void Initialize();
};

// The process-wide world model that both cycle handlers work on.
extern Memory* Mem;

#endif
