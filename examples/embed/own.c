/* A library of the embedding project's own. */
int Own_value(void) { return 7; }
