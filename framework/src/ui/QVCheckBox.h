#pragma once

#include "engine/src/widgets/Menu.h"

namespace qv {

class QVCheckBox;

class QVCheckBoxDelegate {
public:
    virtual void onCheckBoxClicked(QVCheckBox* checkBox) = 0;

protected:
    ~QVCheckBoxDelegate() = default;
};

/// A toggle made of two child menu items, one for each look, which it finds by their tags as it enters the stage.
/// They stay as visible as they were made until the next tap or `setChecked`.
class QVCheckBox : public engine::Menu {
public:
    static constexpr int kUncheckedTag = 1;
    static constexpr int kCheckedTag = 2;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    /// Borrowed.
    void setDelegate(QVCheckBoxDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;

private:
    engine::MenuItem* adoptItem(int tag);
    void handlerClick();
    void manageImage();

    bool m_checked = false;
    engine::Ref<engine::MenuItem> m_checkedItem;
    engine::Ref<engine::MenuItem> m_uncheckedItem;
    QVCheckBoxDelegate* m_delegate = nullptr;
};

}  // namespace qv
