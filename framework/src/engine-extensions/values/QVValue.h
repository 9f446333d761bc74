#pragma once

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Object.h"

namespace qv {

enum QVValueType { kValueTypeNone, kValueTypePoint, kValueTypeSize };

/// Carries one point or one size through the engine's containers.
class QVValue : public engine::Object {
public:
    QVValue() = default;
    explicit QVValue(engine::Point point) { initWithPoint(point); }
    explicit QVValue(engine::Size size) { initWithSize(size); }

    void initWithPoint(engine::Point point) { hold(kValueTypePoint, point); }
    void initWithSize(engine::Size size) { hold(kValueTypeSize, {size.width, size.height}); }
    /// Both empty the box.
    void init() { freeValuePointer(); }
    void freeValuePointer() { hold(kValueTypeNone, {}); }

    QVValueType getValueType() const { return m_type; }
    /// Asking for the wrong kind logs an error, and answers the box's two numbers all the same: zeros when empty.
    engine::Point pointValue() const;
    engine::Size sizeValue() const;

private:
    void hold(QVValueType type, engine::Point numbers);

    QVValueType m_type = kValueTypeNone;
    engine::Point m_numbers;
};

}  // namespace qv
