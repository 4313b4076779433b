/* Builds only when add_mock passed each of its OPTIONS globs to mockgen:
   both functions that they name have their options. */
#include "MockGlobs.h"

void UsesGlobs(void) {
  Globs_read_CMockRepeat(__LINE__, 2u);
  Globs_write_CMockRepeat(__LINE__, 2u);
}
