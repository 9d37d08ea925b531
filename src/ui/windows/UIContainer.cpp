/*
 * Sizes and places the parts of a window frame from its width, its height and whether it has tabs.
 * `Resize` drives the work: background and header first, then the content area, then the blockers
 * around it. The content area is the shared measure, used alike by the mask, the content and the
 * blockers. After a change to the size or the tabs, `Resize` has to run again, since only creation
 * at full width calls it here.
 */
#include "ui/windows/UIContainer.h"

#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "ui/windows/UISubmenu.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float BackgroundOverhang = 0.223F;
constexpr float MenuInset = 0.2F;
constexpr float CornerButtonInset = 0.46F;
/// Far larger than any screen.
const Vector2 BlockedSize{60, 30};

void MoveTo(SceneObject& object, Vector2 position) {
    object.SetLocalPosition({position, object.LocalPosition().z});
}

} // namespace

Ref<UISubmenu> UIContainer::SubMenu() const {
    return Get<UISubmenu>();
}

// The submenu component is needed even on a frame without tabs, where its empty list selects the
// lower header.
bool UIContainer::ShowSubmenu() const {
    return SubMenu()->ButtonCount() > 0;
}

Rect UIContainer::ContentArea() const {
    // A frame of 10 by 6 without tabs starts at (-4.869, -3) and measures 9.738 by 5.28. The
    // header takes height from the top only, so the area's centre lies at y = -0.36, below that of
    // the frame.
    return Rect::FromCorner({ContentInsetX - width / 2, -height / 2}, {ContentWidth(), ContentHeight()});
}

void UIContainer::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main(); useFullWidth && camera) {
        const float screenWidth = camera->ViewportToWorld({1, 0, 0}).x - camera->ViewportToWorld({0, 0, 0}).x;
        // A screen 16 units wide with a padding of 1 gives 15, unless the width set beforehand is
        // larger.
        width = std::max(width, screenWidth - fullWidthPadding);
        Resize();
    }
}

void UIContainer::Resize() {
    Object().SetLocalPosition(Vector3(0));
    const float backgroundHeight = height + BackgroundOverhang;
    containerBackground->SetSize({width, backgroundHeight});
    PlaceHeader(backgroundHeight);

    const Rect area = ContentArea();
    contentMask->SetSize(area.Size());
    content->SetSize(area.Size());
    MoveTo(contentMask->Object(), area.Center());
    MoveTo(content->Object(), area.Center());
    PlaceBlockers(area);
}

void UIContainer::PlaceHeader(float backgroundHeight) {
    SubMenu()->container->SetActive(ShowSubmenu());
    MoveTo(*headerContainer, {0, backgroundHeight / 2});
    headerBackground->SetWidth(width);
    menuBackground->SetWidth(width - MenuInset);

    // At a width of 10 the close button goes to x = 4.54 and the help button to -4.54; both keep
    // their own height.
    const float cornerX = width / 2 - CornerButtonInset;
    MoveTo(*closeButton, {cornerX, closeButton->LocalPosition().y});
    if (helpButton) {
        MoveTo(*helpButton, {-cornerX, helpButton->LocalPosition().y});
        helpButton->SetActive(showHelp);
    }
}

void UIContainer::PlaceBlockers(const Rect& area) {
    // For an area of 10 by 6 the margin is (25, 12) and the reach (17.5, 9). The left blocker then
    // spans x from -30 to -5 and ends exactly at the area's edge. The side blockers take the full
    // blocked height, so the upper and lower ones need only the area's width.
    const Vector2 margin = (BlockedSize - area.Size()) / 2.0F;
    const Vector2 reach = (area.Size() + margin) / 2.0F;
    const auto place = [](BoxCollider2D& blocker, Vector2 center, Vector2 size) {
        blocker.size = size;
        MoveTo(blocker.Object(), center);
    };
    place(*leftBlocker, {-reach.x, 0}, {margin.x, BlockedSize.y});
    place(*rightBlocker, {reach.x, 0}, {margin.x, BlockedSize.y});
    place(*topBlocker, {0, area.Center().y + reach.y}, {area.Width(), margin.y});
    place(*bottomBlocker, {0, area.Center().y - reach.y}, {area.Width(), margin.y});
}

} // namespace Com::Brenmoor::Talvane
