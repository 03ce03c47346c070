#ifndef QUORVANE_UTILITY_PROVIDERSLOT_H
#define QUORVANE_UTILITY_PROVIDERSLOT_H

// Where a lower layer finds the one registered implementation of an
// interface it owns; while none is registered, the interface's own neutral
// answers. Registering nullptr restores them.
template <class Interface>
class ProviderSlot {
public:
    static void Set(Interface* provider) { registered = provider; }
    static Interface& Get()
    {
        static Interface neutral;
        return registered != nullptr ? *registered : neutral;
    }

private:
    static inline Interface* registered = nullptr;
};

#endif
