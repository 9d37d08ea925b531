#pragma once

#include "engine/canvas/UiRect.h"
#include "support/journeys/Player.h"
#include "support/ui/GameViewTest.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/RenderTemplates.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

/// A signed-in player before an empty interface, for views that read the codex and the station.
class ItemsTest : public GameViewTest {
protected:
    ItemsTest() {
        RegisterRenderTemplates();
        account = &SignIn();
    }

    /// Shows a node in the middle of the screen.
    void Show(const Kit::Node& node, Surface surface = Surface::World) {
        const Kit::Node centred = node.At(Kit::Anchor::Center);
        Kit::Instantiate(surface == Surface::Canvas ? Kit::CanvasScreen(0, {centred}) : Kit::WorldScreen(0, {centred}));
        Step();
    }

    /// Shows content in a window's frame.
    void ShowFramed(std::string title, const Kit::Node& content) {
        Kit::Instantiate(Kit::BareFrame({}, Kit::FrameSize::Full, std::move(title), {}, content));
        Step();
    }

    static bool Shows(const Ref<Picture>& picture, std::string_view collection, std::string_view name) {
        return picture->IsVisible() && picture->Sprite() &&
               picture->Sprite() == SpriteExtensions::LoadSprite(collection, name);
    }

    Sandbox::Account* account = nullptr;
    Player player{*this};
};

} // namespace Com::Brenmoor::Talvane
