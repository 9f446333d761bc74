#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/src/ui/OwnContainerLoader.h"
#include "framework/src/ui/QVScrollBar.h"
#include "framework/src/ui/QVTableViewDataSource.h"
#include "framework/src/ui/QVTableViewDelegate.h"

namespace qv {

/// A table whose cells each have their own size, with optional section headers and a scroll bar. It starts vertical
/// and top-down. Give it a `QVTableViewDataSource` and a `QVTableViewDelegate`, then reload it.
///
/// A cell's flat index, which the engine's table knows it by, counts the cells of all sections in order.
/// Only a vertical table can have sections.
class QVTableView : public engine::TableView {
public:
    QVTableView();
    ~QVTableView() override;

    static QVTableView* create() { return engine::make<QVTableView>(); }

    /// The bar stands beside the table, in the table's parent, from the first reload on.
    QVScrollBar* getScrollBar() const { return m_scrollBar; }
    void setScrollBar(QVScrollBar* scrollBar);

    /// The same object for the same cell, until `resetTableView`.
    QVIndexPath* retrieveIndexPath(int row, int section);
    /// The path of a flat index in a table with sections; null past the last one.
    QVIndexPath* getIndexPathWithIdentifier(int flatIndex);
    int getIdenfierAtIndexPath(const QVIndexPath* path) const;

    /// How far a cell lies from the leading edge of the content.
    engine::Point __qvoffsetFromIndex(const QVIndexPath* path);
    /// A cell's lower left corner in the container.
    engine::Point _qvoffsetFromIndex(const QVIndexPath* path);
    /// The path under a point of the container; its row may lie past the last one.
    engine::Ref<QVIndexPath> __qvIndexFromOffset(engine::Point point);
    /// The same, limited to the rows that exist.
    engine::Ref<QVIndexPath> _qvIndexFromOffset(engine::Point point);
    int sectionFromOffset(engine::Point point);
    /// Null for a cell that is out of sight.
    engine::TableViewCell* _qvcellWithIndex(const QVIndexPath* path) const;

    /// Asks the data source for that cell anew.
    void qvUpdateCellAtIndex(unsigned flatIndex);
    void replaceCellAtIndexWithCell(const QVIndexPath* path, engine::TableViewCell* cell);
    /// Drops every cell and index path. A reload must follow.
    void resetTableView();

    void scrollViewDidScroll(engine::ScrollView* view) override;

protected:
    void layOutCells() override;
    engine::TableViewCell* findCellAt(engine::Point inContainer) override;
    void reportTap(engine::TableViewCell* cell) override;
    void decelerate(float dt) override;

private:
    /// Where a walk along the sections stopped: on a row, or with no row in the header of an empty section.
    struct Place {
        int section;
        std::optional<int> row;
    };

    QVTableViewDataSource* source() const;
    QVTableViewDelegate* listener() const;
    bool isHorizontal() const { return getDirection() == engine::ScrollDirection::Horizontal; }

    int countCells();
    QVIndexPath* pathOfCell(int flatIndex);
    /// Lengths and distances run along the scrolling direction, from the leading edge.
    float lengthOfRow(int row, int section);
    float lengthOfRows(int count, int section);
    /// Measures the first `count` rows of a section for the layout pass, and answers their length.
    float measureRows(int count, int section);
    /// The first of the first `count` rows of a section that reaches `distance` from the section's first row, or
    /// `count` when none does.
    int findRow(float distance, int count, int section);
    float distanceOf(engine::Point inContainer) const;
    float lowerEdgeAt(float distance, float height) const;
    /// Nothing for a point beyond the last section.
    std::optional<Place> findInSections(engine::Point inContainer);
    int nearestCellTo(engine::Point inContainer);

    float measureContent();
    void placeContent(engine::Size size);
    void drawSections();
    void showCellsInSight();
    void _setIndexForCell(unsigned flatIndex, engine::TableViewCell* cell);
    bool hasFlingEnded() const;

    bool m_hasSections = false;
    float m_sectionHeaderHeight = 0;
    std::vector<int> m_cellsPerSection;  ///< Empty without sections.
    /// Where each row ends, from its section's first row, by section (one without sections), as the last layout pass
    /// measured them: placing or finding a cell then walks no rows, however long the list.
    std::vector<std::vector<float>> m_rowEnds;
    std::map<std::pair<int, int>, engine::Ref<QVIndexPath>> m_indexPaths;  ///< By section and row.
    std::vector<engine::Ref<engine::Node>> m_sectionViews;
    engine::Size m_previousContentSize;
    std::optional<engine::ScrollDirection> m_previousDirection;
    engine::Ref<QVScrollBar> m_scrollBar;
};

using QVTableViewLoader = engine::LoaderOf<QVTableView, OwnContainerLoader>;

}  // namespace qv
