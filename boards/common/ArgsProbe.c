/* Prints its argument count and every argument on a line of its own, so
   that a test can see what the emulator command handed the program. */
#include <stdio.h>

int main(int argc, char** argv) {
  int i;
  printf("argc %d\n", argc);
  for (i = 0; i < argc; ++i) printf("argv[%d] %s\n", i, argv[i]);
  return argc;
}
