/*
 * Checks the order in which an Event calls its handlers, and what happens when handlers remove,
 * destroy or throw during a raise. Each Listener appends a mark to one shared string, so a single
 * comparison shows who was called, how often and in what order.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Com::Brenmoor {
namespace {

struct Listener : Tracked {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}

    // Takes no argument, yet can be added to an Event<int> as well.
    void Hear() { heard += mark; }
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string& heard;
    char mark;
};

} // namespace

// The first raise gives aba1. Removing Hear takes away the later of the two entries of a, so the
// second gives ab2 and not ba2; the third leaves only b.
TEST(Event, CallsInOrderAndRemovesTheLatestDuplicate) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::HearNumber);
    event(1);
    event.Remove(&a, &Listener::Hear);
    event(2);
    event.RemoveAll(&a);
    event(3);

    EXPECT_EQ(heard, "aba1ab2b");
}

// The first raise still skips the added listener and already skips nobody else but the removed
// one's later calls: it gives r, and the second gives a.
TEST(Event, ChangesDuringARaiseCountFromTheNextOne) {
    std::string heard;
    Listener removed(heard, 'r');
    Listener added(heard, 'a');
    Event<> event;
    Subscription changer = event.Add([&] {
        changer.Cancel();
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);
    event();
    event();

    EXPECT_EQ(heard, "ra");
}

TEST(Event, AHandlerMayDestroyALaterListenerAndTheEventItself) {
    std::string heard;
    auto doomed = std::make_unique<Listener>(heard, 'd');
    Listener survivor(heard, 's');
    auto event = std::make_unique<Event<>>();
    // The subscription is destroyed after the event it belongs to, which must do no harm. The
    // raise itself also goes on to the survivor although its event is gone.
    const ScopedSubscription outlivesTheEvent = event->Add([&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&survivor, &Listener::Hear);
    (*event)();

    EXPECT_EQ(heard, "s");
}

TEST(Event, RaisedEachAHandlerThatThrowsEndsAloneWhereAPlainRaiseStops) {
    std::string heard;
    Listener later(heard, 'l');
    Event<int> event;
    event.Add([](int number) { throw std::runtime_error("bad " + std::to_string(number)); });
    event.Add(&later, &Listener::HearNumber);

    std::vector<std::string> failures;
    // The callback receives the failure of the first handler and the second still hears 1. The
    // plain raise below throws at the first handler, so 2 is never heard.
    event.RaiseEach([&](const std::exception& failure) { failures.emplace_back(failure.what()); }, 1);
    EXPECT_THROW(event(2), std::runtime_error);

    EXPECT_EQ(heard, "1");
    EXPECT_EQ(failures, std::vector<std::string>{"bad 1"});
}

} // namespace Com::Brenmoor
