#pragma once

#include "model/corporations/CorporationDesign.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

/// A corporation's emblem: drawn in layers from its design, or ready-made for the game's own corporations. The design
/// editor changes the layers in place and refreshes.
class CorporationFactionIcon : public Component {
public:
    using DesignSettings = CorporationDesign::DesignSettings;

    static constexpr int IconDesignCount = 26;
    static constexpr int ContainerDesignCount = 4;

    Ref<Picture> primaryIcon;
    /// Lies below `secondaryMask`; its own parent clips it to that shape.
    Ref<Picture> secondaryIcon;
    Ref<Picture> secondaryMask;
    Ref<Picture> container;

    const std::optional<std::string>& CorporationId() const { return corporationId; }
    CorporationDesign& CurrentDesign() { return currentDesign; }
    DesignSettings& PrimaryDesign() { return currentDesign.primaryDesign; }
    DesignSettings& SecondaryDesign() { return currentDesign.secondaryDesign; }
    DesignSettings& ContainerDesign() { return currentDesign.containerDesign; }

    /// Empty until the design has been fetched.
    void Set(std::optional<std::string> id);
    void Set(const CorporationDesign& design) { OnDesignLoaded(design); }
    /// Also stops waiting for a design.
    void SetNone();
    void OnDesignLoaded(std::optional<CorporationDesign> design);
    void Refresh();

    void ShiftIcon(int amount) { Shift(PrimaryDesign(), amount, IconDesignCount); }
    void ShiftSecondary(int amount) { Shift(SecondaryDesign(), amount, IconDesignCount); }
    void ShiftContainer(int amount) { Shift(ContainerDesign(), amount, ContainerDesignCount); }
    void NextIcon() { ShiftIcon(1); }
    void PrevIcon() { ShiftIcon(-1); }
    void NextSecondary() { ShiftSecondary(1); }
    void PrevSecondary() { ShiftSecondary(-1); }
    void NextContainer() { ShiftContainer(1); }
    void PrevContainer() { ShiftContainer(-1); }

    void SetVX();
    void SetTitan();
    void SetRed();
    void SetRaven();
    void SetXeno();

private:
    void OnAttached() override;

    void ShowSystemEmblem();
    void Shift(DesignSettings& layer, int amount, int count);
    void PlaceLayers();
    void ClipSecondaryIcon();

    std::optional<std::string> corporationId;
    CorporationDesign currentDesign;
    Ref<SceneObject> systemEmblem;
    /// Counts changes of what is shown, so that a late design for an earlier corporation is recognised.
    unsigned showingSerial = 0;
};

} // namespace Com::Brenmoor::Talvane
