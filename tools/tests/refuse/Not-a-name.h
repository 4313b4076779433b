/* Declares a function that mocks well, but the file name cannot name a
   mock module. */
void Name_set(int level);
