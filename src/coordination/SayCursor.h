#ifndef QUORVANE_COORDINATION_SAYCURSOR_H
#define QUORVANE_COORDINATION_SAYCURSOR_H

class TransferObject;

// A forward-only position in a message buffer being written or in heard
// text being read. Writes chain left to right in the message's layout:
//     SayCursor(buffer) << type << TransferXCoor(x) << TransferYCoor(y);
// Reads stop at the NUL that ends heard text, so a short message never
// leads them past its end.
class SayCursor {
public:
    explicit SayCursor(char* text) : at(text) {}

    // One symbol of a value 0..73; a value outside is reported and held at
    // the nearer end, so a message never carries a character that hearers
    // would refuse.
    SayCursor& operator<<(int value);
    // The coder's symbols, one or two.
    SayCursor& operator<<(const TransferObject& coder);

    // The value of the symbol here; 777 for a character outside the alphabet.
    SayCursor& operator>>(int& value);
    // A char would turn that 777 into a plausible 9.
    SayCursor& operator>>(char& value) = delete;
    // Decodes the coder's symbols into its target.
    SayCursor& operator>>(const TransferObject& coder);

    // The text from the cursor on.
    char* Text() const { return at; }

private:
    char* at;
};

#endif
