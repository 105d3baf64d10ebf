/*
 * Deletes an object when the atomic decrement brings its count to zero, a result that only one
 * thread can get.
 */
#include "Engine/Object.h"

namespace engine {

void Object::dropReference() const
{
    if (--m_references == 0)
        delete this;
}

} // namespace engine
