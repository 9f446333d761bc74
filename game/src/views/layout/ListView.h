#pragma once

#include "engine/src/layout/LayoutReader.h"
#include "framework/src/ui/QVTableView.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/views/layout/LayoutView.h"

namespace plumeo {

/// A row read from a layout file. A cell states its `kClassName` and `kLayoutFile`, and has a `loadData(indexPath)`.
class LayoutCell : public engine::TableViewCell, public engine::LayoutBinding {};

/// A view around a table, "pTableView", whose rows are `Cell`s of one size. What is left to a list is to count its
/// rows, and to call `showRows` once it knows their size.
template <class Cell>
class ListView : public LayoutView, public qv::QVTableViewDataSource, public qv::QVTableViewDelegate {
public:
    ListView() {
        bindMember("pTableView", pTableView);
        engine::LoaderLibrary::shared().registerLoader(Cell::kClassName, engine::LoaderOf<Cell>::loader());
    }

    ~ListView() override {
        // A touch or an action may keep the table for longer than its view.
        if (!pTableView) return;
        pTableView->setDelegate(nullptr);
        pTableView->setDataSource(nullptr);
    }

    qv::QVTableView* getTableView() const { return pTableView; }

    engine::Size cellSizeForTableAtIdxInSection(engine::TableView*, const qv::QVIndexPath*) override {
        return m_cellSize;
    }

    engine::TableViewCell* tableCellAtIndexPath(engine::TableView* table, const qv::QVIndexPath* indexPath) override {
        Cell* cell = obtainCell(table);
        if (cell) cell->loadData(indexPath);
        return cell;
    }

    void tableCellTouchedAtIndexPath(engine::TableView*, engine::TableViewCell*, const qv::QVIndexPath*) override {}

protected:
    /// Takes charge of the table and fills it from the top. `cellSize` is in points.
    void showRows(engine::Size cellSize) {
        m_cellSize = cellSize;
        pTableView->setDelegate(this);
        pTableView->setDataSource(this);
        pTableView->setFillOrder(engine::FillOrder::TopDown);
        pTableView->reloadData();
    }

    /// A cell to reuse, or else a new one; null when its file cannot be read.
    Cell* obtainCell(engine::TableView* table) {
        engine::Node* cell = table->dequeueCell();
        if (!cell) {
            engine::LayoutReader reader(engine::LoaderLibrary::shared());
            cell = reader.read(ResourcesFinder::getLayoutFile(Cell::kLayoutFile), this, m_cellSize);
        }
        return dynamic_cast<Cell*>(cell);
    }

    engine::Ref<qv::QVTableView> pTableView;

private:
    engine::Size m_cellSize;
};

}  // namespace plumeo
