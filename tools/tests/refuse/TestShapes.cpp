// A real test, then, by the case defined, a test-named function that the
// runner cannot call as a test.
void setUp(void) {}
void tearDown(void) {}

void test_Shapes_fine(void) {}

#if defined(CASE_RETURNS_VALUE)
int test_Shapes_value(void) { return 0; }
#elif defined(CASE_TAKES_ARGUMENT)
void test_Shapes_argument(int n) { (void)n; }
#elif defined(CASE_STATIC)
static void test_Shapes_hidden(void) {}
#endif
