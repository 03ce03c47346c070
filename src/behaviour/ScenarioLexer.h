#ifndef QUORVANE_BEHAVIOUR_SCENARIOLEXER_H
#define QUORVANE_BEHAVIOUR_SCENARIOLEXER_H

#include <istream>
#include <string>

// The generated scanner includes flex's class itself, before this header.
#ifndef yyFlexLexerOnce
#include <FlexLexer.h>
#endif

#include "behaviour/ScenarioParseContext.h"

// The scanner of the scenario language over an opened stream. Besides the
// value of the last token it carries the parse state that the grammar's
// actions build.
class ScenarioLexer : public yyFlexLexer {
public:
    // Parentheses open at once beyond this end the file with a syntax
    // error: every nested value of a plan is evaluated by recursion.
    static constexpr int kMaxNesting = 64;

    explicit ScenarioLexer(std::istream& in) : yyFlexLexer(&in, nullptr) {}

    // The next token's kind; END_NOW once at the end of the input, then 0.
    int yylex() override;

    ScenarioParseContext& Context() { return context; }
    bool NestedTooDeep() const { return nestedTooDeep; }

    // The value of the last token.
    float FloatValue = 0;
    int IntValue = 0;
    char TeamValue = 0;
    std::string TextValue;
    int RoleBits = 0;

private:
    // The token kind of a parenthesis, keeping count of those open.
    int Open();
    int Close();
    // tmN_x or tmN_y, N = 1..8.
    int RoleValue(int role, bool y);
    int Number();
    int Decimal();
    int EndOfInput();

    ScenarioParseContext context;
    int openParentheses = 0;
    bool nestedTooDeep = false;
    bool endSent = false;
};

#endif
