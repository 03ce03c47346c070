#ifndef QUORVANE_COORDINATION_TRANSFERCODERS_H
#define QUORVANE_COORDINATION_TRANSFERCODERS_H

#include "coordination/TransferObject.h"

// An x coordinate in 0.1 m steps, two symbols; held in -52..488.1.
class TransferXCoor final : public TransferObject {
public:
    explicit TransferXCoor(float x) : TransferObject(x) {}
    explicit TransferXCoor(float* decoded) : TransferObject(decoded) {}

    char FirstSymbol() const override;
    int SymbolCount() const override { return 2; }
    char SecondSymbol() const override;
    void Decode(const char* text) const override;

private:
    int Code() const;
};

// A y coordinate in whole metres, one symbol; held in -34..39.
class TransferYCoor final : public TransferObject {
public:
    explicit TransferYCoor(float y) : TransferObject(y) {}
    explicit TransferYCoor(float* decoded) : TransferObject(decoded) {}

    char FirstSymbol() const override;
    int SymbolCount() const override { return 1; }
    void Decode(const char* text) const override;
};

// A confidence in 0.01 steps above 0.5, one symbol, held at most 1.23;
// 0.5 or less is the "unknown" mark and decodes as 0.
class TransferConf final : public TransferObject {
public:
    explicit TransferConf(float conf) : TransferObject(conf) {}
    explicit TransferConf(float* decoded) : TransferObject(decoded) {}

    char FirstSymbol() const override;
    int SymbolCount() const override { return 1; }
    void Decode(const char* text) const override;
};

// One velocity component in 0.01 steps, two symbols; held in -3..51.01.
class TransferVel final : public TransferObject {
public:
    explicit TransferVel(float vel) : TransferObject(vel) {}
    explicit TransferVel(float* decoded) : TransferObject(decoded) {}

    char FirstSymbol() const override;
    int SymbolCount() const override { return 2; }
    char SecondSymbol() const override;
    void Decode(const char* text) const override;

private:
    int Code() const;
};

#endif
