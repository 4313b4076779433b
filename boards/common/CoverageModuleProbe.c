/* A small module for the coverage dump to print: a loop and a branch. */
int CoverageStackModule(int value);

int CoverageStackModule(int value) {
  int sum = 0;
  int i;
  for (i = 0; i < value; ++i) {
    if (i % 2 == 0) {
      sum += i;
    } else {
      sum -= 1;
    }
  }
  return sum;
}
