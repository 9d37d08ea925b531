/*
 * Follows sprites from a name or an enum value to what ends up on a renderer or a canvas. Lookups
 * report success through their result and complain through the log, so the tests read both. The
 * placeholder, emblem and shader tests go on to sample drawn pixels, since a loaded object alone
 * doesn't prove that it is visible. The fixture registers the render templates and gives each test
 * a fresh target renderer.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasMask.h"
#include "model/codex/CodexDefinition.h"
#include "model/ships/Subsystem.h"
#include "sandbox/world/DemoCodex.h"
#include "support/engine/DrawingTest.h"
#include "ui/render/Picture.h"
#include "ui/render/RenderTemplates.h"
#include "ui/render/ResourcePlaceholder.h"
#include "ui/render/ShipResources.h"
#include "ui/render/SliceSpriteScaler.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/render/SpriteManager.h"

namespace Com::Brenmoor::Talvane {

namespace {

using Character = CharacterPlaceholder::Character;

class SpriteLookup : public DrawingTest {
protected:
    SpriteLookup() { RegisterRenderTemplates(); }

    /// A square of 80 pixels in the middle of a canvas.
    SceneObject& AddCanvasSlot() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        camera.Object().SetTag(std::string(Camera::MainTag));
        canvas.Add<Canvas>();
        SceneObject& slot = SceneObject::Create("Slot", &canvas);
        slot.Add<UiRect>().SetSize({819, 819});
        return slot;
    }

    // Member initialisers run before the constructor's body, so the target already exists when the
    // templates are registered.
    SpriteRenderer& target = SceneObject::Create("Target").Add<SpriteRenderer>();
};

TEST_F(SpriteLookup, AMissingSpriteLeavesTheTargetAndIsWarnedOfOnce) {
    EXPECT_TRUE(SpriteExtensions::SetItemSprite(target, "flackm2r"));
    // The sprite keeps the name it was asked for, flackm2r, but its texture coordinates are those
    // of the flack picture.
    EXPECT_EQ(target.Sprite()->uvMin, SpriteManager::GetItemSprite("flack")->uvMin) << "A family shares its picture";

    EXPECT_FALSE(SpriteExtensions::SetItemSprite(target, "flackm9r"));
    EXPECT_FALSE(SpriteExtensions::SetItemSprite(Ref(target), "flackm9r"));
    EXPECT_FALSE(SpriteExtensions::SwapSprite(target, "../shaders", "Lit"));
    EXPECT_FALSE(SpriteExtensions::SetIconFindAny(target, "*"));
    // Four failed lookups by three different functions have left the earlier sprite in place.
    EXPECT_EQ(target.Sprite()->name, "flackm2r");
    // The name was asked for twice, through a reference and through a Ref, but is logged once.
    // Take also removes what it counts: the last call, with the shorter text, finds just the
    // warning left by SwapSprite.
    EXPECT_EQ(log.Take("Sprite not found ItemSprites/flackm9r"), 1);
    EXPECT_EQ(log.Take("Sprite not found (any) *"), 1);
    EXPECT_EQ(log.Take("Sprite not found"), 1);

    // The search for any icon has looked among the items too, without a word.
    EXPECT_FALSE(SpriteExtensions::SetItemSprite(target, "*"));
    EXPECT_EQ(log.Take("Sprite not found ItemSprites/*"), 1);
}

TEST_F(SpriteLookup, EveryValueOfTheGameHasItsSprite) {
    // Setting a value checks nothing by itself. A value without a sprite shows up as a warning,
    // which the last line of the test looks for, so that check has to stay behind all the calls.
    // The sample then proves that the setter picks the right sprite and not just some sprite.
    const auto expectAll = [this]<class Enum>(Enum sample, const char* name, auto set) {
        for (const Enum value : EnumValues<Enum>()) {
            set(target, value);
        }
        set(target, sample);
        EXPECT_EQ(target.Sprite()->name, name);
    };
    // Binds the flag in advance, because expectAll passes a setter the target and the value alone.
    const auto frame = [](bool isNew) {
        return [isNew](auto& view, ItemQuality quality) { SpriteExtensions::SetQualityFrame(view, quality, isNew); };
    };
    expectAll(ItemQuality::Good, "ItemFrameGood", frame(false));
    expectAll(ItemQuality::Good, "HexFrame_Good", frame(true));
    expectAll(ShipCategory::Titan, "ShipTypeTitan", SpriteExtensions::SetShipCategoryIcon);
    expectAll(LeagueClass::Gold, "LeagueClassGoldSmall", SpriteExtensions::SetLeagueIconSmall);
    expectAll(LeagueClass::Gold, "LeagueClassGoldLarge", SpriteExtensions::SetLeagueIconLarge);
    expectAll(BuildingType::TradingPost, "MapIcon_TradingPost", SpriteExtensions::SetBuildingIcon);
    expectAll(MemberRank::Member, "CorpRankMember", SpriteExtensions::SetCorporationRankIcon);
    expectAll(SectorType::GasCloud, "StatusEffect_GasCloud", SpriteExtensions::SetSectorTypeIcon);
    // A sector type outside the enum falls back to the picture for space and logs no warning.
    expectAll(SectorType{77}, "StatusEffect_Space", SpriteExtensions::SetSectorTypeIcon);
    expectAll(SubsystemType::ECM, "sub-ecm",
              [](auto& view, SubsystemType type) { SpriteExtensions::SetItemSprite(view, Subsystem::GetIcon(type)); });

    // The ship images and the item loop below read this shared instance, so it is filled before
    // them.
    CodexDefinition::instance = MakeShared<CodexDefinition>(CodexDefinition::Read(Sandbox::DemoCodexMessage()));
    expectAll(ShipHull::Corsair_3, "corsair", SpriteExtensions::SetShipImage);
    // Unlike an unknown sector, an unknown hull is refused, and this too must stay silent for the
    // check at the end.
    EXPECT_FALSE(SpriteExtensions::SetShipImage(target, ShipHull{999}));
    for (const auto& [id, item] : CodexDefinition::instance->items) {
        SpriteExtensions::SetItemSprite(target, item->icon);
        // The search across collections must arrive at the item's own sprite. An icon of the same
        // name in another collection could be found first and hide it.
        EXPECT_EQ(SpriteExtensions::LoadAnyIconSprite(item->icon), target.Sprite()) << "An icon hides the item " << id;
    }
    EXPECT_THAT(log.Lines(Logger::Tag::WARN), testing::IsEmpty());
}

TEST_F(SpriteLookup, APlaceholderHoldsOneInstanceWhileItIsEnabled) {
    SceneObject& slot = AddCanvasSlot();
    slot.SetActive(false);
    auto& portrait = slot.Add<CharacterPlaceholder>();
    portrait.Swap(Character::RedSun_Man);
    // While the slot is inactive, Swap loads nothing.
    EXPECT_FALSE(portrait.LoadedResource());

    slot.SetActive(true);
    portrait.Swap(Character::Advisor);
    // The Ref tests false once its object is destroyed. That it still holds after a second Swap to
    // the same character and a step shows that the instance was kept and not loaded anew.
    const Ref<SceneObject> advisor = portrait.LoadedResource();
    portrait.Swap(Character::Advisor);
    Step();
    ASSERT_TRUE(advisor);
    EXPECT_EQ(slot.Children().size(), 1);
    EXPECT_TRUE(advisor->Get<Picture>()->IsOnCanvas());
    EXPECT_GT(PixelAt({0.6F, 0.3F, 0}).r, 150) << "Her cheek";

    // Disabling the slot releases the instance, and the step gives the destruction time to take
    // effect.
    slot.SetActive(false);
    Step();
    EXPECT_FALSE(advisor);

    // The slot is still inactive here, so an unknown name is reported even when nothing would be
    // shown.
    portrait.Swap("Nobody");
    EXPECT_TRUE(slot.Children().empty());
    ExpectError("Invalid Resource \"Nobody\"");
}

TEST_F(SpriteLookup, AnEmblemIsClippedToItsContainer) {
    SceneObject& slot = AddCanvasSlot();
    Resources::Instantiate("CorpDesign/Primary_VX Security", &slot);
    Step();
    // The same pixel is read before and after the mask is added. Without this first reading, a
    // corner that was empty all along would pass as clipped.
    EXPECT_GT(PixelAt({-2.75F, 2.6F, 0}).b, 60) << "The shield's corner";

    slot.Add<CanvasMask>().SetShape(SpriteManager::GetCorpDesignSprite("CorpContainer_02"));
    EXPECT_THAT(PixelAt({-2.75F, 2.6F, 0}), IsColor(0));
    EXPECT_GT(PixelAt({0, 0, 0}).b, 0);
}

TEST_F(SpriteLookup, TheBlueprintShaderTurnsAPictureBlue) {
    // The picture is pure red, so the blue measured below can only come from the shader.
    AddBlock({0, 0, 0}, {8, 8}, 0xFFFFFF).SetSprite(Sprite::Create(Texture::Create(Bitmap(1, 1, {255, 0, 0}))));
    // Takes the block just added as the last renderer in the list; creating another one in between
    // would give the material to the wrong object.
    Renderer::All().back()->SetMaterial(std::make_shared<Material>("Blueprint"));
    const Color32 pixel = PixelAt({0, 0, 0});
    EXPECT_GT(pixel.b, pixel.r + 50);
}

TEST_F(SpriteLookup, AShipsModelIsSharedByItsMarks) {
    // Registered under the name without its number: loading Wyrm10 has to drop the 10 to find this
    // model. The position set here must survive the attachment to a parent.
    Resources::Register("Ship/Scaled/Wyrm_scaled", [](SceneObject& root) { root.SetLocalPosition({1, 2, 3}); });
    const Ref<SceneObject> model = ShipResources::LoadFullQualityScaled("Wyrm10", &target.Object());
    EXPECT_EQ(model->Parent(), &target.Object());
    EXPECT_EQ(model->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(SpriteLookup, ASlicedSpriteFollowsItsAnchors) {
    SceneObject& left = SceneObject::Create("Left");
    SceneObject& right = SceneObject::Create("Right");
    left.SetPosition({-1, 5, 0});
    target.SetSize({9, 2});
    target.Add<SliceSpriteScaler>(left, right, 0.5F);
    // The width is the horizontal distance between the anchors plus the margin, 1 + 0.5, and is
    // set as soon as the scaler is added. The left anchor's height of 5 plays no part, and the
    // sprite keeps its own height.
    EXPECT_EQ(target.Size(), Vector2(1.5F, 2));

    right.SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(target.Size(), Vector2(4.5F, 2));
}

} // namespace

} // namespace Com::Brenmoor::Talvane
