/*
 * Exercises the translation of players' texts against a web service faked in the sandbox. The
 * fixture answers "/translate" with the requested language put before the text, so "(EN) hola"
 * proves both what was sent and what came back. Labels and chat lines reach the service by taps or
 * direct calls, while Ask goes straight to RealtimeTranslation and gathers the results in order.
 * Answers to new requests arrive only as time advances, so the tests call Advance before they
 * look, and the number of exchanges shows whether a remembered answer was used.
 */
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "runtime/URIHandler.h"
#include "sandbox/web/WebMessages.h"
#include "support/sandbox/SandboxTest.h"
#include "support/ui/PointerTest.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/RealtimeTranslation.h"
#include "ui/text/TextDisplayPro.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/chat/ChatItem.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;

class MachineTranslation : public SandboxTest {
protected:
    MachineTranslation() {
        Translation::SetCurrentLanguage("EN");
        // A service that knows every text: it marks each with the language asked for, which shows what was asked.
        sandbox.web.Post("/translate", [](const Sandbox::WebRequest& request) {
            // The source language is not read here, so a request that leaves it out is answered
            // too.
            const MessageDictionary body = request.Json();
            return Sandbox::WebResponse::Json({{"text", Format("({0}) {1}", body.Required<std::string>("target"),
                                                               body.Required<std::string>("text"))},
                                               {"provider", "Test"}});
        });
        // Runs after the handler is in place and points the translator at the sandbox's own
        // address for it.
        RealtimeTranslation::Init(sandbox.web.Url("/translate"));
    }

    // Every answer adds one entry, a failed one as "failed", so the tests can check the order and
    // number of callbacks as well as their texts.
    void Ask(const std::string& text, const std::string& source = "ES") {
        RealtimeTranslation::Translate(text, "EN", source, [this](const Translated& result) {
            answers.push_back(result.IsValid() ? *result.translatedText : "failed");
        });
    }

    /// Filled while hidden, as the rows of a chat are.
    static BaseTextDisplay& AddMessage(const std::string& text, const std::string& language) {
        SceneObject& object = PointerTest::AddObject();
        object.SetActive(false);
        auto& label = object.Add<TextDisplayPro>();
        label.TextMesh().SetUnitsPerPixel(WorldUnitsPerCanvasPixel);
        // Centred text spreads evenly around its object, which lets a tap in the middle of the
        // view hit it.
        label.TextMesh().SetAlignment(Alignment::Center, Alignment::Center);
        label.MakeInteractive();
        label.translationOnClick = true;
        label.UpdateText(text, language);
        object.SetActive(true);
        return label;
    }

    // Counts the requests that reached the service; an answer given from memory does not raise it.
    std::size_t Exchanges() const { return sandbox.web.Received("/translate").size(); }

    std::vector<std::string> answers;
};

TEST_F(MachineTranslation, TapsSwapForeignTextAndItsTranslation) {
    const Vector2 middle = PointerTest::AddCamera(Layer::UI, 0).Parent().ViewportToScreen({0.5f, 0.5f});
    BaseTextDisplay& label = AddMessage("hola", "ES");
    // The first tap asks the service, the second returns to the original and the third shows the
    // translation again. The single exchange counted at the end shows that the third needed no new
    // request.
    for (const char* expected : {"(EN) hola", "hola", "(EN) hola"}) {
        Tap(middle);
        Advance(1);
        EXPECT_EQ(label.Text(), expected);
    }

    // This text is already in the current language, so the tap neither changes it nor sends
    // anything.
    label.UpdateText("hello", "EN");
    Tap(middle);
    Advance(1);
    EXPECT_EQ(label.Text(), "hello");
    EXPECT_EQ(Exchanges(), 1U);
}

TEST_F(MachineTranslation, AChatLineTranslatedShowsItsOriginalOnceTheGameIsInItsLanguage) {
    SceneObject& object = PointerTest::AddObject();
    object.SetActive(false);
    auto& line = object.Add<Windows::Chat::ChatItem>();
    // No template builds this row, so each part is created under the inactive object and wired to
    // the line by hand before Set fills it.
    const auto part = [&object](const char* name) -> SceneObject& { return SceneObject::Create(name, &object); };
    SceneObject& sender = part("Sender");
    sender.Add<TextDisplayPro>();
    line.sender = sender.Add<UsernameDisplay>();
    SceneObject& corporation = part("Corporation");
    corporation.Add<TextDisplayPro>();
    line.corporation = corporation.Add<AllianceNameDisplay>();
    SceneObject& timeStamp = part("Time");
    timeStamp.Add<TextDisplayPro>();
    line.timeStamp = timeStamp.Add<TimestampText>();
    line.body = part("Body").Add<TextDisplayPro>();
    line.translationIcon = part("Icon");
    line.Set({.sender_id = "Ann", .message = "hola", .languageCode = "ES"}, false);
    object.SetActive(true);

    line.body->TranslateToSystemLanguage();
    Advance(1);
    // Asserted, because the return to the original below means nothing unless the line was
    // translated first.
    ASSERT_EQ(line.body->Text(), "(EN) hola");
    // No Advance follows: the original, the state and the icon must be right as soon as the
    // language has changed.
    Translation::SetCurrentLanguage("ES");
    EXPECT_EQ(line.body->Text(), "hola");
    EXPECT_EQ(line.body->CurrentTranslationState(), BaseTextDisplay::TranslationState::Untranslated);
    EXPECT_FALSE(line.translationIcon->IsActiveSelf());
}

TEST_F(MachineTranslation, ATapOnANameFollowsItAndTranslatesTheLine) {
    const Camera& camera = PointerTest::AddCamera(Layer::UI, 0).Parent();
    std::vector<std::string> followed;
    // The handler refers to the local vector. Being declared after it, the subscription is
    // destroyed before it.
    const ScopedSubscription watch(
        URIHandler::OnInternalURI.Add([&](const std::string& link) { followed.push_back(link); }));
    BaseTextDisplay& label = AddMessage("hola {@Ann}", "ES");

    const Rect area = label.TextMesh().TextRect();
    // The name ends the line, so a point nine tenths of the way from the left edge to the right
    // falls on it: with edges at -1 and 1 that is x = 0.8.
    Tap(Vector2(camera.WorldToScreen(Vector3(Lerp(area.min.x, area.max.x, 0.9f), area.Center().y, 0))));
    Advance(1);
    EXPECT_THAT(followed, ElementsAre("user/Ann"));
    // The translated text still carries the markup of the name, which is stripped before
    // comparing.
    EXPECT_EQ(StripMarkup(label.Text()), "(EN) hola Ann");
    EXPECT_EQ(label.CurrentTranslationState(), BaseTextDisplay::TranslationState::Translated);
}

TEST_F(MachineTranslation, LateAnswersAreDropped) {
    BaseTextDisplay& reused = AddMessage("uno", "ES");
    BaseTextDisplay& hidden = AddMessage("dos", "ES");
    BaseTextDisplay& destroyed = AddMessage("tres", "ES");
    // All three requests are made first. Each label then goes out of date in its own way: by a new
    // text, by being hidden, by being destroyed.
    for (BaseTextDisplay* label : {&reused, &hidden, &destroyed}) {
        label->SwapTranslationState();
    }
    reused.UpdateText("cuatro", "ES");
    hidden.Object().SetActive(false);
    destroyed.Object().Destroy();
    // Requests are spaced out, so the wait must be long enough for three of them.
    Advance(3);
    EXPECT_EQ(reused.Text(), "cuatro");
    EXPECT_EQ(hidden.Text(), "dos");

    hidden.Object().SetActive(true);
    // The translation shows without an Advance: the label dropped the late answer, but the answer
    // itself was remembered.
    hidden.SwapTranslationState();
    EXPECT_EQ(hidden.Text(), "(EN) dos");
}

TEST_F(MachineTranslation, RequestsAreSpacedSharedAndRememberedForADay) {
    Ask("uno");
    Ask("dos", "");
    Ask("uno");
    Advance(0.3);
    // Both callers that asked for "uno" share one request and are answered together, while "dos"
    // still waits for its turn.
    EXPECT_THAT(answers, ElementsAre("(EN) uno", "(EN) uno"));
    Advance(2);
    const auto sent = sandbox.web.Received("/translate");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].body, R"({"target":"EN","text":"uno","source":"ES"})");
    EXPECT_EQ(sent[1].body, R"({"target":"EN","text":"dos"})");

    // One frame of 25 hours takes the remembered answer past its day, so the same text costs a
    // third exchange.
    Step(1, TimeSpan::FromHours(25).TotalSeconds());
    Ask("uno");
    Advance(1);
    EXPECT_EQ(Exchanges(), 3U);
}

TEST_F(MachineTranslation, BadRepliesFailWithoutStoppingTheQueue) {
    // The first reply lacks the provider, the second has a number for its text. Each is asked for
    // twice but fetched once, so a failure is remembered as well.
    for (const char* reply : {R"({"text":"x"})", R"({"text":1,"provider":"p"})"}) {
        sandbox.web.Answer("/translate", {.body = reply});
        Ask(reply);
        Advance(1);
        Ask(reply);
    }
    EXPECT_EQ(Exchanges(), 2U);

    RealtimeTranslation::Init("");
    Ask("uno");
    Advance(1);
    // Two answers for each of the two replies and one for "uno" make five.
    EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(5), testing::Each("failed")));

    // Ends the fixed reply, so that the fixture's handler answers again. "uno" failed a moment ago
    // and now succeeds, so that failure did not outlast the new Init.
    sandbox.web.Resume("/translate");
    RealtimeTranslation::Init(sandbox.web.Url("/translate"));
    Ask("uno");
    Advance(1);
    EXPECT_EQ(answers.back(), "(EN) uno");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
