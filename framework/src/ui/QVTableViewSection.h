#pragma once

#include <string>

#include "engine/src/widgets/TableView.h"

namespace qv {

/// The default section header: a title on a red band.
class QVTableViewSection : public engine::TableViewCell {
public:
    static constexpr float kDefaultHeight = 30;

    static QVTableViewSection* create() { return engine::make<QVTableViewSection>(); }

    /// The header becomes as wide as the table's content.
    bool initWithParentWithTitleSectionAndHeight(const engine::TableView& parent, const std::string& title,
                                                 float height);
};

}  // namespace qv
