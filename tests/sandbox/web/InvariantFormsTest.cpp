#include "base/Culture.h"
#include "model/Inventory.h"
#include "net/messaging/OperationProtocol.h"
#include "net/web/JsonData.h"
#include "runtime/EngineLogger.h"
#include "sandbox/web/Pictures.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

struct Written {
    std::string log;
    std::string json;
    Bytes frame;
    std::string picture;
};

} // namespace

/// Only what the player reads follows the desktop's locale: the log, the wire and the pictures that the sandbox draws
/// read the same under every desktop.
TEST(InvariantForms, StayTheSameUnderASpanishDesktop) {
    const DateTime time = DateTime::FromDate(2026, 12, 29, 18, 5, 9);
    const InventoryItem item{._id = "credits", .amount = 486200};
    const MessageDictionary request{{"sent", time.ToString("O")}, {"rate", 2.5}, {"amount", item.amount}};
    EngineLogger::Init();
    const auto written = [&] {
        // A line as the client's log sink puts it on the console.
        testing::internal::CaptureStdout();
        Logger::Log(time, TypeName::Of<InventoryItem>(), Logger::Tag::INFO,
                    Format("Granted {0} at {1:O}, {2:N2} a second", item.ToString(), time, 2.5));
        const std::string log = testing::internal::GetCapturedStdout();
        // A request as a web service and the game server receive it.
        ByteBuffer frame;
        OperationProtocol::Write(frame, {.opCode = 7, .message = request});
        const std::span<const std::uint8_t> bytes = frame.Unread();
        return Written{
            .log = log,
            .json = JsonData::Serlialize(request),
            .frame = Bytes(bytes.begin(), bytes.end()),
            .picture = PaintPicture("offer.png", 96, 64).body,
        };
    };
    Culture::SetDesktop(Culture::Invariant());
    const Written invariant = written();
    Culture::SetDesktop(Culture::Named("es_ES.UTF-8"));
    ASSERT_EQ(DisplayValue(486200, "N0"), "486.200");
    const Written spanish = written();
    Culture::SetDesktop(Culture::Invariant());

    EXPECT_EQ(spanish.log, invariant.log);
    EXPECT_EQ(spanish.json, invariant.json);
    EXPECT_EQ(spanish.frame, invariant.frame);
    EXPECT_TRUE(spanish.picture == invariant.picture) << "the picture differs";
    EXPECT_EQ(spanish.log,
              "[2026-12-29 18:05:09] | Com.Brenmoor.Talvane / InventoryItem | INFO | Granted [InventoryItem "
              "_id:credits amount:486,200] at 2026-12-29T18:05:09.0000000Z, 2.50 a second\n");
    EXPECT_EQ(spanish.json, R"({"sent":"2026-12-29T18:05:09.0000000Z","rate":2.5,"amount":486200})");
}

} // namespace Com::Brenmoor::Talvane::Sandbox
