/* The grammar of the scenario language. Its actions build the records of
   the plans; the step and the scenario under way live in the parse
   context that the scanner carries, the expressions travel as values. */
%require "3.6"
%language "c++"
%define api.namespace {ScenarioLanguage}
%define api.parser.class {Parser}
%define api.value.type variant
%define parse.error custom
%parse-param {ScenarioLexer& lexer}
%lex-param {ScenarioLexer& lexer}

%code requires {
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/Scenario.h"

class ScenarioLexer;
}

%code {
#include "behaviour/ScenarioLexer.h"
#include "utility/NumericUtils.h"

namespace ScenarioLanguage {

int yylex(Parser::semantic_type* value, ScenarioLexer& lexer);

// The uniform numbers that {All} stands for.
std::set<int> AllPlayers()
{
    std::set<int> all;
    for (int n = 1; n <= 11; ++n)
        all.insert(n);
    return all;
}

// A keyword is named with its quotes, the other tokens by their grammar name.
std::string TokenName(Parser::symbol_kind_type kind)
{
    const std::string name = Parser::symbol_name(kind);
    const bool keyword = kind >= Parser::symbol_kind::S_LPAREN && kind <= Parser::symbol_kind::S_TM8_Y;
    return keyword ? "\"" + name + "\"" : name;
}

Action BallOwnerAction(int type)
{
    Action a;
    a.type = type;
    a.ballOwner = true;
    return a;
}

} // namespace ScenarioLanguage

#define CTX (lexer.Context())
}

%token LPAREN "(" RPAREN ")" COLON ":" LBRACE "{" RBRACE "}" EQUALS "=" COMMA "," BAR "|"
%token STEPS "Steps:" BALL_OWNER "Ball_owner:" NO_BALL "No_ball:" LEAVE_CONDITIONS "Leave_conditions:"
%token INIT_SCENARIO "Init_scenario:" INIT_TEAMMATES "Init_teammates:" SCENARIO "Scenario:"
%token BALLTO "ballto" PASSNAHOD "passnahod" NONE "none" POS "pos" MARK "mark" IF "if" GOTO "goto" END "end"
%token <int> DRIBBLE "dribble" CLEAR "clear" HOLD "hold" SCORE "score"
%token BPOS "bpos" PPOS "ppos" BOWNER "bowner" AND "and" OR "or" NOT "not"
%token <char> OUR "our" OPP "opp"
%token FASTEST_TM "FastestTm"
%token <int> SWEEPER "Sweeper" DEFENDER "Defender" MIDFIELDER "Midfielder" FORWARD "Forward" ALL "All"
%token CENTER "Center" WING_WB "WingWB" WING_NB "WingNB" LEFT "Left" RIGHT "Right"
%token RECTANGLE "rectangle" CIRCLE "circle" ARC "arc" REG "reg" VECTOR "Vector" BALL "ball"
%token BALL_X "ball_x" BALL_Y "ball_y" OFFSIDE "offside"
%token TM1_X "tm1_x" TM2_X "tm2_x" TM3_X "tm3_x" TM4_X "tm4_x" TM5_X "tm5_x" TM6_X "tm6_x" TM7_X "tm7_x" TM8_X "tm8_x"
%token TM1_Y "tm1_y" TM2_Y "tm2_y" TM3_Y "tm3_y" TM4_Y "tm4_y" TM5_Y "tm5_y" TM6_Y "tm6_y" TM7_Y "tm7_y" TM8_Y "tm8_y"
%token <int> UNUM INT
%token <float> FLOAT
%token <std::string> STRING
%token END_NOW
/* Sent by the scanner instead of a parenthesis opened too deep. */
%token NESTED_TOO_DEEP

%type <Value> value
%type <char> team
%type <Point> point
%type <Region> region
%type <std::vector<Region>> region_list
%type <std::set<int>> pl_set num_list num_token bmove_set bmove_list
%type <int> pt_token ps_token bmove_token
%type <std::vector<int>> pt ps
%type <ScenarioPlayerType> player_type
%type <Condition> condition
%type <std::vector<Condition>> condition_list
%type <Action> actionbo action
%type <std::vector<Action>> actionbo_list

%start document

%%

document: list_of_scenario END_NOW
    ;

list_of_scenario: list_of_scenario scenario
    | scenario
    ;

scenario: "Scenario:" STRING FLOAT scenario_list { CTX.FinishScenario($2, $3); }
    ;

scenario_list: scenario_list scenario_tok
    | scenario_tok
    ;

scenario_tok: init_check
    | steps
    | init_tm
    ;

init_check: "Init_scenario:" condition { CTX.scenario.init.push_back(std::move($2)); }
    ;

init_tm: "Init_teammates:" init_tm_list
    ;

init_tm_list: init_tm_list init_tm_token
    | init_tm_token
    ;

init_tm_token: init_tm_token_list "=" UNUM
        {
            CTX.scenario.roles[$3] = std::move(CTX.roleSpec);
            CTX.roleSpec = RoleSpec();
        }
    ;

init_tm_token_list: init_tm_token_list init_tm_cond
    | init_tm_cond
    ;

init_tm_cond: player_type { CTX.roleSpec.playerType = std::move($1); }
    | region { CTX.roleSpec.region = std::move($1); }
    | "FastestTm" { CTX.roleSpec.fastest = true; }
    ;

steps: "Steps:" steps_list
    ;

steps_list: steps_list step
    | step
    ;

step: STRING step_list { CTX.FinishStep($1); }
    ;

step_list: step_list step_token
    | step_token
    ;

step_token: leave_cond
    | ballo
    | wball
    ;

ballo: "Ball_owner:" actionbo_list { CTX.step.ballOwner = std::move($2); }
    ;

actionbo_list: actionbo_list actionbo { $$ = std::move($1); $$.push_back(std::move($2)); }
    | actionbo { $$.push_back(std::move($1)); }
    ;

actionbo: "(" "ballto" pl_set ")"
        {
            $$ = BallOwnerAction(AT_Pass);
            $$.players = std::move($3);
        }
    | "(" "ballto" region bmove_set ")"
        {
            $$ = BallOwnerAction(AT_BallToRegion);
            $$.region = std::move($3);
            $$.kinds = std::move($4);
        }
    | "(" "passnahod" pl_set ")"
        {
            $$ = BallOwnerAction(AT_PassIntoRun);
            $$.players = std::move($3);
        }
    | "none" { $$ = BallOwnerAction(AT_None); }
    ;

wball: "No_ball:" wball_list
    ;

wball_list: wball_list wball_token
    | wball_token
    ;

wball_token: UNUM ":" action { CTX.step.noBall[$1] = {std::move($3)}; }
    ;

action: "(" "pos" region ")"
        {
            $$.type = AT_GoToRegion;
            $$.region = std::move($3);
        }
    | "(" "mark" pl_set ")"
        {
            $$.type = AT_Mark;
            $$.players = std::move($3);
        }
    | "none" { $$.type = AT_None; }
    ;

leave_cond: "Leave_conditions:" leave_cond_list
    ;

leave_cond_list: leave_cond_list leave_cond_token
    | leave_cond_token
    ;

leave_cond_token: "if" condition "goto" STRING { CTX.step.transitions.push_back({std::move($2), $4}); }
    | "if" condition "goto" "end" { CTX.step.transitions.push_back({std::move($2), Scenario::kEnd}); }
    ;

bmove_set: "{" bmove_list "}" { $$ = std::move($2); }
    ;

bmove_list: bmove_list bmove_token { $$ = std::move($1); $$.insert($2); }
    | bmove_token { $$.insert($1); }
    ;

bmove_token: "dribble" { $$ = $1; }
    | "clear" { $$ = $1; }
    | "hold" { $$ = $1; }
    | "score" { $$ = $1; }
    ;

condition: "(" "bpos" region ")"
        {
            $$.type = CT_BallIn;
            $$.region = std::move($3);
        }
    | "(" "ppos" player_type UNUM UNUM region ")"
        {
            $$.type = CT_PlayerTypeIn;
            $$.playerType = std::move($3);
            $$.min = $4;
            $$.max = $5;
            $$.region = std::move($6);
        }
    | "(" "bowner" player_type ")"
        {
            $$.type = CT_FastestHasType;
            $$.playerType = std::move($3);
        }
    | "(" "and" condition_list ")"
        {
            $$.type = CT_And;
            $$.parts = std::move($3);
        }
    | "(" "or" condition_list ")"
        {
            $$.type = CT_Or;
            $$.parts = std::move($3);
        }
    | "(" "not" condition ")"
        {
            $$.type = CT_Not;
            $$.parts.push_back(std::move($3));
        }
    | "(" team pl_set UNUM UNUM region ")"
        {
            $$.type = CT_ListedPlayersIn;
            $$.team = $2;
            $$.players = std::move($3);
            $$.min = $4;
            $$.max = $5;
            $$.region = std::move($6);
        }
    | "(" "bowner" UNUM ")"
        {
            $$.type = CT_FastestFillsRole;
            $$.min = $3;
        }
    ;

condition_list: condition_list condition { $$ = std::move($1); $$.push_back(std::move($2)); }
    | condition { $$.push_back(std::move($1)); }
    ;

pl_set: "{" num_list "}" { $$ = std::move($2); }
    ;

num_list: num_list num_token { $$ = std::move($1); $$.insert($2.begin(), $2.end()); }
    | num_token { $$ = std::move($1); }
    ;

num_token: UNUM { $$.insert($1); }
    | "All" { $$ = AllPlayers(); }
    ;

player_type: "(" pt "," ps ")"
        {
            $$.roles = std::move($2);
            $$.sides = std::move($4);
        }
    ;

pt: pt "|" pt_token { $$ = std::move($1); $$.push_back($3); }
    | pt_token { $$.push_back($1); }
    ;

ps: ps "|" ps_token { $$ = std::move($1); $$.push_back($3); }
    | ps_token { $$.push_back($1); }
    ;

pt_token: "Sweeper" { $$ = $1; }
    | "Defender" { $$ = $1; }
    | "Midfielder" { $$ = $1; }
    | "Forward" { $$ = $1; }
    | "All" { $$ = $1; }
    ;

ps_token: "Center" { $$ = ScenarioPlayerType::kCenter; }
    | "WingWB" { $$ = ScenarioPlayerType::kWingWithBall; }
    | "WingNB" { $$ = ScenarioPlayerType::kWingWithoutBall; }
    | "Right" { $$ = ScenarioPlayerType::kRight; }
    | "Left" { $$ = ScenarioPlayerType::kLeft; }
    | "All" { $$ = ScenarioPlayerType::kAll; }
    ;

region: point { $$ = Region::Near(std::move($1)); }
    | "(" "rectangle" point point ")" { $$ = Region::Rect(std::move($3), std::move($4)); }
    | "(" "circle" point FLOAT ")" { $$ = Region::Sector(std::move($3), 0, $4, -180, 180); }
    | "(" "arc" point FLOAT FLOAT FLOAT FLOAT ")"
        { $$ = Region::Sector(std::move($3), $4, $5, GetNormalizeAngleDeg($6), GetNormalizeAngleDeg($7)); }
    | "(" "reg" region_list ")" { $$ = Region::Union(std::move($3)); }
    ;

region_list: region_list region { $$ = std::move($1); $$.push_back(std::move($2)); }
    | region { $$.push_back(std::move($1)); }
    ;

point: "Vector" "(" value "," value ")" { $$ = Point::FromValues($3, $5); }
    | "Vector" "(" "ball" ")" { $$ = Point::Ball(); }
    | "Vector" "(" team "," UNUM ")" { $$ = Point::Player($3, $5); }
    | "Vector" "(" value "," value point ")" { $$ = Point::Relative($3, $5, std::move($6)); }
    ;

value: FLOAT { $$ = Value::Constant($1); }
    | "ball_x" { $$ = Value::Of(Value::kBallX); }
    | "ball_y" { $$ = Value::Of(Value::kBallY); }
    | "offside" { $$ = Value::Of(Value::kOffsideLine); }
    | "tm1_x" { $$ = Value::Of(Value::kRoleX + 1); }
    | "tm2_x" { $$ = Value::Of(Value::kRoleX + 2); }
    | "tm3_x" { $$ = Value::Of(Value::kRoleX + 3); }
    | "tm4_x" { $$ = Value::Of(Value::kRoleX + 4); }
    | "tm5_x" { $$ = Value::Of(Value::kRoleX + 5); }
    | "tm6_x" { $$ = Value::Of(Value::kRoleX + 6); }
    | "tm7_x" { $$ = Value::Of(Value::kRoleX + 7); }
    | "tm8_x" { $$ = Value::Of(Value::kRoleX + 8); }
    | "tm1_y" { $$ = Value::Of(Value::kRoleY + 1); }
    | "tm2_y" { $$ = Value::Of(Value::kRoleY + 2); }
    | "tm3_y" { $$ = Value::Of(Value::kRoleY + 3); }
    | "tm4_y" { $$ = Value::Of(Value::kRoleY + 4); }
    | "tm5_y" { $$ = Value::Of(Value::kRoleY + 5); }
    | "tm6_y" { $$ = Value::Of(Value::kRoleY + 6); }
    | "tm7_y" { $$ = Value::Of(Value::kRoleY + 7); }
    | "tm8_y" { $$ = Value::Of(Value::kRoleY + 8); }
    ;

team: "our" { $$ = $1; }
    | "opp" { $$ = $1; }
    ;

%%

namespace ScenarioLanguage {

int yylex(Parser::semantic_type* value, ScenarioLexer& lexer)
{
    using token = Parser::token;
    const int kind = lexer.yylex();
    switch (kind) {
    case token::FLOAT:
        value->emplace<float>(lexer.FloatValue);
        break;
    case token::UNUM:
    case token::INT:
    case token::DRIBBLE:
    case token::CLEAR:
    case token::HOLD:
    case token::SCORE:
        value->emplace<int>(lexer.IntValue);
        break;
    case token::SWEEPER:
    case token::DEFENDER:
    case token::MIDFIELDER:
    case token::FORWARD:
    case token::ALL:
        value->emplace<int>(lexer.RoleBits);
        break;
    case token::OUR:
    case token::OPP:
        value->emplace<char>(lexer.TeamValue);
        break;
    case token::STRING:
        value->emplace<std::string>(lexer.TextValue);
        break;
    default:
        break;
    }
    return kind;
}

void Parser::report_syntax_error(const context& where) const
{
    std::string& message = CTX.error;
    if (!message.empty())
        return;
    if (where.token() == symbol_kind::S_NESTED_TOO_DEEP) {
        message = "parse error, parentheses nested deeper than " + std::to_string(ScenarioLexer::kMaxNesting);
        return;
    }
    message = "parse error, unexpected " + TokenName(where.token());
    constexpr int kMostListed = 4;
    symbol_kind_type expected[kMostListed];
    const int count = where.expected_tokens(expected, kMostListed);
    for (int i = 0; i < count; ++i)
        message += (i == 0 ? ", expecting " : " or ") + TokenName(expected[i]);
}

void Parser::error(const std::string& text)
{
    if (CTX.error.empty())
        CTX.error = text;
}

} // namespace ScenarioLanguage
