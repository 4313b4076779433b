/* The board's types, kept apart from its functions. */
#ifndef BOARDTYPES_H
#define BOARDTYPES_H

#include <stdint.h>

typedef uint8_t BoardPin;

#endif /* BOARDTYPES_H */
