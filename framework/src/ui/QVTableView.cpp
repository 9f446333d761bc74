#include "framework/src/ui/QVTableView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/src/core/Values.h"
#include "framework/src/ui/QVTableViewSection.h"

namespace qv {

using engine::makeRef;
using engine::Point;
using engine::Ref;
using engine::Size;
using engine::TableViewCell;

QVTableView::QVTableView() : m_scrollBar(makeRef<QVScrollBar>()) {
    setDirection(engine::ScrollDirection::Vertical);
    setFillOrder(engine::FillOrder::TopDown);
    m_scrollBar->initWithScrollView(this);
}

QVTableView::~QVTableView() {
    setScrollBar(nullptr);
}

void QVTableView::setScrollBar(QVScrollBar* scrollBar) {
    if (scrollBar == m_scrollBar) return;
    // The old bar may live on in our parent.
    if (m_scrollBar) m_scrollBar->setScrollView(nullptr);
    m_scrollBar = scrollBar;
}

QVTableViewDataSource* QVTableView::source() const {
    return dynamic_cast<QVTableViewDataSource*>(getDataSource());
}

QVTableViewDelegate* QVTableView::listener() const {
    return dynamic_cast<QVTableViewDelegate*>(getDelegate());
}

// Index paths and flat indexes.

QVIndexPath* QVTableView::retrieveIndexPath(int row, int section) {
    Ref<QVIndexPath>& path = m_indexPaths[{section, row}];
    if (!path) path = makeRef<QVIndexPath>(row, section);
    return path;
}

QVIndexPath* QVTableView::getIndexPathWithIdentifier(int flatIndex) {
    for (int section = 0; section < std::ssize(m_cellsPerSection); ++section) {
        if (flatIndex < m_cellsPerSection[section]) return retrieveIndexPath(flatIndex, section);
        flatIndex -= m_cellsPerSection[section];
    }
    return nullptr;
}

int QVTableView::getIdenfierAtIndexPath(const QVIndexPath* path) const {
    const auto first = m_cellsPerSection.begin();
    const int sectionsBefore = std::clamp<int>(path->section, 0, std::ssize(m_cellsPerSection));
    return std::max(std::accumulate(first, first + sectionsBefore, path->row), 0);
}

QVIndexPath* QVTableView::pathOfCell(int flatIndex) {
    return m_hasSections ? getIndexPathWithIdentifier(flatIndex) : retrieveIndexPath(flatIndex, 0);
}

int QVTableView::countCells() {
    if (!source()) return 0;
    if (m_hasSections) return std::reduce(m_cellsPerSection.begin(), m_cellsPerSection.end());
    return static_cast<int>(source()->numberOfCellsInTableView(this));
}

// Geometry.

float QVTableView::lengthOfRow(int row, int section) {
    if (!source()) return 0;
    const Size size = source()->cellSizeForTableAtIdxInSection(this, makeRef<QVIndexPath>(row, section));
    return isHorizontal() ? size.width : size.height;
}

float QVTableView::lengthOfRows(int count, int section) {
    if (!source() || count <= 0) return 0;
    const bool isMeasured = section >= 0 && section < std::ssize(m_rowEnds);
    const int measured = isMeasured ? std::min<int>(count, std::ssize(m_rowEnds[section])) : 0;
    float length = measured > 0 ? m_rowEnds[section][measured - 1] : 0;
    for (int row = measured; row < count; ++row) length += lengthOfRow(row, section);
    return length;
}

float QVTableView::measureRows(int count, int section) {
    if (std::ssize(m_rowEnds) <= section) m_rowEnds.resize(section + 1);
    std::vector<float>& ends = m_rowEnds[section];
    ends.clear();
    ends.reserve(count);
    float length = 0;
    for (int row = 0; row < count; ++row) ends.push_back(length += lengthOfRow(row, section));
    return length;
}

int QVTableView::findRow(float distance, int count, int section) {
    if (section < std::ssize(m_rowEnds) && std::ssize(m_rowEnds[section]) >= count) {
        const auto first = m_rowEnds[section].begin();
        return static_cast<int>(std::lower_bound(first, first + count, distance) - first);
    }
    float end = 0;
    for (int row = 0; row < count; ++row) {
        if ((end += lengthOfRow(row, section)) >= distance) return row;
    }
    return count;
}

float QVTableView::distanceOf(Point inContainer) const {
    if (isHorizontal()) return inContainer.x;
    return lowerEdgeAt(inContainer.y, 0);
}

float QVTableView::lowerEdgeAt(float distance, float height) const {
    return getFillOrder() == engine::FillOrder::TopDown ? getContentSize().height - distance - height : distance;
}

Point QVTableView::__qvoffsetFromIndex(const QVIndexPath* path) {
    float distance = lengthOfRows(path->row, path->section);
    for (int section = 0; section <= path->section && section < std::ssize(m_cellsPerSection); ++section) {
        distance += m_sectionHeaderHeight;
        if (section < path->section) distance += lengthOfRows(m_cellsPerSection[section], section);
    }
    return isHorizontal() ? Point{distance, 0} : Point{0, distance};
}

Point QVTableView::_qvoffsetFromIndex(const QVIndexPath* path) {
    const Point offset = __qvoffsetFromIndex(path);
    const float height = source() ? source()->cellSizeForTableAtIdxInSection(this, path).height : 0;
    return {offset.x, lowerEdgeAt(offset.y, height)};
}

std::optional<QVTableView::Place> QVTableView::findInSections(Point inContainer) {
    const float distance = distanceOf(inContainer);
    float edge = 0;
    for (int section = 0; section < std::ssize(m_cellsPerSection); ++section) {
        edge += m_sectionHeaderHeight;
        const int rows = m_cellsPerSection[section];
        const float end = edge + lengthOfRows(rows, section);
        if (rows > 0 && distance <= end)
            return Place{section, std::min(findRow(distance - edge, rows, section), rows - 1)};
        edge = end;
        if (distance <= edge) return Place{section, std::nullopt};
    }
    return std::nullopt;
}

Ref<QVIndexPath> QVTableView::__qvIndexFromOffset(Point point) {
    if (m_hasSections) {
        const auto place = findInSections(point);
        return place && place->row ? makeRef<QVIndexPath>(*place->row, place->section) : makeRef<QVIndexPath>(0, 0);
    }

    const int count = countCells();
    float remaining = distanceOf(point);
    const float rowsLength = lengthOfRows(count, 0);
    if (count > 0 && remaining <= rowsLength) return makeRef<QVIndexPath>(findRow(remaining, count, 0), 0);
    remaining -= rowsLength;
    for (int row = count;; ++row) {
        const float length = lengthOfRow(row, 0);
        remaining -= length;
        const bool wouldNeverArrive = row >= count && (length <= 0 || !std::isfinite(remaining));
        if (remaining <= 0 || wouldNeverArrive) return makeRef<QVIndexPath>(row, 0);
    }
}

Ref<QVIndexPath> QVTableView::_qvIndexFromOffset(Point point) {
    const int rows = m_cellsPerSection.empty() ? countCells() : m_cellsPerSection[sectionFromOffset(point)];
    Ref<QVIndexPath> path = __qvIndexFromOffset(point);
    path->row = std::min(path->row, rows - 1);
    return path;
}

int QVTableView::sectionFromOffset(Point point) {
    const auto place = findInSections(point);
    return place ? place->section : 0;
}

/// With sections, `_qvIndexFromOffset` falls back on the very first cell where there is no row. An edge of the view
/// needs a neighbouring cell instead, or every cell in sight would be recycled as the edge crossed such a place.
int QVTableView::nearestCellTo(Point inContainer) {
    if (!m_hasSections) return _qvIndexFromOffset(inContainer)->row;
    const int last = countCells() - 1;
    const auto place = findInSections(inContainer);
    if (!place) return last;
    return std::min(getIdenfierAtIndexPath(makeRef<QVIndexPath>(place->row.value_or(0), place->section)), last);
}

// The layout pass.

void QVTableView::layOutCells() {
    if (!source()) return;
    const float length = measureContent();
    const Size breadth = source()->cellSizeForTable(this);
    placeContent(isHorizontal() ? Size{length, breadth.height} : Size{breadth.width, length});
    drawSections();
    if (m_scrollBar) m_scrollBar->reinitScroll();
}

float QVTableView::measureContent() {
    const int sections = source()->numberOfSectionsInTableView(this);
    const engine::Node* firstHeader = source()->viewForSection(0);
    m_hasSections = firstHeader && !isHorizontal();
    m_cellsPerSection.clear();
    m_rowEnds.clear();
    if (!m_hasSections) return measureRows(countCells(), 0);

    m_sectionHeaderHeight = firstHeader->getContentSize().height;
    float length = 0;
    for (int section = 0; section < sections; ++section) {
        m_cellsPerSection.push_back(std::max(source()->numberOfCellsForSectionInTableView(this, section), 0));
        length += m_sectionHeaderHeight + measureRows(m_cellsPerSection.back(), section);
    }
    return length;
}

void QVTableView::placeContent(Size size) {
    setContentSize(size);
    if (std::exchange(m_previousDirection, getDirection()) != getDirection()) {
        setContentOffset({0, isHorizontal() ? 0 : getMinContainerOffset().y});
    }

    // The first rows of a new list start at the top of the view; after that, the top edge stays where it is.
    const float previousHeight = std::exchange(m_previousContentSize, size).height;
    if (previousHeight <= 0) {
        setContentOffset({0, getViewSize().height - size.height});
    } else {
        setContentOffset({0, isHorizontal() ? 0 : getContentOffset().y - (size.height - previousHeight)});
    }
}

void QVTableView::drawSections() {
    for (const auto& header : std::exchange(m_sectionViews, {})) header->removeFromParent();
    if (!m_hasSections) return;

    const engine::Array* titles = source()->sectionIndexTitlesForTableView(this);
    float distance = 0;
    for (int section = 0; section < std::ssize(m_cellsPerSection); ++section) {
        engine::Node* header = source()->viewForSection(section);
        if (!header) {
            const auto* title = titles ? titles->get<engine::String>(section) : nullptr;
            header = source()->defaultSectionCell(this, title ? title->getValue() : "");
        }
        const float height = header->getContentSize().height;
        header->setPosition({0, lowerEdgeAt(distance, height)});
        getContainer()->addChild(header);
        m_sectionViews.emplace_back(header);
        distance += height + lengthOfRows(m_cellsPerSection[section], section);
    }
}

// Cells.

void QVTableView::scrollViewDidScroll(engine::ScrollView*) {
    if (countCells() == 0) return;
    if (getDelegate()) getDelegate()->scrollViewDidScroll(this);
    showCellsInSight();
}

void QVTableView::showCellsInSight() {
    if (countCells() == 0) return;
    const Point lowerLeft = -getContentOffset();
    const Point upperRight =
        lowerLeft + getViewSize().at(1 / getContainer()->getScaleX(), 1 / getContainer()->getScaleY());
    const auto [first, last] = std::minmax({nearestCellTo(lowerLeft), nearestCellTo(upperRight)});

    recycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!getCellAtIndex(index)) qvUpdateCellAtIndex(index);
    }
    if (m_scrollBar) m_scrollBar->updateScroll(lowerLeft);
}

TableViewCell* QVTableView::_qvcellWithIndex(const QVIndexPath* path) const {
    return getCellAtIndex(getIdenfierAtIndexPath(path));
}

void QVTableView::qvUpdateCellAtIndex(unsigned flatIndex) {
    if (flatIndex >= static_cast<unsigned>(countCells())) return;
    if (TableViewCell* used = getCellAtIndex(flatIndex)) recycleCell(used);

    const Ref<QVIndexPath> path = pathOfCell(static_cast<int>(flatIndex));
    TableViewCell* cell = source()->tableCellAtIndexPath(this, path);
    if (!cell) return;
    cell->setContentSize(source()->cellSizeForTableAtIdxInSection(this, path));
    _setIndexForCell(flatIndex, cell);
    addCell(cell);
}

void QVTableView::replaceCellAtIndexWithCell(const QVIndexPath* path, TableViewCell* cell) {
    const int flatIndex = getIdenfierAtIndexPath(path);
    TableViewCell* used = getCellAtIndex(flatIndex);
    if (flatIndex >= countCells() || used == cell) return;
    if (used) recycleCell(used);
    if (!cell) return;
    _setIndexForCell(flatIndex, cell);
    addCell(cell);
}

void QVTableView::_setIndexForCell(unsigned flatIndex, TableViewCell* cell) {
    cell->setAnchorPoint({});
    cell->setPosition(_qvoffsetFromIndex(pathOfCell(static_cast<int>(flatIndex))));
    cell->setIndex(flatIndex);
}

void QVTableView::resetTableView() {
    m_cellsPerSection.clear();
    discardCells();
    m_indexPaths.clear();
}

// Touches.

TableViewCell* QVTableView::findCellAt(Point inContainer) {
    if (listener()) listener()->scrollViewWillBeginDragging(this);
    return _qvcellWithIndex(_qvIndexFromOffset(inContainer));
}

void QVTableView::reportTap(TableViewCell* cell) {
    if (!listener() || cell->getIndex() == TableViewCell::kInvalidIndex) return;
    const Ref<QVIndexPath> path = pathOfCell(static_cast<int>(cell->getIndex()));
    if (path) listener()->tableCellTouchedAtIndexPath(this, cell, path);
}

/// Two steps a frame: a fling goes as far as the engine's, and comes to rest in half the time.
void QVTableView::decelerate(float dt) {
    TableView::decelerate(dt);
    getContainer()->setPosition(getContainer()->getPosition() + m_scrollDistance);
    m_scrollDistance *= kDeceleration;
    showCellsInSight();
    if (listener() && hasFlingEnded()) listener()->scrollViewDidEndDecelerating(this);
}

bool QVTableView::hasFlingEnded() const {
    const Point at = getContentOffset();
    const Point min = getMinInset();
    const Point max = getMaxInset();
    const bool isSpent = std::abs(m_scrollDistance.x) <= 1 && std::abs(m_scrollDistance.y) <= 1;
    return isSpent || at.x <= min.x || at.x >= max.x || at.y <= min.y || at.y >= max.y;
}

}  // namespace qv
