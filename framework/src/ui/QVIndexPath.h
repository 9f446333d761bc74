#pragma once

#include "engine/src/core/Object.h"

namespace qv {

/// Names a table cell by its row within its section, both counted from 0.
class QVIndexPath : public engine::Object {
public:
    QVIndexPath() = default;
    QVIndexPath(int row, int section) : row(row), section(section) {}
    QVIndexPath(const QVIndexPath& other) : QVIndexPath(other.row, other.section) {}

    QVIndexPath& operator=(const QVIndexPath& other) {
        row = other.row;
        section = other.section;
        return *this;
    }

    int row = 0;
    int section = 0;
};

}  // namespace qv
