/* resetTest with C++ linkage: a C++ test file that declares it itself
   (void resetTest(void);) rather than through unity_run.h, as the test
   files of the hand-written runner do, links to this one. It cannot
   include unity_run.h, whose C declaration of the same name would clash. */
extern "C" void UnityResetTest(void);

void resetTest(void) { UnityResetTest(); }
