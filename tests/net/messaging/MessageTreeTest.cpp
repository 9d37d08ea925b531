#include "net/messaging/MessageDictionary.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Rank : std::uint8_t { Officer = 44 };

struct Member {
    std::string name;
    Rank rank;

    static Member Read(const MessageDictionary& message) {
        return {message.Required<std::string>("n"), message.Required<Rank>("r")};
    }
    MessageDictionary ToMessage() const { return {{"n", name}, {"r", rank}}; }
};

struct Range {
    int to;

    static Range Read(const MessageList& list) { return {list.Required<int>(1)}; }
};

TEST(MessageEntry, NumbersAndBooleansConvertToOneAnotherAndToText) {
    struct Case {
        MessageEntry entry;
        int asInt;
        int asByte;
        bool asBool;
        std::string asString;
    };
    const Case cases[] = {
        {300, 300, 44, true, "300"}, {5'000'000'000, 705'032'704, 0, true, "5000000000"},
        {2.9, 2, 2, true, "2.9"},    {-2.9f, -2, 254, true, "-2.9"},
        {0.5, 0, 0, true, "0.5"},    {1e300, 2'147'483'647, 255, true, "1e+300"},
        {true, 1, 1, true, "true"},  {false, 0, 0, false, "false"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.asString);
        EXPECT_EQ(each.entry.AsInt(), each.asInt);
        EXPECT_EQ(each.entry.AsByte(), each.asByte);
        EXPECT_EQ(each.entry.AsBool(), each.asBool);
        EXPECT_EQ(each.entry.AsString(), each.asString);
    }
}

TEST(MessageEntry, OtherKindsConvertOnlyToThemselves) {
    for (const MessageEntry& entry : MessageList{"12", Bytes{1}, MessageList(), MessageDictionary(), nullptr}) {
        EXPECT_THROW(entry.AsInt(), MessageError);
        EXPECT_THROW(entry.AsDouble(), MessageError);
    }
    EXPECT_THROW(MessageEntry().AsString(), MessageError);
    EXPECT_THROW(MessageEntry(-1).AsDateTime(), MessageError);
    EXPECT_TRUE(MessageEntry("TRUE").AsBool());
    EXPECT_FALSE(MessageEntry("True ").AsBool());
    EXPECT_FALSE(MessageEntry("1").AsBool());
    EXPECT_EQ(MessageEntry(86'400).AsUnixTimeStamp(), DateTime::FromDate(1970, 1, 2));
    EXPECT_THAT(MessageEntry(MessageList{1, nullptr, 3}).ToIntList(), ElementsAre(1, 0, 3));
}

TEST(MessageDictionary, TellsMissingFromNull) {
    const MessageDictionary message{{"null", nullptr}, {"five", 5}};

    EXPECT_TRUE(message.ContainsKey("null"));
    EXPECT_FALSE(message.ContainsKeyNotNull("null"));
    EXPECT_EQ(message.Optional<int>("five", 9), 5);
    EXPECT_EQ(message.Optional<int>("null", 9), 9);
    EXPECT_EQ(message.Optional<int>("Five"), std::nullopt);
    EXPECT_EQ(message.Nullable<int>("null"), std::nullopt);
    EXPECT_FALSE(message.Nullable<Shared<Member>>("null"));
    EXPECT_THROW(message.Nullable<int>("missing"), MessageError);
    EXPECT_THROW(message.Required<int>("missing"), MessageError);
    EXPECT_THROW(message.Required<Shared<Member>>("null"), MessageError);
}

TEST(MessageDictionary, ReadsRecordsAndCollectionsAndNamesThePathOfAFault) {
    const auto message = MessageDictionary::FromJson(
        R"({"m":[{"n":"Ann","r":300}],"by":{"z":[1,2],"a":[3,4]},"at":[1.5,2],"o":["x",null],"bad":{"n":[]}})");

    const auto members = message->Required<std::vector<Shared<const Member>>>("m");
    EXPECT_EQ(members.at(0)->name, "Ann");
    EXPECT_EQ(members.at(0)->rank, Rank::Officer);
    const auto ranges = message->Required<OrderedMap<std::string, Range>>("by");
    EXPECT_THAT(ranges.Keys(), ElementsAre("z", "a"));
    EXPECT_EQ(ranges.At("a").to, 4);
    EXPECT_EQ(message->Required<Vector2>("at"), Vector2(1.5f, 2));
    EXPECT_THAT(message->Required<std::vector<std::optional<std::string>>>("o"), ElementsAre("x", std::nullopt));
    EXPECT_THAT([&] { message->Required<Member>("bad"); },
                ThrowsMessage<MessageError>(StrEq(R"("bad": "n": Expected a string but found a list)")));
}

TEST(MessageDictionary, WritesRecordsAndCollections) {
    MessageDictionary message{
        {"m", std::vector{MakeShared<Member>(Member{"Ann", Rank::Officer}), Shared<Member>()}},
        {"by", OrderedMap<std::string, std::optional<int>>{{"z", 1}, {"a", std::nullopt}}},
        {"at", Vector2(1.5f, 2)},
        {"t", DateTime::FromTicks(7)},
        {"u", std::uint32_t{4'000'000'000}},
    };
    message.AddUnlessNull("absent", std::optional<int>());

    EXPECT_EQ(message.ToJson(),
              R"({"m":[{"n":"Ann","r":44},null],"by":{"z":1,"a":null},"at":[1.5,2.0],"t":7,"u":4000000000})");
}

TEST(MessageDictionary, FindsKeysAndRefusesDuplicatesAtEverySize) {
    MessageDictionary message;
    for (int count = 0; count < 100; ++count) {
        EXPECT_FALSE(message.ContainsKey(std::to_string(count)));
        message.Add(std::to_string(count), count);
        EXPECT_THROW(message.Add(std::to_string(count / 2), -1), MessageError);
        for (int key = 0; key <= count; ++key) {
            ASSERT_EQ(message.Required<int>(std::to_string(key)), key);
        }
    }
    EXPECT_EQ(message.Count(), 100);
}

} // namespace
} // namespace Com::Brenmoor
