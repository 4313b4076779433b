/* A program of the embedding project's own. */
int main(void) { return 0; }
