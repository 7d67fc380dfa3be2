#include <gtest/gtest.h>

#include <variant>

#include "replay/answer_line.h"
#include "replay/json_line.h"
#include "replay/replay_answers.h"
#include "replay/replay_reader.h"

namespace tariff {
namespace {

using Actions = std::vector<ReplayAction>;

TEST(ReplayReader, ReadsActionsAndSkipsBlankAndCommentLines) {
    const std::string content =
        "\xEF\xBB\xBF# a recorded session\n"
        "{\"set\": \"Text2\", \"text\": \"Іваненко І. І.\"}\r\n"
        "\n"
        "   \t\n"
        "  # indented comment\n"
        "{\"text\": \"ЗОШ \\\"Надія\\\" \\u2116\\u00a03\\ud83d\\ude00\", \"set\": \"Text1\"}\n"
        "{\"tick\":\"Check5\"}\n"
        "{\"untick\": \"Check5\"}\n"
        "{ \"choose\" : \"Option3\" }\n"
        "{\"set\": \"Combo1\", \"text\": \"\"}\n"
        "{\"click\": \"Command3\"}\n"
        "{\"menu\": \"mnuTakeBack\"}\n"
        "{\"menu\": \"mnuTeachers\"}\n"
        "{\"pick\": 12}";
    const auto read = read_replay(content);
    ASSERT_TRUE(std::holds_alternative<Actions>(read)) << describe(std::get<ReplayError>(read));
    const Actions expected{
        {2, ReplayVerb::Set, "Text2", "Іваненко І. І."},
        {6, ReplayVerb::Set, "Text1", "ЗОШ \"Надія\" №\u00a03\U0001F600"},
        {7, ReplayVerb::Tick, "Check5", ""},
        {8, ReplayVerb::Untick, "Check5", ""},
        {9, ReplayVerb::Choose, "Option3", ""},
        {10, ReplayVerb::Set, "Combo1", ""},
        {11, ReplayVerb::Click, "Command3", ""},
        {12, ReplayVerb::Menu, "mnuTakeBack", ""},
        {13, ReplayVerb::Menu, "mnuTeachers", ""},
        {14, ReplayVerb::Pick, "", "", 12},
    };
    EXPECT_EQ(std::get<Actions>(read), expected);
}

struct BadLine {
    const char* name;
    std::string line;
    std::string reason;
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class ReplayReaderRefuses : public ::testing::TestWithParam<BadLine> {};

// The bad line comes third, after a good one and a comment.
TEST_P(ReplayReaderRefuses, NamesTheLineAndTheReason) {
    const auto read = read_replay("{\"click\": \"Command1\"}\n# fine so far\n" + GetParam().line + "\n{}\n");
    ASSERT_TRUE(std::holds_alternative<ReplayError>(read));
    EXPECT_EQ(std::get<ReplayError>(read), (ReplayError{3, GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReplayReaderRefuses,
    ::testing::Values(
        BadLine{"NotUtf8", "{\"set\": \"Text2\", \"text\": \"\xC2\xE0\"}", "not UTF-8"},
        BadLine{"OverlongUtf8", "{\"set\": \"Text2\", \"text\": \"\xC0\xAF\"}", "not UTF-8"},
        BadLine{"SurrogateInUtf8", "{\"set\": \"Text2\", \"text\": \"\xED\xA0\x80\"}", "not UTF-8"},
        BadLine{"Array", "[\"click\", \"Command1\"]", "not a JSON object"},
        BadLine{"Number", "42", "not a JSON object"},
        BadLine{"TwoObjects", "{\"click\": \"Command1\"} {\"click\": \"Command1\"}", "text after the object"},
        BadLine{"UnquotedKey", "{click: \"Command1\"}", "expected a key in double quotes"},
        BadLine{"MissingColon", "{\"click\" \"Command1\"}", "expected ':' after the key \"click\""},
        BadLine{"MissingComma", "{\"set\": \"Text2\" \"text\": \"a\"}", "expected ',' or '}' after a value"},
        BadLine{"TrailingComma", "{\"click\": \"Command1\",}", "expected a key in double quotes"},
        BadLine{"Unclosed", "{\"click\": \"Command1\"", "expected ',' or '}' after a value"},
        BadLine{"UnclosedString", "{\"click\": \"Command1}", "a string is not closed"},
        BadLine{"RawControlCharacter", "{\"set\": \"Text2\", \"text\": \"a\tb\"}",
                "a control character inside a string"},
        BadLine{"UnknownEscape", "{\"set\": \"Text2\", \"text\": \"\\x41\"}", "unknown escape \\x"},
        BadLine{"ShortUnicodeEscape", "{\"set\": \"Text2\", \"text\": \"\\u41\"}",
                "a \\u escape needs four hex digits"},
        BadLine{"LoneHighSurrogate", "{\"set\": \"Text2\", \"text\": \"\\ud83d\"}",
                "a \\u escape holds a lone high surrogate"},
        BadLine{"LoneLowSurrogate", "{\"set\": \"Text2\", \"text\": \"\\ude00\"}",
                "a \\u escape holds a lone low surrogate"},
        BadLine{"NumberForText", "{\"set\": \"Text2\", \"text\": 5}", "the value of \"text\" is not a string"},
        BadLine{"NullForControl", "{\"tick\": null}",
                "the value of \"tick\" is none of a string, a whole number, true, false, an array or an object"},
        BadLine{"ArrayForControl", "{\"click\": [\"Command1\"]}", "the value of \"click\" is not a string"},
        BadLine{"TrueForText", "{\"set\": \"Text2\", \"text\": true}", "the value of \"text\" is not a string"},
        BadLine{"MixedArray", "{\"a\": [\"x\", 1]}", "the array of \"a\" mixes strings and numbers"},
        BadLine{"ArrayOfArrays", "{\"a\": [[]]}",
                "the array of \"a\" holds something other than strings or whole numbers"},
        BadLine{"ArrayOfBooleans", "{\"a\": [true]}",
                "the array of \"a\" holds something other than strings or whole numbers"},
        BadLine{"UnclosedArray", "{\"a\": [\"x\"}", "expected ',' or ']' after an item of \"a\""},
        BadLine{"TrailingCommaInArray", "{\"a\": [1,]}",
                "the array of \"a\" holds something other than strings or whole numbers"},
        BadLine{"ObjectTwoDeep", "{\"a\": {\"b\": {}}}", "an object inside the object of \"b\""},
        BadLine{"DuplicateKeyInside", "{\"a\": {\"b\": 1, \"b\": 2}}", "duplicate key \"b\""},
        BadLine{"TrueInCapitals", "{\"a\": True}",
                "the value of \"a\" is none of a string, a whole number, true, false, an array or an object"},
        BadLine{"AnswerAfterAButton", "{\"answer\": {}}", "an answer must follow the menu line of its dialog"},
        BadLine{"NestedObject", "{\"set\": \"Text2\", \"text\": {}}", "the value of \"text\" is not a string"},
        BadLine{"DuplicateKey", "{\"set\": \"Text2\", \"text\": \"a\", \"text\": \"b\"}", "duplicate key \"text\""},
        BadLine{"EmptyObject", "{}", "no action"}, BadLine{"TextAlone", "{\"text\": \"a\"}", "no action"},
        BadLine{"UnknownAction", "{\"press\": \"Command1\"}", "unknown action \"press\""},
        BadLine{"ActionInCapitals", "{\"Click\": \"Command1\"}", "unknown action \"Click\""},
        BadLine{"TwoActions", "{\"tick\": \"Check5\", \"click\": \"Command1\"}",
                "more than one action: \"tick\" and \"click\""},
        BadLine{"ExtraKey", "{\"click\": \"Command1\", \"when\": \"now\"}", "unexpected key \"when\" in a \"click\""},
        BadLine{"TextOnATick", "{\"tick\": \"Check5\", \"text\": \"x\"}", "unexpected key \"text\" in a \"tick\""},
        BadLine{"SetWithoutText", "{\"set\": \"Text2\"}", "\"set\" needs a \"text\""},
        BadLine{"UnknownControl", "{\"set\": \"Text103\", \"text\": \"1\"}", "unknown control \"Text103\""},
        BadLine{"ControlInLowerCase", "{\"click\": \"command1\"}", "unknown control \"command1\""},
        BadLine{"SetOnALabel", "{\"set\": \"Label20\", \"text\": \"!\"}",
                "\"set\" needs a text box or Combo1, not Label20"},
        BadLine{"TickAnOption", "{\"tick\": \"Option1\"}", "\"tick\" needs a check box, not Option1"},
        BadLine{"ChooseACheckBox", "{\"choose\": \"Check1\"}", "\"choose\" needs an option button, not Check1"},
        BadLine{"ClickTheFrame", "{\"click\": \"Frame1\"}", "\"click\" needs a command button, not Frame1"},
        BadLine{"UnknownMenuCommand", "{\"menu\": \"Undo\"}", "unknown menu command \"Undo\""},
        BadLine{"ButtonAsAMenuCommand", "{\"menu\": \"Command2\"}", "unknown menu command \"Command2\""},
        BadLine{"DialogMenuCommand", "{\"menu\": \"mnuDataFolder\"}",
                "menu command \"mnuDataFolder\" opens a dialog, not replayed without an answer line"},
        BadLine{"TextOnAMenuCommand", "{\"menu\": \"mnuPreview\", \"text\": \"x\"}",
                "unexpected key \"text\" in a \"menu\""},
        BadLine{"PickAsText", "{\"pick\": \"2\"}", "\"pick\" needs the number of a teacher of the list"},
        BadLine{"PickZero", "{\"pick\": 0}", "\"pick\" counts the teachers from 1"},
        BadLine{"PickFraction", "{\"pick\": 2.5}", "expected ',' or '}' after a value"},
        BadLine{"PickHuge", "{\"pick\": 1234567890}", "a number of more than 9 digits"},
        BadLine{"PickWithText", "{\"pick\": 2, \"text\": \"x\"}", "unexpected key \"text\" in a \"pick\""},
        BadLine{"NumberForControl", "{\"click\": 1}", "the value of \"click\" is not a string"},
        BadLine{"UntickATextBox", "{\"untick\": \"Text9\"}", "\"untick\" needs a check box, not Text9"},
        BadLine{"HugeLine", "{\"set\": \"Text2\", \"text\": \"" + std::string(max_replay_line, 'a') + "\"}",
                "longer than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer line after the menu line of a dialog; the bad one is the second line.
class AnswerLineRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(AnswerLineRefuses, NamesTheLineAndTheReason) {
    const auto read = read_replay("{\"menu\": \"mnuList\"}\n" + GetParam().line + "\n");
    ASSERT_TRUE(std::holds_alternative<ReplayError>(read));
    EXPECT_EQ(std::get<ReplayError>(read), (ReplayError{2, GetParam().reason}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, AnswerLineRefuses,
    ::testing::Values(BadLine{"NotAnObject", "{\"answer\": \"ok\"}", "the value of \"answer\" is not an object"},
                      BadLine{"UnknownKey", "{\"answer\": {\"folder\": \"/tmp\"}}",
                              "unknown key \"folder\" in the answer to \"mnuList\""},
                      BadLine{"KeyInCapitals", "{\"answer\": {\"Head\": \"x\"}}",
                              "unknown key \"Head\" in the answer to \"mnuList\""},
                      BadLine{"NumberForText", "{\"answer\": {\"date\": 1}}",
                              "the value of \"date\" in the answer to \"mnuList\" is not a string"},
                      BadLine{"TextForList", "{\"answer\": {\"commission\": \"А; Б\"}}",
                              "the value of \"commission\" in the answer to \"mnuList\" is not an array of strings"},
                      BadLine{"NumbersForList", "{\"answer\": {\"commission\": [1, 2]}}",
                              "the value of \"commission\" in the answer to \"mnuList\" is not an array of strings"},
                      BadLine{"OtherButton", "{\"answer\": {\"button\": \"yes\"}}",
                              "the value of \"button\" in the answer to \"mnuList\" is \"ok\" or \"cancel\""},
                      BadLine{"ButtonAsFlag", "{\"answer\": {\"button\": true}}",
                              "the value of \"button\" in the answer to \"mnuList\" is \"ok\" or \"cancel\""},
                      BadLine{"KeyBesideTheAnswer", "{\"answer\": {}, \"text\": \"x\"}",
                              "unexpected key \"text\" in a \"answer\""},
                      BadLine{"AnswerAndAction", "{\"answer\": {}, \"click\": \"Command2\"}",
                              "more than one action: \"answer\" and \"click\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayReader, TiesEachAnswerToTheMenuLineBeforeIt) {
    const std::string replay =
        "{\"menu\": \"mnuList\"}\n"
        "# the heading\n"
        "{\"answer\": {\"head\": \"Петренко П. П.\", \"commission\": [\"А. А.\", \"Б. Б.\"], \"button\": \"cancel\"}}\n"
        "{\"menu\": \"mnuList\"}\n"
        "{\"answer\": {\"commission\": [], \"button\": \"ok\"}}\n"
        "{\"menu\": \"mnuList\"}\n"
        "{\"answer\": {}}\n"
        "{\"answer\": {}}\n";
    const auto read = read_replay(replay);
    ASSERT_TRUE(std::holds_alternative<ReplayError>(read));
    EXPECT_EQ(std::get<ReplayError>(read), (ReplayError{8, "an answer must follow the menu line of its dialog"}));

    const auto good = read_replay(replay.substr(0, replay.rfind("{\"answer")));
    ASSERT_TRUE(std::holds_alternative<Actions>(good)) << describe(std::get<ReplayError>(good));
    const Actions& actions = std::get<Actions>(good);
    ASSERT_EQ(actions.size(), 6U);
    const DialogAnswer cancelled{
        DialogButton::Cancel,
        {{"head", std::string("Петренко П. П.")}, {"commission", std::vector<std::string>{"А. А.", "Б. Б."}}}};
    EXPECT_EQ(actions[1], (ReplayAction{3, ReplayVerb::Answer, "mnuList", "", 0, cancelled}));
    EXPECT_EQ(actions[3].answer, (DialogAnswer{DialogButton::Ok, {{"commission", std::vector<std::string>{}}}}));
    EXPECT_EQ(actions[5].answer, DialogAnswer{});
    // what the program would write for them reads back the same
    for (const std::size_t i : {1U, 3U, 5U}) {
        const auto again = read_replay("{\"menu\": \"mnuList\"}\n" + answer_line(actions[i].answer));
        ASSERT_TRUE(std::holds_alternative<Actions>(again)) << describe(std::get<ReplayError>(again));
        EXPECT_EQ(std::get<Actions>(again)[1].answer, actions[i].answer);
    }
}

// An add and a replace may ask before they write: the line after them answers.
TEST(ReplayReader, ReadsTheRepliesToTheQuestionsOfAnAddAndAReplace) {
    const auto read = read_replay(
        "{\"click\": \"Command2\"}\n{\"answer\": {\"button\": \"no\"}}\n"
        "{\"menu\": \"mnuReplace\"}\n{\"answer\": {\"button\": \"yes\"}}\n{\"click\": \"Command2\"}\n");
    ASSERT_TRUE(std::holds_alternative<Actions>(read)) << describe(std::get<ReplayError>(read));
    const Actions& actions = std::get<Actions>(read);
    ASSERT_EQ(actions.size(), 5U);
    EXPECT_EQ(actions[1].verb, ReplayVerb::Reply);
    EXPECT_EQ(actions[1].reply, Reply::No);
    EXPECT_EQ(actions[3].control, "mnuReplace");
    EXPECT_EQ(actions[3].reply, Reply::Yes);

    // each reply is taken once, by the question of the line before it; a line without one answers none
    ReplayAnswers answers;
    answers.expect(actions, 0);
    EXPECT_EQ(answers.answer("mnuList", {}), std::nullopt);  // a reply answers no dialog
    EXPECT_EQ(answers.unasked(), &actions[1]);
    EXPECT_EQ(answers.reply(), Reply::No);
    EXPECT_EQ(answers.reply(), std::nullopt);
    EXPECT_EQ(answers.unasked(), nullptr);
    answers.expect(actions, 4);
    EXPECT_EQ(answers.reply(), std::nullopt);

    const std::string question = "the answer to a question is {\"button\": \"yes\"} or {\"button\": \"no\"}";
    for (const char* wrong : {"{\"answer\": {\"button\": \"ok\"}}", "{\"answer\": {}}",
                              "{\"answer\": {\"button\": \"yes\", \"head\": \"x\"}}", "{\"answer\": \"yes\"}"}) {
        const auto refused = read_replay(std::string("{\"click\": \"Command2\"}\n") + wrong + "\n");
        ASSERT_TRUE(std::holds_alternative<ReplayError>(refused)) << wrong;
        EXPECT_EQ(std::get<ReplayError>(refused), (ReplayError{2, question})) << wrong;
    }
}

// The dialog shows its defaults; the answer line changes only the fields it gives, once.
TEST(ReplayAnswers, GiveTheAnswerLineOverTheDefaultsToItsDialogOnceAndNothingWithout) {
    const auto read = read_replay(
        "{\"menu\": \"mnuList\"}\n{\"answer\": {\"head\": \"Нова\", \"button\": \"cancel\"}}\n{\"menu\": "
        "\"mnuList\"}\n");
    ASSERT_TRUE(std::holds_alternative<Actions>(read)) << describe(std::get<ReplayError>(read));
    const Actions& actions = std::get<Actions>(read);
    const DialogAnswer shown{DialogButton::Ok, {{"head", std::string("Стара")}, {"date", std::string("01.09.2024")}}};

    ReplayAnswers answers;
    answers.expect(actions, 0);
    EXPECT_EQ(answers.answer("mnuDataFolder", shown), std::nullopt);  // the line answers another dialog
    EXPECT_EQ(
        answers.answer("mnuList", shown),
        (DialogAnswer{DialogButton::Cancel, {{"head", std::string("Нова")}, {"date", std::string("01.09.2024")}}}));
    EXPECT_EQ(answers.answer("mnuList", shown), std::nullopt);
    answers.expect(actions, 2);
    EXPECT_EQ(answers.answer("mnuList", shown), std::nullopt);
}

TEST(JsonLine, ReadsArraysBooleansAndOneNestedObject) {
    const auto parsed = parse_json_object(
        "{\"a\": {\"s\": [\"x\", \"\\u0456\"], \"n\": [1, 22], \"t\": true, \"f\": false, \"e\": []}, \"b\": 7}");
    ASSERT_TRUE(std::holds_alternative<JsonObject>(parsed)) << std::get<JsonError>(parsed).reason;
    JsonField a{"a", "", JsonType::Object};
    a.fields = {{"s", "", JsonType::Array, {"x", "і"}},
                {"n", "", JsonType::Array, {"1", "22"}, true},
                {"t", "true", JsonType::Bool},
                {"f", "false", JsonType::Bool},
                {"e", "", JsonType::Array}};
    EXPECT_EQ(std::get<JsonObject>(parsed), (JsonObject{a, {"b", "7", JsonType::Number}}));
}

TEST(JsonQuote, EscapesWhatJsonNeedsAndKeepsUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"Задайте школу!", "\"Задайте школу!\""},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"\x7f", "\"\x7f\""},
        {"ІIІ №\U0001F600", "\"ІIІ №\U0001F600\""},
        {"a\xC2z\xFF", "\"a\\ufffdz\\ufffd\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(json_quote(text), quoted) << text;
}

// What the program writes, its reader reads back.
TEST(JsonQuote, ReadsBackThroughTheParser) {
    const std::string texts[] = {"", "Іваненко \"Іван\"", "\\\\", std::string("\0\x1f\n", 3), "\U0010FFFF €"};
    for (const std::string& text : texts) {
        const auto parsed = parse_json_object("{\"text\": " + json_quote(text) + "}");
        ASSERT_TRUE(std::holds_alternative<JsonObject>(parsed)) << std::get<JsonError>(parsed).reason;
        EXPECT_EQ(std::get<JsonObject>(parsed), (JsonObject{{"text", text}}));
    }
}

}  // namespace
}  // namespace tariff
