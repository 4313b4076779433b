/* One function that mocks well, then, by the case defined, one that does
   not: the whole header is refused and nothing is written. */
#ifndef UNMOCKABLE_H
#define UNMOCKABLE_H

#include <stdint.h>

void Unmockable_fine(uint8_t level);

#if defined(CASE_VARIADIC)
void Unmockable_log(uint8_t level, ...);
#elif defined(CASE_INCOMPLETE)
struct Unmockable_handle;
void Unmockable_take(struct Unmockable_handle handle);
#elif defined(CASE_RETURNS_INCOMPLETE)
struct Unmockable_handle;
struct Unmockable_handle Unmockable_give(void);
#elif defined(CASE_LONG_DOUBLE)
void Unmockable_scale(long double factor);
#elif defined(CASE_FLEXIBLE)
typedef struct { uint8_t size; uint8_t bytes[]; } Unmockable_packet;
void Unmockable_send(Unmockable_packet packet);
#elif defined(CASE_UNNAMED)
void Unmockable_set(uint8_t);
#elif defined(CASE_SAME_FIELD)
void Unmockable_pair(uint8_t mode, uint8_t Mode);
#elif defined(CASE_GENERATED_NAME)
void Unmockable_fine_CMockExpect(uint8_t level);
#elif defined(CASE_MODULE_NAME)
void MockUnmockable_Verify(void);
#endif

#endif /* UNMOCKABLE_H */
