/*
 * Declares the popup shown when there is no network, along with the loader and the component
 * through which the layout system and the screens use it.
 */
#pragma once

#include "engine/src/widgets/Label.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/layout/ViewComponent.h"

namespace plumeo {

/// Says that the packs cannot be shown without a network connection.
class SpecificPopupNoInternet : public LayoutView {
public:
    static constexpr const char* kClassName = "SpecificPopupNoInternetLoader";
    static constexpr const char* kLayoutFile = "PopUpNoInternet";

    SpecificPopupNoInternet();
    static SpecificPopupNoInternet* create() { return engine::make<SpecificPopupNoInternet>(); }

    void onEnter() override;

private:
    // Bound by name in the constructor, and used from onEnter on.
    engine::Ref<engine::Label> pTitle, pDescription;
};

using SpecificPopupNoInternetLoader = ViewLoader<SpecificPopupNoInternet>;

// Names the components atlas as the one that the popup needs.
class SpecificPopupNoInternetComponent : public ViewComponent<SpecificPopupNoInternet> {
public:
    SpecificPopupNoInternetComponent() : ViewComponent({DictionaryComponents::NAME_PLIST}) {}
};

}  // namespace plumeo
