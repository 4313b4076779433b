/* A driver whose arguments are named like what a mock with options uses
   itself (its locals, its options' parameters), of every pointer the
   options serve: void, const, an array, a function pointer they leave
   alone. */
#ifndef NAMES_H
#define NAMES_H

#include <stdint.h>

int Names_take(uint8_t calls, const void* order, uint16_t* usedUp, uint32_t count,
               void* expected, int (*callback)(int), uint8_t output[4]);
void Names_reset(void);

/* An argument named like its own type: the mock's sizeof(NamesFrame) is
   the struct's, not the pointer's. */
typedef struct {
  uint32_t words[4];
} NamesFrame;
void Names_send(const NamesFrame* NamesFrame);

#endif /* NAMES_H */
