/* A driver whose mock gets options through two globs of add_mock's
   OPTIONS, one function each; the third function gets none. */
#ifndef GLOBS_H
#define GLOBS_H

#include <stdint.h>

uint8_t Globs_read(uint8_t reg);
void Globs_write(uint8_t reg, uint8_t value);
void Globs_reset(void);

#endif /* GLOBS_H */
