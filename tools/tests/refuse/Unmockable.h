/* One function that mocks well, then, by the case defined, one that does
   not: the whole header is refused and nothing is written. */
#ifndef UNMOCKABLE_H
#define UNMOCKABLE_H

#include <stdint.h>

void Unmockable_fine(uint8_t level);

#if defined(CASE_POINTER)
void Unmockable_fill(uint8_t size, uint8_t** buffer);
#elif defined(CASE_FLOAT)
void Unmockable_scale(float factor);
#elif defined(CASE_STRUCT)
typedef struct { uint8_t x; } Unmockable_point;
void Unmockable_move(Unmockable_point to);
#elif defined(CASE_VARIADIC)
void Unmockable_log(uint8_t level, ...);
#elif defined(CASE_WIDE)
void Unmockable_count(uint64_t ticks);
#elif defined(CASE_RETURNS_POINTER)
const char* Unmockable_name(void);
#elif defined(CASE_RETURNS_FLOAT)
double Unmockable_ratio(void);
#elif defined(CASE_UNNAMED)
void Unmockable_set(uint8_t);
#elif defined(CASE_RESERVED_NAME)
void Unmockable_mark(uint16_t line);
#elif defined(CASE_SAME_FIELD)
void Unmockable_pair(uint8_t mode, uint8_t Mode);
#endif

#endif /* UNMOCKABLE_H */
