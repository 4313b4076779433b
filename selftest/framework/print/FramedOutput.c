/* The output seam of a board of its own: every character the run prints
   is kept until the next flush, which writes the kept text in brackets on
   a line of its own. The expected output shows that everything the
   framework, the run loop and the mocks print passes the seam, and where
   each flush falls. Linked before the framework library, these two
   definitions keep the library's standard-output seam out of the
   program. */
#include <stdio.h>

#include "port/unity_port.h"

static char Kept[512];
static unsigned KeptCount;
static unsigned Overflow;

void UnityPortOutputChar(char c) {
  if (KeptCount < sizeof Kept) {
    Kept[KeptCount++] = c;
  } else {
    Overflow = 1;
  }
}

void UnityPortOutputFlush(void) {
  unsigned i;
  if (KeptCount == 0 && !Overflow) return;
  (void)putchar('[');
  for (i = 0; i < KeptCount; ++i) (void)putchar((unsigned char)Kept[i]);
  if (Overflow) (void)fputs("...more than 512 characters", stdout);
  (void)fputs("]\n", stdout);
  (void)fflush(stdout);
  KeptCount = 0;
  Overflow = 0;
}
