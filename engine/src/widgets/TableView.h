#pragma once

#include <limits>

#include "engine/src/widgets/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = std::numeric_limits<unsigned>::max();

    unsigned getIndex() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }

private:
    unsigned m_index = kInvalidIndex;
};

class TableViewDataSource {
public:
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Null leaves the row empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

enum class FillOrder { TopDown, BottomUp };

/// A list of cells of one size, of which only those in sight exist; the others wait to be used again.
/// A subclass with another geometry replaces `layOutCells`, `scrollViewDidScroll` and `findCellAt`.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    explicit TableView(Size viewSize = {200, 200});

    /// Both are borrowed.
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    FillOrder getFillOrder() const { return m_fillOrder; }
    void setFillOrder(FillOrder order) { m_fillOrder = order; }

    /// Recycles every cell, lays the table out again and fills what is in sight.
    void reloadData();
    /// A recycled cell, or null when there is none.
    TableViewCell* dequeueCell();
    /// Null for a cell that is out of sight.
    TableViewCell* getCellAtIndex(unsigned index) const;
    /// The cells in sight, by rising index.
    const std::vector<Ref<TableViewCell>>& getUsedCells() const { return m_usedCells; }

    /// Recycles the cells that have left the view and fills those that have come into it.
    void scrollViewDidScroll(ScrollView* view) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The layout pass: sets the content size and the offset.
    virtual void layOutCells();
    /// The used cell under a point of the container, for a touch that has just begun alone.
    virtual TableViewCell* findCellAt(Point inContainer);
    /// Tells the delegate of a tap.
    virtual void reportTap(TableViewCell* cell);

    /// Puts a placed and numbered cell into the container and among the used ones.
    void addCell(TableViewCell* cell);
    /// Moves a used cell out of sight, to the free list.
    void recycleCell(TableViewCell* cell);
    void recycleCellsOutside(unsigned firstIndex, unsigned lastIndex);
    /// Recycles the used cells, then forgets all cells.
    void discardCells();

private:
    Point getCellPosition(unsigned index);
    /// The row, not rounded and not limited to those that exist, at a point of the container.
    float getRowAt(Point inContainer);
    /// Unhighlights and forgets the touched cell, and answers it.
    Ref<TableViewCell> releaseTouchedCell();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    FillOrder m_fillOrder = FillOrder::TopDown;
    std::vector<Ref<TableViewCell>> m_usedCells;
    std::vector<Ref<TableViewCell>> m_freeCells;
    Ref<TableViewCell> m_touchedCell;
    bool m_isLaidOut = false;
};

}  // namespace engine
