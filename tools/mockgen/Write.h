// Writing the mock module Mock<Name>.h and Mock<Name>.cpp from the model.
#ifndef MOCKGEN_WRITE_H
#define MOCKGEN_WRITE_H

#include <string>
#include <vector>

#include "Model.h"

// The generated header and source of the module Mock<name>, for the
// driver header file headerFile (its file name, as included); withOptions
// adds the flexible expectations (Options.h) to every function that
// returns.
std::string Header(const std::string& name, const std::string& headerFile,
                   Language language, const std::vector<Function>& functions,
                   bool withOptions);
std::string Source(const std::string& name, const std::string& headerFile,
                   Language language, const std::vector<Function>& functions,
                   bool withOptions);

#endif  // MOCKGEN_WRITE_H
