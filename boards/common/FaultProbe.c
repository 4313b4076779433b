/* Runs into an undefined instruction, which the Cortex-M3 escalates to a
   HardFault: the board's fault handler must report it and end the run. */
#include <stdio.h>

int main(void) {
  (void)puts("about to fault");
  (void)fflush(stdout);
  __builtin_trap();
}
