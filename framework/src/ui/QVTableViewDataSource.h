#pragma once

#include <string>

#include "engine/src/widgets/TableView.h"
#include "framework/src/ui/QVIndexPath.h"

namespace engine {
class Array;
}

namespace qv {

class QVTableViewSection;

/// What a `QVTableView` asks its owner. An index path is lent for the call.
class QVTableViewDataSource : public engine::TableViewDataSource {
public:
    /// Asked often, and also for rows that do not exist. The answer must not change between two reloads.
    virtual engine::Size cellSizeForTableAtIdxInSection(engine::TableView* table, const QVIndexPath* indexPath) = 0;
    virtual int numberOfCellsForSectionInTableView(engine::TableView* table, int section) = 0;
    /// A dequeued or a new cell, filled for the path; the table sizes and places it. Null leaves the row empty.
    virtual engine::TableViewCell* tableCellAtIndexPath(engine::TableView* table, const QVIndexPath* indexPath) = 0;

    virtual int numberOfSectionsInTableView(engine::TableView*) { return 1; }
    /// Strings, for the sections that have no header view of their own.
    virtual engine::Array* sectionIndexTitlesForTableView(engine::TableView*) { return nullptr; }
    /// A section's header. The table has sections only when section 0 has one, and all should be as high as that.
    virtual engine::Node* viewForSection(int /*section*/) { return nullptr; }

    /// The size of the first cell, which gives the table its breadth.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    /// Never asked.
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, unsigned) override { return nullptr; }
    /// The count of section 0.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    QVTableViewSection* defaultSectionCell(engine::TableView* table, const std::string& title);

protected:
    ~QVTableViewDataSource() = default;
};

}  // namespace qv
