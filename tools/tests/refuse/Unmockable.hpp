// A C++ header: one function that mocks well, then, by the case defined,
// one that a mock of C functions cannot stand in for.
#ifndef UNMOCKABLE_HPP
#define UNMOCKABLE_HPP

#include <stdint.h>

extern "C" void Unmockable_fine(uint8_t level);

#if defined(CASE_OVERLOAD)
void Unmockable_set(uint8_t level);
void Unmockable_set(uint16_t level);
#elif defined(CASE_NAMESPACE)
namespace board {
void Unmockable_reset(void);
}
#elif defined(CASE_REFERENCE)
void Unmockable_read(uint8_t& value);
#elif defined(CASE_TEMPLATE)
template <typename T>
void Unmockable_put(T value);
#endif

#endif  // UNMOCKABLE_HPP
