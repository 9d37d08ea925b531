#pragma once

#include "base/Color.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// A corporation's two colours and the three layers of its emblem. Colours are stored packed, as 0xRRGGBB.
struct CorporationDesign {
    /// One layer of the emblem.
    struct DesignSettings {
        /// The number of the picture.
        int id = 0;
        int color = 0xFFFFFF;
        /// Opacity.
        float a = 1;
        /// The position, with 0.5 at the centre.
        float x = 0.5F;
        float y = 0.5F;
        /// Rotation, as a fraction of a turn.
        float r = 0;
        /// Scale.
        float s = 0.7F;

        static DesignSettings Read(const MessageList& list);
        MessageList ToMessage() const;

        Brenmoor::Color Color() const { return IntToColor(color); }
        void SetColor(const Brenmoor::Color& value) { color = ColorToInt(value); }

        bool operator==(const DesignSettings&) const = default;
    };

    int primaryColor = 0;
    int secondaryColor = 0;
    DesignSettings primaryDesign;
    DesignSettings secondaryDesign;
    DesignSettings containerDesign;

    static CorporationDesign Read(const MessageList& list);
    MessageList ToMessage() const;

    static Color IntToColor(int packed);
    /// Rounds each channel to the nearest byte and drops alpha.
    static int ColorToInt(const Color& color);

    Color PrimaryColor() const { return IntToColor(primaryColor); }
    void SetPrimaryColor(const Color& value) { primaryColor = ColorToInt(value); }
    Color SecondaryColor() const { return IntToColor(secondaryColor); }
    void SetSecondaryColor(const Color& value) { secondaryColor = ColorToInt(value); }

    bool operator==(const CorporationDesign&) const = default;
};

} // namespace Com::Brenmoor::Talvane
