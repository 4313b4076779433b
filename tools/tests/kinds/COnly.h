/* A driver header that only C reads: _Bool, restrict, an argument named
   new, and a declaration without a prototype. Its mock compiles as C. */
#ifndef CONLY_H
#define CONLY_H

#include <stddef.h>
#include <stdint.h>

void COnly_reset();
_Bool COnly_copy(uint8_t* restrict to, const uint8_t* restrict from, size_t new);
void COnly_flag(_Bool new);

#endif /* CONLY_H */
