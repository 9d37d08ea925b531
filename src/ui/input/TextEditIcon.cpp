#include "ui/input/TextEditIcon.h"

#include "engine/render/Renderer.h"
#include "ui/input/TextInputElement.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

void TextEditIcon::OnLateUpdate() {
    const SceneObject& field = textInput->Object();
    sprite->SetEnabled(!textInput->IsEditing());
    Object().SetPosition(field.Position() +
                         Vector3(TransformExtensions::GetBounds(field).max.x + offset.x, offset.y, 0));
}

} // namespace Com::Brenmoor::Talvane
