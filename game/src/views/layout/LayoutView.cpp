/*
 * Binds layout members with an optional tolerance for unknown names, and sizes label text for the
 * chosen asset set.
 */
#include "game/src/views/layout/LayoutView.h"

#include "engine/src/widgets/Label.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

bool LayoutView::onAssignLayoutMember(engine::Object* target, const std::string& name, engine::Node* node) {
    // The binding is tried first in any case; the flag only turns a failure into success.
    return LayoutBinding::onAssignLayoutMember(target, name, node) || m_toleratesUnknownMembers;
}

void setTextSize(engine::Label* label, float designSize) {
    // A design size of 40 becomes 20 when PixelScale is 0.5.
    label->setFontSize(Scaler::getScaleForText(designSize));
}

void setGameFont(engine::Label* label, float designSize) {
    label->setFontName(ResourcesFinder::getTtfFilePath());
    setTextSize(label, designSize);
}

}  // namespace plumeo
