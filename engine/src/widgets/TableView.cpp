/*
 * Fills a scrolling list with cells for the rows in view. The table is its own scroll delegate, so
 * scrolling arrives in `scrollViewDidScroll`, which finds the first and last row in view, recycles
 * used cells outside them and asks the data source for rows that have none. Recycled cells wait in
 * a free list, where `dequeueCell` picks them up. At most one cell is highlighted by touch, and
 * moving, another touch, recycling or the touch's end lets it go.
 */
#include "engine/src/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize) : ScrollView(viewSize) {
    setDirection(ScrollDirection::Vertical);
    setScrollDelegate(this);
}

void TableView::reloadData() {
    if (!m_dataSource) return;

    releaseTouchedCell();
    while (!m_usedCells.empty()) recycleCell(m_usedCells.front());
    layOutCells();
    if (m_dataSource->numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell() {
    if (m_freeCells.empty()) return nullptr;

    // Handed out like a new object: alive until the end of the frame.
    TableViewCell* cell = m_freeCells.front();
    // The free list may hold the last reference, so the cell is retained before it is erased
    // there.
    cell->retain();
    cell->releaseLater();
    m_freeCells.erase(m_freeCells.begin());
    return cell;
}

TableViewCell* TableView::getCellAtIndex(unsigned index) const {
    const auto cell = std::ranges::find(m_usedCells, index, &TableViewCell::getIndex);
    return cell == m_usedCells.end() ? nullptr : cell->get();
}

void TableView::addCell(TableViewCell* cell) {
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    m_usedCells.emplace(std::ranges::upper_bound(m_usedCells, cell->getIndex(), {}, &TableViewCell::getIndex), cell);
}

void TableView::recycleCell(TableViewCell* cell) {
    if (cell == m_touchedCell) releaseTouchedCell();
    // Joins the free list before leaving the used one, so that a reference holds throughout. The
    // delegate is told while the cell still has its index and parent.
    m_freeCells.emplace_back(cell);
    std::erase(m_usedCells, cell);
    if (m_delegate) m_delegate->tableCellWillRecycle(this, cell);
    cell->setIndex(TableViewCell::kInvalidIndex);
    getContainer()->removeChild(cell);
}

void TableView::recycleCellsOutside(unsigned firstIndex, unsigned lastIndex) {
    // Goes through a copy, since `recycleCell` erases from the list itself.
    for (TableViewCell* cell : std::vector(m_usedCells)) {
        if (cell->getIndex() < firstIndex || cell->getIndex() > lastIndex) recycleCell(cell);
    }
}

void TableView::discardCells() {
    while (!m_usedCells.empty()) recycleCell(m_usedCells.front());
    m_freeCells.clear();
}

void TableView::layOutCells() {
    Size size = m_dataSource->cellSizeForTable(this);
    const bool isHorizontal = getDirection() == ScrollDirection::Horizontal;
    (isHorizontal ? size.width : size.height) *= m_dataSource->numberOfCellsInTableView(this);
    setContentSize(size);

    const bool startsAtTop = !isHorizontal && m_fillOrder == FillOrder::TopDown;
    // Only the first layout sets the offset here, so a reload does not go back to the start.
    if (!std::exchange(m_isLaidOut, true)) setContentOffset({0, startsAtTop ? getMinContainerOffset().y : 0});
}

Point TableView::getCellPosition(unsigned index) {
    const Size cell = m_dataSource->cellSizeForTable(this);
    if (getDirection() == ScrollDirection::Horizontal) return cell.at(index, 0);
    if (m_fillOrder == FillOrder::BottomUp) return cell.at(0, index);
    // Ten rows of height 50 make 500, so row 0 sits at y 450 and row 9 at 0.
    return {0, getContentSize().height - (index + 1) * cell.height};
}

float TableView::getRowAt(Point inContainer) {
    const Size cell = m_dataSource->cellSizeForTable(this);
    if (getDirection() == ScrollDirection::Horizontal) return inContainer.x / std::max(cell.width, 1.f);
    const float distance = m_fillOrder == FillOrder::BottomUp ? inContainer.y : getContentSize().height - inContainer.y;
    return distance / std::max(cell.height, 1.f);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    const unsigned count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // With no rows, the clamp below would get an upper bound of -1.
    if (count == 0) return;
    if (m_delegate) m_delegate->scrollViewDidScroll(this);

    const auto indexAt = [&](Point inView) {
        return static_cast<unsigned>(std::clamp(getRowAt(inView - getContentOffset()), 0.f, count - 1.f));
    };
    // Top down, the view's lower edge has the higher index, hence the sorting: with ten rows of
    // 50, a view 200 high and an offset of -300, y 0 gives row 4 and y 200 gives row 0.
    const auto [first, last] = std::minmax({indexAt({}), indexAt(getViewSize().at(1, 1))});
    // Recycling first lets the data source reuse these cells for the rows filled next.
    recycleCellsOutside(first, last);
    for (unsigned index = first; index <= last; ++index) {
        TableViewCell* cell = getCellAtIndex(index) ? nullptr : m_dataSource->tableCellAtIndex(this, index);
        if (!cell) continue;
        cell->setAnchorPoint({});
        cell->setPosition(getCellPosition(index));
        cell->setIndex(index);
        addCell(cell);
    }
}

TableViewCell* TableView::findCellAt(Point inContainer) {
    const float row = getRowAt(inContainer);
    // The cast would cut -0.5 to row 0, so negative rows are turned away first; past the last row
    // no used cell is found.
    return row < 0 ? nullptr : getCellAtIndex(static_cast<unsigned>(row));
}

void TableView::reportTap(TableViewCell* cell) {
    if (m_delegate) m_delegate->tableCellTouched(this, cell);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;

    releaseTouchedCell();
    if (getTouchCount() == 1 && m_dataSource) {
        m_touchedCell = findCellAt(getContainer()->toNodeSpace(touch.location));
        if (m_touchedCell && m_delegate) m_delegate->tableCellHighlight(this, m_touchedCell);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) releaseTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    // Let go before the tap is reported, so a reload by the delegate finds no touched cell, while
    // the local reference keeps this one alive.
    const Ref<TableViewCell> cell = releaseTouchedCell();
    if (cell && isShown()) reportTap(cell);
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(const Touch& touch) {
    releaseTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

Ref<TableViewCell> TableView::releaseTouchedCell() {
    Ref<TableViewCell> cell = std::exchange(m_touchedCell, nullptr);
    if (cell && m_delegate) m_delegate->tableCellUnhighlight(this, cell);
    return cell;
}

}  // namespace engine
