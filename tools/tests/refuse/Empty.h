/* Nothing to mock: types, a macro, an inline helper, a function that is
   compiled out, and the functions of an included header, which belong to
   that header. */
#ifndef EMPTY_H
#define EMPTY_H

#include <string.h>

typedef unsigned char Empty_level;
#define EMPTY_MAX 3

static inline int Empty_twice(int x) { return 2 * x; }

#if 0
void Empty_never(void);
#endif

#endif /* EMPTY_H */
