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
#elif defined(CASE_NAMESPACE)
namespace shapes {
void test_Shapes_named(void) {}
}
#elif defined(CASE_ANONYMOUS_NAMESPACE)
namespace {
void test_Shapes_unnamed(void) {}
}
#elif defined(CASE_INLINE)
inline void test_Shapes_inline(void) {}
#endif
