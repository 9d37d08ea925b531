#include "net/messaging/MessageDictionary.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

std::string Nested(int depth) {
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

TEST(JsonCodec, ReadsLeniently) {
    const std::pair<std::string, std::string> cases[] = {
        {"{} and more", "{}"},
        {R"({ "a" : 5 , "b":5.0,"c":null,"d":true})", R"({"a":5,"b":5.0,"c":null,"d":true})"},
        {R"({"a":[-1e3,1.5e3,12ab,9223372036854775808,1.x]})", R"({"a":[0,1500.0,0,0,0.0]})"},
        {R"({,"a":[1,,2],"b":word})", R"({"a":[1,2],"b":null})"},
        {R"({"a":"\q\u0041\/\n\""})", R"({"a":"A/\n\""})"},
        {R"({"a":"\ud83d\ude00\ud83d\u0041"})", "{\"a\":\"\U0001F600\uFFFDA\"}"},
        {Nested(128), Nested(128)},
    };
    for (const auto& [text, expected] : cases) {
        const auto message = MessageDictionary::FromJson(text);
        ASSERT_TRUE(message) << text;
        EXPECT_EQ(message->ToJson(), expected);
    }
    EXPECT_EQ(MessageDictionary::FromJson(R"({"n":5})")->Item("n").Type(), MessageType::Long);
}

TEST(JsonCodec, GivesNothingForWhatItCannotRead) {
    const std::string cases[] = {
        "",
        " {}",
        "[1]",
        R"({"a":1,"a":2})",
        R"({"a":"open)",
        R"({"a":"\u00G1"})",
        R"({"a" 1})",
        R"({"a":[1:2]})",
        R"({"a":[no]})",
        R"({"a":"\)",
        Nested(129),
        Nested(200'000),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(MessageDictionary::FromJson(text)) << text.substr(0, 40);
    }
}

TEST(JsonCodec, WritesNumbersThatAreValidJsonAndBytesAsBase64) {
    EXPECT_EQ(MessageDictionary("a", MessageList{2.0, 1.5f, 1e20, std::nan(""), Bytes{'h', 'i'}}).ToJson(),
              R"({"a":[2.0,1.5,1.0e+20,null,"aGk="]})");
}

TEST(JsonCodec, PrettyPrints) {
    const MessageDictionary message{{"a", 1}, {"b", MessageList{1, 2}}};
    EXPECT_EQ(message.ToJson(true), "{\n  \"a\":1,\n  \"b\":[1,\n    2]\n}");
    EXPECT_EQ(MessageDictionary().ToJson(true), "{\n  }");
}

} // namespace
} // namespace Com::Brenmoor
