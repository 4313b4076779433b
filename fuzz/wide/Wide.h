/* A driver of the wider kinds for the mock fuzzer: a 64-bit number, a
   text, a struct, a pointer, a float and a 64-bit result. Its mock,
   MockWide, is what mockgen writes from this header; a generator test
   keeps the two the same. */
#ifndef WIDE_H
#define WIDE_H

#include <stdint.h>

typedef struct {
  uint8_t tag;
  int32_t level;
} WidePair;

void Wide_put(uint64_t value, const char* name, WidePair pair);
int64_t Wide_get(const void* handle, float gain);

#endif /* WIDE_H */
