/* A driver whose integers are as wide as the target's compiler makes
   them: long and size_t take 8 bytes on a 64-bit host and 4 on a 32-bit
   board, and the Arm bare-metal ABI gives an enum the smallest size that
   holds its values (1 byte here, 4 elsewhere). Its mock, MockSizes, is
   what mockgen writes from this header on the host; a generator test
   keeps the two the same. */
#ifndef SIZES_H
#define SIZES_H

#include <stddef.h>

typedef enum { SIZES_IDLE, SIZES_BUSY, SIZES_DONE } SizesMode;

typedef struct {
  SizesMode modes[3];
} SizesPlan;

void Sizes_count(unsigned long count);
void Sizes_seek(long offset);
void Sizes_copy(size_t length);
void Sizes_plan(SizesPlan plan);

#endif /* SIZES_H */
