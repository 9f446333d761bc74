/*
 * Answers the engine table's plain questions about cell size and count from the index-path
 * methods, using section 0 alone, and builds a ready-made section header.
 */
#include "framework/src/ui/QVTableViewDataSource.h"

#include <algorithm>

#include "framework/src/ui/QVTableViewSection.h"

namespace qv {

engine::Size QVTableViewDataSource::cellSizeForTable(engine::TableView* table) {
    return cellSizeForTableAtIdxInSection(table, engine::makeRef<QVIndexPath>(0, 0));
}

unsigned QVTableViewDataSource::numberOfCellsInTableView(engine::TableView* table) {
    // A negative count becomes 0 here, since converting it to unsigned would give a huge one.
    return std::max(numberOfCellsForSectionInTableView(table, 0), 0);
}

QVTableViewSection* QVTableViewDataSource::defaultSectionCell(engine::TableView* table, const std::string& title) {
    QVTableViewSection* header = QVTableViewSection::create();
    header->initWithParentWithTitleSectionAndHeight(*table, title, QVTableViewSection::kDefaultHeight);
    return header;
}

}  // namespace qv
