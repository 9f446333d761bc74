#include "framework/src/ui/QVCheckBox.h"

#include "engine/src/core/Log.h"

namespace qv {

void QVCheckBox::setChecked(bool checked) {
    m_checked = checked;
    manageImage();
}

void QVCheckBox::onEnter() {
    Menu::onEnter();
    m_uncheckedItem = adoptItem(kUncheckedTag);
    m_checkedItem = adoptItem(kCheckedTag);
}

engine::MenuItem* QVCheckBox::adoptItem(int tag) {
    auto* item = dynamic_cast<engine::MenuItem*>(getChildByTag(tag));
    if (engine::expect(item != nullptr)) item->setAction([this](engine::Node*) { handlerClick(); });
    return item;
}

void QVCheckBox::handlerClick() {
    setChecked(!m_checked);
    if (m_delegate) m_delegate->onCheckBoxClicked(this);
}

void QVCheckBox::manageImage() {
    if (m_checkedItem) m_checkedItem->setVisible(m_checked);
    if (m_uncheckedItem) m_uncheckedItem->setVisible(!m_checked);
}

}  // namespace qv
