#include "behaviour/ScenarioParser.h"

#include "ScenarioGrammar.h"
#include "behaviour/ScenarioLexer.h"

ScenarioParseResult ParseScenarios(std::istream& in)
{
    ScenarioLexer lexer(in);
    ScenarioLanguage::Parser parser(lexer);
    ScenarioParseResult result;
    ScenarioParseContext& context = lexer.Context();
    result.ok = parser.parse() == 0 && context.error.empty();
    if (result.ok) {
        result.scenarios = std::move(context.finished);
        return result;
    }
    result.error = context.error.empty() ? "parse error" : context.error;
    // The parser stops at the token it could not take: the scanner stands on its line.
    result.errorLine = lexer.lineno();
    if (!context.finished.empty())
        result.lastCompleted = context.finished.back().name;
    return result;
}
