/* A driver whose integers are as wide as the target's compiler makes
   them: long and size_t take 8 bytes on a 64-bit host and 4 on a 32-bit
   board. Its mock, MockSizes, is what mockgen writes from this header on
   the host; a generator test keeps the two the same. */
#ifndef SIZES_H
#define SIZES_H

#include <stddef.h>

void Sizes_count(unsigned long count);
void Sizes_seek(long offset);
void Sizes_copy(size_t length);

#endif /* SIZES_H */
