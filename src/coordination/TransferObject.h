#ifndef QUORVANE_COORDINATION_TRANSFEROBJECT_H
#define QUORVANE_COORDINATION_TRANSFEROBJECT_H

// A coder of one number as one or two team-message symbols. Coders are
// short-lived locals made for one value: an encoding coder holds the value,
// a decoding coder the float that Decode fills.
class TransferObject {
public:
    virtual char FirstSymbol() const = 0;
    // 1 or 2.
    virtual int SymbolCount() const = 0;
    virtual char SecondSymbol() const;
    // Reads SymbolCount characters at text, stopping at a NUL, and stores
    // the number into the target float.
    virtual void Decode(const char* text) const = 0;

protected:
    explicit TransferObject(float v) : value(v), target(nullptr) {}
    explicit TransferObject(float* t) : value(0.0f), target(t) {}
    TransferObject(const TransferObject&) = default;
    TransferObject& operator=(const TransferObject&) = default;
    ~TransferObject() = default;

    // An encoding coder has no target: decoding with it stores nothing.
    void Store(double decoded) const;

    float value;
    float* target;
};

#endif
