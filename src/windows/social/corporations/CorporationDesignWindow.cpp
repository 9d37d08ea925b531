/*
 * Puts a design into the preview icon and lets sliders and a colour chart change one of its three
 * layers at a time. The layers live in `corpIcon`: `SetSelection` loads the sliders from the
 * chosen layer, and `OnUpdate` writes the sliders back into it and copies the whole design to
 * `EditingDesign`. A tap on the chart writes the layer's colour directly. Accepting turns that
 * copy into `CurrentDesign`, from which the window starts whenever it is enabled.
 */
#include "windows/social/corporations/CorporationDesignWindow.h"

#include "base/Numbers.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/input/InputCamera.h"
#include "ui/input/InputElement.h"
#include "ui/input/InputItem.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/render/Picture.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Windows::Corporations {
namespace {

constexpr int ChartWidth = 240;
constexpr int ChartHeight = 120;

/// A fully saturated colour of that hue, from 0 to 1 around the wheel.
Color Hue(float hue) {
    // Each channel is full within one sixth of the wheel from its peak and falls to nothing over
    // the next sixth. Hue 0 gives 1, 0, 0, which is red; hue 1/3 makes h = 2 and gives 0, 1, 0,
    // which is green.
    const float h = hue * 6;
    const auto channel = [h](float offset) {
        const float distance = std::fabs(std::fmod(h + offset, 6.0F) - 3);
        return std::clamp(distance - 1, 0.0F, 1.0F);
    };
    return {channel(0), channel(4), channel(2)};
}

Bitmap PaintChart() {
    Bitmap chart(ChartWidth, ChartHeight);
    // The last column is grey, from white to black, since hues alone never reach them.
    constexpr int GreyColumns = 20;
    for (int row = 0; row < ChartHeight; ++row) {
        // Row 0 is the top: pale there, full colour in the middle, dark at the bottom.
        const float depth = static_cast<float>(row) / (ChartHeight - 1);
        for (int column = 0; column < ChartWidth; ++column) {
            Color colour;
            if (column >= ChartWidth - GreyColumns) {
                colour = Color::White().Scaled(1 - depth);
            } else {
                // 220 columns share the wheel, so the last one has hue 219/220 and red is not
                // repeated at the end.
                const Color pure = Hue(static_cast<float>(column) / (ChartWidth - GreyColumns));
                // The lower half stops short of black: at depth 1 the blend is 0.5 * 1.6 = 0.8, so
                // the bottom row still keeps a fifth of its hue.
                colour = depth < 0.5F ? Lerp(Color::White(), pure, depth * 2)
                                      : Lerp(pure, Color::Black(), (depth - 0.5F) * 1.6F);
            }
            chart.At(column, row) = Color32::From(colour);
        }
    }
    return chart;
}

float Fraction(float value, float least, float most) {
    return Clamp01((value - least) / (most - least));
}

float Between(float fraction, float least, float most) {
    return least + fraction * (most - least);
}

} // namespace

std::shared_ptr<Sprite> CorporationDesignWindow::ColorChart() {
    // Painted on the first call only; later calls share the same sprite.
    static const std::shared_ptr<Sprite> chart = Sprite::Create(Texture::Create(PaintChart()), "CorpColorChart");
    return chart;
}

std::pair<int, int> CorporationDesignWindow::ChartPixel(float shareX, float shareY, int textureWidth,
                                                        int textureHeight) {
    const auto texel = [](float share, int texels) {
        // A share of exactly 1 would land one past the end: 1 * 240 is 240, held to 239. There
        // must be at least one texel, as the clamp needs its upper limit no lower than 0.
        return std::clamp(FloorToInt(double{share} * texels), 0, texels - 1);
    };
    return {texel(shareX, textureWidth), texel(shareY, textureHeight)};
}

void CorporationDesignWindow::Set(const CorporationDesign& corporationDesign) {
    EditingDesign = corporationDesign;
    CurrentDesign = corporationDesign;
    corpIcon->Set(EditingDesign);
    // Must follow `corpIcon->Set`, because the sliders are filled from the icon's layers.
    SetSelection(0);
}

void CorporationDesignWindow::SetSelection(int value) {
    // Comes first, since `SelectedDesign` and `LastDesign` below both depend on it. The sliders
    // must then be reloaded, or the next `OnUpdate` would write the previous layer's values into
    // this one.
    selection = std::clamp(value, 0, 2);
    primaryIconPip->Object().SetActive(selection == 0);
    secondaryIconPip->Object().SetActive(selection == 1);
    backgroundPip->Object().SetActive(selection == 2);
    const CorporationDesign::DesignSettings& layer = SelectedDesign();
    rotationSlider->SetValue(Clamp01(layer.r));
    scaleSlider->SetValue(Fraction(layer.s, LeastScale, GreatestScale));
    transparencySlider->SetValue(Clamp01(layer.a));
    offsetXSlider->SetValue(Clamp01(layer.x));
    offsetYSlider->SetValue(Clamp01(layer.y));
    designSlider->SetValue(Fraction(static_cast<float>(layer.id), 0, static_cast<float>(LastDesign())));
}

CorporationDesign::DesignSettings& CorporationDesignWindow::SelectedDesign() const {
    switch (selection) {
    case 1:
        return corpIcon->SecondaryDesign();
    case 2:
        return corpIcon->ContainerDesign();
    default:
        return corpIcon->PrimaryDesign();
    }
}

void CorporationDesignWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(colorPickerInput->OnClick, &CorporationDesignWindow::ColorPickerInput_OnClick);
    WhileEnabled(privaryIconTab->OnClick, [this](auto&...) { SetSelection(0); });
    WhileEnabled(secondaryIconTab->OnClick, [this](auto&...) { SetSelection(1); });
    WhileEnabled(backgroundTab->OnClick, [this](auto&...) { SetSelection(2); });
    WhileEnabled(acceptButton->OnClick, &CorporationDesignWindow::AcceptButton_OnClick);
    // Starts again from the last accepted design, so edits left in `EditingDesign` by an earlier
    // opening are dropped.
    Set(CurrentDesign);
}

void CorporationDesignWindow::OnUpdate() {
    CorporationDesign::DesignSettings& layer = SelectedDesign();
    layer.r = rotationSlider->Value();
    layer.s = Between(scaleSlider->Value(), LeastScale, GreatestScale);
    layer.a = transparencySlider->Value();
    layer.x = offsetXSlider->Value();
    layer.y = offsetYSlider->Value();
    // A hair over, so that a slider set from a whole number reads that number back.
    layer.id = std::clamp(FloorToInt(double{designSlider->Value()} * LastDesign() + 1e-3), 0, LastDesign());
    CorporationDesign& design = corpIcon->CurrentDesign();
    // The design holds these two colours a second time beside its layers; they are brought level
    // here, before the copy to `EditingDesign`.
    design.primaryColor = design.primaryDesign.color;
    design.secondaryColor = design.secondaryDesign.color;
    EditingDesign = design;
    corpIcon->Refresh();
}

void CorporationDesignWindow::ColorPickerInput_OnClick(InputElement&, const InputItem& input) {
    const UiRect& area = colorPicker->Area();
    const auto point = area.PointSeenBy(input.inputCamera->Parent().ViewportRay(Vector2(input.CurrentPosition())));
    if (!point || !colorPicker->Sprite()) {
        return;
    }
    const Sprite& sprite = *colorPicker->Sprite();
    const Texture& texture = *sprite.texture;
    // Measured from the rectangle's minimum corner: with a minimum of -120 and a width of 240,
    // local x = 0 is a share of 0.5, which is column 120 of a chart 240 wide.
    const Vector2 share = (Vector2(colorPicker->Object().WorldToLocal(*point)) - area.LocalRect().min) / area.Size();
    const auto [column, row] = ChartPixel(share.x, share.y, texture.Width(), texture.Height());
    // `OnUpdate` leaves a layer's colour alone, so the picked one stays until the next tap.
    SelectedDesign().color = CorporationDesign::ColorToInt(texture.Pixel(column, row));
    corpIcon->Refresh();
}

void CorporationDesignWindow::AcceptButton_OnClick() {
    // Stored before closing, so that the next opening starts from the accepted design.
    CurrentDesign = EditingDesign;
    OnClickClose();
    OnDesignUpdated(CurrentDesign);
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
