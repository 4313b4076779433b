// Does not parse: an initialiser is missing.
void setUp(void) {}
void tearDown(void) {}

void test_Broken_run(void) {
  int x = ;
  (void)x;
}
