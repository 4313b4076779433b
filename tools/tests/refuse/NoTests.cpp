// No test the runner could run: fixtures, a helper, a test that is only
// declared and one compiled out.
void setUp(void) {}
void tearDown(void) {}

void helper_test_like(void) {}

void test_declared_only(void);

#if 0
void test_compiled_out(void) {}
#endif
