// The baseline: a program that does nothing, built like the test program.
int main(void) { return 0; }
