// Writing the mock module Mock<Name>.h and Mock<Name>.cpp from the model:
// the one emitter (Emit.h), for plain functions and functions with options
// alike.
#ifndef MOCKGEN_WRITE_H
#define MOCKGEN_WRITE_H

#include <string>
#include <vector>

#include "Model.h"

// The generated header and source of the module Mock<name>, for the
// driver header file headerFile (its file name, as included). A function
// whose options flag is set gets the flexible expectations.
std::string Header(const std::string& name, const std::string& headerFile,
                   Language language, const std::vector<Function>& functions);
std::string Source(const std::string& name, const std::string& headerFile,
                   Language language, const std::vector<Function>& functions);

#endif  // MOCKGEN_WRITE_H
