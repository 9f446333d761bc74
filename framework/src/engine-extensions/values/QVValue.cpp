/*
 * A size travels in the same two numbers as a point, width in x and height in y, and `m_type`
 * tells which it is.
 */
#include "framework/src/engine-extensions/values/QVValue.h"

#include "engine/src/core/Log.h"

namespace qv {

engine::Point QVValue::pointValue() const {
    engine::expect(m_type == kValueTypePoint);
    return m_numbers;
}

engine::Size QVValue::sizeValue() const {
    engine::expect(m_type == kValueTypeSize);
    return {m_numbers.x, m_numbers.y};
}

void QVValue::hold(QVValueType type, engine::Point numbers) {
    m_type = type;
    m_numbers = numbers;
}

}  // namespace qv
