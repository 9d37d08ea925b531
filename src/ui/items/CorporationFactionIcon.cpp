/*
 * Shows an emblem in one of two ways: an instantiated resource for a system name, or four pictures
 * painted from `currentDesign`. Setting an id first empties the emblem and then, for an ordinary
 * corporation, asks the client for its design, which arrives through a callback. Painting chooses
 * sprites and colours; placing depends on the size of the rectangle and is therefore repeated
 * whenever that changes. All four pictures must be set before an emblem is shown or cleared.
 */
#include "ui/items/CorporationFactionIcon.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/canvas/CanvasPixels.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Resources.h"
#include "model/UsernameUtils.h"
#include "runtime/StrippingLogger.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<CorporationFactionIcon>();

/// What a layer of size 0 is drawn at.
constexpr float LeastScale = 0.2F;
/// In canvas pixels.
constexpr float LayerInset = 2;
constexpr float DegreesPerTurn = 360;

// Ids count from 0 but sprite names from 01, so id 0 of "CorpContainer" loads "CorpContainer_01".
// The opacity multiplies the layer's own alpha: 0.5 with an opacity of 0.5 gives 0.25.
void Paint(Picture& picture, std::string_view sheet, const CorporationDesign::DesignSettings& layer, float opacity) {
    picture.SetSprite(SpriteExtensions::LoadSprite("CorpDesign", Format("{0}_{1:D2}", sheet, layer.id + 1)));
    Color color = layer.Color();
    color.a = layer.a * opacity;
    picture.SetColor(color);
    picture.SetVisible(true);
}

// Positions are fractions of the emblem, with 0.5 as the centre. On a canvas, a width of 100 and
// an x of 0.75 give a shift of 25 and offsets of 27 and 23. An `s` of 0.8 gives a scale of 1, and
// an `r` of 0.25 is a quarter turn. `turnsOfParent` is subtracted because the parent's rotation is
// inherited.
void PlaceLayer(Picture& picture, const CorporationDesign::DesignSettings& layer, Vector2 emblemSize,
                float turnsOfParent = 0) {
    const float inset = LayerInset * (picture.IsOnCanvas() ? 1 : WorldUnitsPerCanvasPixel);
    const Vector2 shift = emblemSize * (Vector2(layer.x, layer.y) - 0.5F);
    picture.Area().SetOffsets(shift + inset, shift - inset);
    picture.Object().SetLocalScale({Vector2(layer.s + LeastScale), 1});
    picture.Object().SetLocalEulerAngles({0, 0, (layer.r - turnsOfParent) * DegreesPerTurn});
}

} // namespace

void CorporationFactionIcon::Set(std::optional<std::string> id) {
    corporationId = std::move(id);
    SetNone();
    if (!corporationId || corporationId->empty()) {
        return;
    }
    if (UsernameUtils::IsSystemName(*corporationId)) {
        ShowSystemEmblem();
        return;
    }
    // The serial has to be captured after `SetNone()`, which raises it; a value taken earlier
    // would make the answer look outdated. Any later change raises it again, and this answer is
    // then ignored.
    const auto showIfCurrent = [this, serial = showingSerial](const std::optional<CorporationDesign>& design) {
        if (serial == showingSerial) {
            OnDesignLoaded(design);
        }
    };
    ClientManager::GetCorporationDesign(*corporationId, IfAlive(this, showIfCurrent));
}

// Only clears what is visible: `corporationId` and `currentDesign` keep their values.
void CorporationFactionIcon::SetNone() {
    ++showingSerial;
    if (const Ref<SceneObject> shown = std::exchange(systemEmblem, {})) {
        shown->SetActive(false);
        shown->Destroy();
    }
    for (const Ref<Picture>& layer : {primaryIcon, secondaryIcon, secondaryMask, container}) {
        layer->SetVisible(false);
    }
}

void CorporationFactionIcon::OnDesignLoaded(std::optional<CorporationDesign> design) {
    if (design) {
        currentDesign = *design;
        // Removes a system emblem and outdates a pending request, so a design handed in directly
        // is not replaced by one that was asked for before. When no design came, the emblem stays
        // as it is.
        SetNone();
        Refresh();
    }
}

void CorporationFactionIcon::Refresh() {
    Paint(*primaryIcon, "CorpPrimaryIconSheet", PrimaryDesign(), 1);
    // Uses the same sheet as the primary icon and takes the container's alpha as its opacity, so
    // that it fades together with the container.
    Paint(*secondaryIcon, "CorpPrimaryIconSheet", SecondaryDesign(), ContainerDesign().a);
    Paint(*secondaryMask, "CorpContainer", ContainerDesign(), 1);
    Paint(*container, "CorpContainerMask", ContainerDesign(), 1);
    // Comes last, because the clip takes its shape from the sprite that `secondaryMask` has just
    // been given.
    PlaceLayers();
}

void CorporationFactionIcon::SetVX() {
    Set("_VX Security");
}

void CorporationFactionIcon::SetTitan() {
    Set("_Titan Mining");
}

void CorporationFactionIcon::SetRed() {
    Set("_Red Sun");
}

void CorporationFactionIcon::SetRaven() {
    Set("_Night Raven");
}

void CorporationFactionIcon::SetXeno() {
    Set("_Xeno");
}

void CorporationFactionIcon::OnAttached() {
    // A design often arrives before the layout has given the emblem its size.
    Object().GetOrAdd<UiRect>().OnSizeChanged.Add(this, &CorporationFactionIcon::PlaceLayers);
}

// The id is part of the resource name: "_Xeno" looks for "CorpDesign/Primary_Xeno". If there is
// none, the emblem stays empty.
void CorporationFactionIcon::ShowSystemEmblem() {
    const std::string name = "CorpDesign/Primary" + *corporationId;
    if (Resources::Contains(name)) {
        systemEmblem = Resources::Instantiate(name, &Object());
    } else {
        log.Warn("Failed to load: " + name);
    }
}

void CorporationFactionIcon::Shift(DesignSettings& layer, int amount, int count) {
    // The remainder of a negative number is negative in C++, hence the added count: with 26
    // designs, going back from 0 gives -1, then 25. Going on from 25 gives 0.
    layer.id = ((layer.id + amount) % count + count) % count;
    Refresh();
}

void CorporationFactionIcon::PlaceLayers() {
    // The rectangle is also sized while the template is being built.
    if (!primaryIcon || !secondaryIcon || !secondaryMask || !container) {
        return;
    }
    const Vector2 size = Get<UiRect>()->Size();
    PlaceLayer(*primaryIcon, PrimaryDesign(), size);
    PlaceLayer(*secondaryMask, ContainerDesign(), size);
    PlaceLayer(*container, ContainerDesign(), size);
    PlaceLayer(*secondaryIcon, SecondaryDesign(), size, ContainerDesign().r);
    ClipSecondaryIcon();
}

// The clip sits on the icon's parent, which must exist. The world mask also copies the size of
// `secondaryMask`, so that layer has to be placed before this runs.
void CorporationFactionIcon::ClipSecondaryIcon() {
    SceneObject& clip = *secondaryIcon->Object().Parent();
    if (secondaryMask->IsOnCanvas()) {
        clip.GetOrAdd<CanvasMask>().SetShape(secondaryMask->Sprite());
        return;
    }
    SpriteMask& mask = clip.GetOrAdd<SpriteMask>();
    mask.SetShape(secondaryMask->Sprite());
    mask.SetSize(secondaryMask->Area().Size());
    mask.SetNested(true);
}

} // namespace Com::Brenmoor::Talvane
