#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {

class GenericButton;

namespace Windows::Store {

/// The front page's way into one store, which can be taken only while the store is open.
class StoreGroupPanel : public GameEventBehaviour {
public:
    std::string GroupID;
    Ref<GenericButton> viewButton;
    /// Optional; shown while the store cannot be entered.
    Ref<SceneObject> closedContainer;

    bool IsAvailable() const;

protected:
    void OnEnable() override;

private:
    void OnStoreUpdated();
    void ViewButton_OnClick();
};

} // namespace Windows::Store

} // namespace Com::Brenmoor::Talvane
