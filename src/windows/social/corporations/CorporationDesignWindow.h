#pragma once

#include "base/Event.h"
#include "model/corporations/CorporationDesign.h"
#include "ui/windows/Window.h"

#include <memory>

namespace Com::Brenmoor {
struct Sprite;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class CorporationFactionIcon;
class FormSlider;
class GenericButton;
class InputElement;
class InputItem;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// Edits an emblem's three layers: picture, rotation, scale, opacity, place and colour of each, on a live preview.
/// Accepting makes the result the current design and announces it; any other way out drops the edits.
class CorporationDesignWindow : public Window {
public:
    /// The last pictures that exist: the sliders stop there.
    static constexpr int LastIconDesign = 25;
    static constexpr int LastContainerDesign = 3;
    static constexpr float LeastScale = 0.2F;
    static constexpr float GreatestScale = 1.2F;

    /// The copy being edited, which the preview shows.
    static inline CorporationDesign EditingDesign;
    /// The last design accepted or handed to `Set`.
    static inline CorporationDesign CurrentDesign;
    static inline Event<const CorporationDesign&> OnDesignUpdated;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { EditingDesign = CurrentDesign = {}; }

    Ref<InputElement> privaryIconTab;
    Ref<InputElement> secondaryIconTab;
    Ref<InputElement> backgroundTab;
    Ref<Picture> primaryIconPip;
    Ref<Picture> secondaryIconPip;
    Ref<Picture> backgroundPip;
    Ref<CorporationFactionIcon> corpIcon;
    Ref<InputElement> colorPickerInput;
    Ref<Picture> colorPicker;
    Ref<FormSlider> designSlider;
    Ref<FormSlider> rotationSlider;
    Ref<FormSlider> scaleSlider;
    Ref<FormSlider> transparencySlider;
    Ref<FormSlider> offsetXSlider;
    Ref<FormSlider> offsetYSlider;
    Ref<GenericButton> acceptButton;

    /// The colour chart: hues across, from pale at the top through full colour to dark at the bottom. Its pixels are
    /// kept in memory, so a tap can read them.
    static std::shared_ptr<Sprite> ColorChart();

    void Set(const CorporationDesign& corporationDesign);
    int Selection() const { return selection; }
    void SetSelection(int value);
    /// The highest picture number that the selected layer offers.
    int LastDesign() const { return selection == 2 ? LastContainerDesign : LastIconDesign; }

    /// The chart pixel under a point of its rectangle, given by its share of the width and height from the bottom left.
    static std::pair<int, int> ChartPixel(float shareX, float shareY, int textureWidth, int textureHeight);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    CorporationDesign::DesignSettings& SelectedDesign() const;
    void ColorPickerInput_OnClick(InputElement& element, const InputItem& input);
    void AcceptButton_OnClick();

    int selection = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
