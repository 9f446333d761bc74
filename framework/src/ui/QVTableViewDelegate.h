#pragma once

#include "engine/src/widgets/TableView.h"
#include "framework/src/ui/QVIndexPath.h"

namespace qv {

/// What a `QVTableView` tells its owner. Taps come by index path, never through `tableCellTouched`.
class QVTableViewDelegate : public engine::TableViewDelegate {
public:
    virtual void tableCellTouchedAtIndexPath(engine::TableView* table, engine::TableViewCell* cell,
                                             const QVIndexPath* indexPath) = 0;
    /// A first finger has landed on the table.
    virtual void scrollViewWillBeginDragging(engine::ScrollView*) {}
    /// May come on more than one frame of the same fling.
    virtual void scrollViewDidEndDecelerating(engine::ScrollView*) {}
};

}  // namespace qv
