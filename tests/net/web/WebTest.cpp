#include "net/web/StringExtensions.h"
#include "net/web/WebRequestExtensions.h"
#include "support/base/LogCapture.h"
#include "support/net/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

using testing::ElementsAre;

TEST(JsonData, ReadsEachKindAndConvertsNone) {
    const JsonData json(R"({"n":4294967301,"f":5.5,"s":"x","s":"5","b":true,"z":null,"l":[{"a":1},null],"w":["p"],
                            "t":"2024-05-01T12:30:00.0000000Z"})");

    EXPECT_THAT(json.Keys(), ElementsAre("n", "f", "s", "b", "z", "l", "w", "t"));
    EXPECT_EQ(json.GetLong("n"), 4'294'967'301);
    EXPECT_EQ(json.GetInt("n"), 5);
    EXPECT_EQ(json.GetString("s"), "5");
    EXPECT_EQ(json.GetNullableString("z"), std::nullopt);
    EXPECT_TRUE(json.GetBool("b"));
    EXPECT_FALSE(json.GetDictionary("z").IsValid());
    EXPECT_EQ(json.GetList("l").at(0).ToString(), R"({"a":1})");
    EXPECT_FALSE(json.GetList("l").at(1).IsValid());
    EXPECT_THAT(json.GetStringList("w"), ElementsAre("p"));
    EXPECT_EQ(json.GetTimeStampISO8601("t"), DateTime::FromDate(2024, 5, 1, 12, 30));

    EXPECT_THROW(json.GetInt("f"), MessageError);
    EXPECT_THROW(json.GetInt("missing"), MessageError);
    EXPECT_THROW(json.GetString("n"), MessageError);
    EXPECT_THROW(json.GetBool("n"), MessageError);
    EXPECT_THROW(json.GetList("w"), MessageError);
    EXPECT_THROW(json.GetTimeStampISO8601("s"), MessageError);
}

TEST(JsonData, WritesStrictJson) {
    EXPECT_EQ(JsonData::Serlialize({{"z", "a\x01\""}, {"a", MessageList{1, nullptr}}, {"e", MessageList()}}),
              R"({"z":"a\u0001\"","a":[1,null],"e":[]})");
}

TEST(StringExtensions, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(StringExtensions::MD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtensions::SHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(WebRequestExtensions, BasicAuthIsBase64) {
    HttpRequest request;
    WebRequestExtensions::SetBasicAuth(request, "Aladdin:open sesame");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST(WebRequestExtensions, AnythingButAJsonObjectGivesNothingAndOneLogLine) {
    struct Case {
        HttpResponse response;
        std::string line;
        bool isError;
    };
    using enum HttpOutcome;
    const Case cases[] = {
        {{.outcome = Success, .url = "u", .body = "<html>"}, "Error (Invalid Json) url:u error:Invalid json", true},
        {{.outcome = Success, .url = "u", .body = std::string(100'000, '[')}, "error:Invalid json", true},
        {{.outcome = Success, .url = "u", .body = "[1]"}, "error:The JSON value is not an object", true},
        {{HttpError, "u", 404, "Not Found", {}, "{}"}, "Error Code:404 url:u error:Not Found", true},
        {{ConnectionError, "u", 0, "refused"}, "Error Code:0 url:u error:refused", false},
    };
    for (const Case& each : cases) {
        const LogCapture log;
        EXPECT_FALSE(WebRequestExtensions::ParseJson(each.response));
        EXPECT_THAT(log.Lines(), ElementsAre(testing::EndsWith(each.line)));
        EXPECT_EQ(log.Errors().size(), each.isError ? 1 : 0);
    }
}

TEST(WebRequestExtensions, AJsonRequestDeliversTheParsedReply) {
    LoopbackServer server;
    std::optional<JsonData> reply;
    const HttpCall call = WebRequestExtensions::JsonWebRequest(
        WebRequestExtensions::CreateDefaultPost("http://127.0.0.1:" + std::to_string(server.Port())), {{"q", 1}},
        [&](const std::optional<JsonData>& json) { reply = json; });
    server.Accept();
    const std::string request = server.ReceiveTextEndingWith(R"({"q":1})");
    const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n{\"a\":2}";
    server.SendBytes(Bytes(answer.begin(), answer.end()));
    WaitUntil([&] {
        HttpClient::Pump();
        return call.IsDone();
    });

    EXPECT_THAT(request, testing::AllOf(testing::StartsWith("POST / "), testing::HasSubstr("Type: application/json")));
    EXPECT_EQ(reply.value().GetInt("a"), 2);
}

} // namespace
} // namespace Com::Brenmoor
